// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include "calculatorwindow.h"

#include <QImage>

// Today's Windows Calculator in its Programmer mode, drawn for the teacher's guide beside the
// number exercise's pictures of the older Calculator: the number typed in one system, and the
// rows HEX, DEC, OCT and BIN that show it in each, the row with the answer outlined. Our own
// drawing of that layout.
QImage drawProgrammerCalculator(CalculatorWindow::NumberSystem typedIn, quint64 value);
