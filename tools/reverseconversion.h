// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QImage>

// The picture of the number exercise's tasks 3 and 4, 648 x 271, read at run time: how the
// calculator turns a binary number, here 11001101, back into the decimal 205. It shows no
// number of the tasks themselves.
QImage drawReverseConversion();
