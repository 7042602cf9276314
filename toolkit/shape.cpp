#include "shape.h"

#include "colors.h"
#include "control.h"

#include <QPainter>

TShape::TShape(QWidget *parent, const char *name, const QRect &geometry)
    : QWidget(parent), fill(clWhite)
{
    placeControl(this, name, geometry);
}

void TShape::setBrushColor(const QColor &color)
{
    fill = color;
    update();
}

void TShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(clBlack);
    painter.setBrush(fill);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TShape::mousePressEvent(QMouseEvent *)
{
    if (onMouseDown)
        onMouseDown();
}

void TShape::mouseDoubleClickEvent(QMouseEvent *event)
{
    mousePressEvent(event);
}
