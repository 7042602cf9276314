// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QImage>

// The number exercise's built-in illustration, 648 x 271: how the calculator in programmer
// view turns the decimal 147 into the binary 10010011.
QImage drawCalculatorIllustration();
