// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include "calculatorwindow.h"

#include <QImage>

// A number turned from one number system into another with the calculator.
struct Conversion {
    CalculatorWindow::NumberSystem from;
    CalculatorWindow::NumberSystem to;
    quint64 value;
};

// How to make the conversion, 648 x 271: the calculator before it, with the number typed,
// and after it, side by side, a large hollow red arrow between them, and four red numbered
// captions with arrows to the switches and the displayed numbers.
QImage drawConversion(const Conversion &conversion);
