#include "calculatorillustration.h"

#include "conversionpicture.h"

QImage drawCalculatorIllustration()
{
    return drawConversion(
        {CalculatorWindow::NumberSystem::Dec, CalculatorWindow::NumberSystem::Bin, 147});
}
