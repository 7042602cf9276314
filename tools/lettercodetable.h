// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QImage>

// The table of Russian letters and their eight-digit codes, black on white, 668 x 192 pixels.
QImage drawLetterCodeTable();
