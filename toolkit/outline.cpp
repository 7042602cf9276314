#include "outline.h"

#include <QPainter>

#include <cmath>

void alignOutlineWithEdge(QPainter &painter)
{
    const qreal scale = painter.deviceTransform().m11();
    if (scale != std::round(scale))
        painter.translate(0.5, 0.5);
}
