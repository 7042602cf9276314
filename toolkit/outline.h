#pragma once

class QPainter;

// Readies the painter for an outline of one pixel on a widget's edge pixels (a rectangle from
// 0, 0 to width - 1, height - 1). On a screen scaled by a fraction (125 %, 150 %) such a line
// straddles two of the widget's pixels, and its screen pixels may fall outside the widget or
// under a child widget, so that a side of the outline is missing. Half a pixel further in, the
// line covers the edge pixels wholly and at least one screen pixel of it shows. At whole scales
// nothing changes.
void alignOutlineWithEdge(QPainter &painter);
