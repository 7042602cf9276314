// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "reverseconversion.h"

#include "calculatorexamples.h"
#include "conversionpicture.h"

// Passes the binary and decimal systems and the example number to the shared conversion drawing,
// which makes the whole picture.
QImage drawReverseConversion()
{
    return drawConversion({CalculatorWindow::NumberSystem::Bin, CalculatorWindow::NumberSystem::Dec,
                           CalculatorExamples::BinaryToDecimal});
}
