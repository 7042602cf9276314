// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "axes.h"

#include <QPainter>

namespace
{

constexpr qreal AxisWidth = 3;
constexpr qreal ArrowLength = 10;
constexpr qreal ArrowHalfWidth = 6;
// The tips stay this far inside the picture so the pen does not run off its edge.
constexpr qreal TipInset = 2;

} // namespace

void drawAxes(QPainter &painter, const QPointF &origin, const QSize &pictureSize)
{
    painter.setPen(QPen(Qt::black, AxisWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);

    const QPointF top(origin.x(), TipInset);
    painter.drawLine(origin, top);
    const QPointF upArrow[] = {{top.x() - ArrowHalfWidth, top.y() + ArrowLength},
                               top,
                               {top.x() + ArrowHalfWidth, top.y() + ArrowLength}};
    painter.drawPolyline(upArrow, 3);

    const QPointF right(pictureSize.width() - TipInset, origin.y());
    painter.drawLine(origin, right);
    const QPointF rightArrow[] = {{right.x() - ArrowLength, right.y() - ArrowHalfWidth},
                                  right,
                                  {right.x() - ArrowLength, right.y() + ArrowHalfWidth}};
    painter.drawPolyline(rightArrow, 3);
}
