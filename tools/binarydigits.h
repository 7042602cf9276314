// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QImage>

// The About window's picture, 200 x 150: rows of glowing white and green 0 and 1 on blue,
// receding in perspective from the lower left towards the upper right.
QImage drawBinaryDigits();
