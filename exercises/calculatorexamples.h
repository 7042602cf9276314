// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

// The numbers of the two conversions that the number exercise's pictures show done with the
// Calculator: the number typed in the first window, converted in the second. The picture
// generator draws them, and the exercise tells them to screen readers.
namespace CalculatorExamples
{
constexpr unsigned DecimalToBinary = 147;
constexpr unsigned BinaryToDecimal = 0b11001101;
} // namespace CalculatorExamples
