// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QImage>
#include <QString>

// Whether two drawings of one picture, made by different rasterisers, show the same: the same
// cells and colours, the same letters and digits, the same marks. Rasterisers differ in where
// an edge falls within a pixel and in the shades they blend it with, never by more than a
// point; so every point of each picture must lie, channel by channel, within the darkest and
// lightest of the other picture's points around it (its 3 × 3 neighbourhood), give or take
// the levels that storing and scaling round by. A letter or digit changed, a cell of another colour
// or a mark moved puts points of ink where the other picture has none near. Gives the first point,
// as "x,y", where the pictures differ so, or an empty string. The pictures are of one size.
QString firstUnlikePoint(const QImage &first, const QImage &second);
