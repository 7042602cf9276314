// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QImage>

// The sizes the program's icon is drawn in: those that desktop icon themes and Windows look for.
constexpr int AppIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// The program's icon: the binary digits 0 and 1 on a rounded blue tile, size x size pixels,
// transparent around the tile.
QImage drawAppIcon(int size);
