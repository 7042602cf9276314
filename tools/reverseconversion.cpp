#include "reverseconversion.h"

#include "conversionpicture.h"

QImage drawReverseConversion()
{
    return drawConversion(
        {CalculatorWindow::NumberSystem::Bin, CalculatorWindow::NumberSystem::Dec, 0b11001101});
}
