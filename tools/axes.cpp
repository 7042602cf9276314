#include "axes.h"

#include <QPainter>

namespace
{

constexpr qreal axisWidth = 3;
constexpr qreal arrowLength = 10;
constexpr qreal arrowHalfWidth = 6;
// The tips stay this far inside the picture so the pen does not run off its edge.
constexpr qreal tipInset = 2;

} // namespace

void drawAxes(QPainter &painter, const QPointF &origin, const QSize &pictureSize)
{
    painter.setPen(QPen(Qt::black, axisWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);

    const QPointF top(origin.x(), tipInset);
    painter.drawLine(origin, top);
    const QPointF upArrow[] = {{top.x() - arrowHalfWidth, top.y() + arrowLength},
                               top,
                               {top.x() + arrowHalfWidth, top.y() + arrowLength}};
    painter.drawPolyline(upArrow, 3);

    const QPointF right(pictureSize.width() - tipInset, origin.y());
    painter.drawLine(origin, right);
    const QPointF rightArrow[] = {{right.x() - arrowLength, right.y() - arrowHalfWidth},
                                  right,
                                  {right.x() - arrowLength, right.y() + arrowHalfWidth}};
    painter.drawPolyline(rightArrow, 3);
}
