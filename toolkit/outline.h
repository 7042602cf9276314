// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

class QPainter;

// Readies the painter for an outline of one pixel on a widget's edge pixels (a rectangle from
// 0, 0 to width - 1, height - 1). Each line of it is centred on the boundary of its pixel and
// spans half of the pixel beside it. At whole scales Qt puts it on the edge pixel all the same,
// but on a screen scaled by a fraction (125 %, 150 %) its screen pixels may fall outside the
// widget, or under a child widget, and that side of the outline is missing. Moved half a pixel
// right and down, every line covers its edge pixel wholly and at least one screen pixel of it
// shows. At whole scales nothing changes.
void alignOutlineWithEdge(QPainter &painter);
