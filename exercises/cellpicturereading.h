// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QImage>
#include <QStringList>

// A black-and-white picture of cells told in words for screen readers, from its own pixels:
// the picture is divided into rows x columns equal cells, as the picture box that stretches
// it shows them, and each cell is black when the middle of it is darker than mid-grey. One
// line for the whole picture, then one line per row from the top, its cells from the left.
QStringList describeCellPicture(const QImage &picture, int rows, int columns);
