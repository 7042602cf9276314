// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "calculatorillustration.h"

#include "calculatorexamples.h"
#include "conversionpicture.h"

// Asks drawConversion for one fixed case, the DecimalToBinary example going from Dec to Bin, and
// returns its picture.
QImage drawCalculatorIllustration()
{
    return drawConversion({CalculatorWindow::NumberSystem::Dec, CalculatorWindow::NumberSystem::Bin,
                           CalculatorExamples::DecimalToBinary});
}
