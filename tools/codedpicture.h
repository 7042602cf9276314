// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QImage>
#include <QStringList>

// A picture the pupil writes in binary in the graphics exercise, drawn from its code rows:
// 8 x 8 cells, black where the code has 1, row 1 at the top, each cell outlined in grey so
// that the cells can be counted also where black cells meet. 232 x 231 pixels, the size of the
// picture box it is shown in, so that it is shown without scaling.
QImage drawCodedPicture(const QStringList &rows);
