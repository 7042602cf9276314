// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QPointF>
#include <QSize>

class QPainter;

// Black amplitude and time axes, 3 pixels wide, each ending in an open arrowhead: the vertical
// axis from the origin up to the top edge, the horizontal one from the origin to the right edge.
void drawAxes(QPainter &painter, const QPointF &origin, const QSize &pictureSize);
