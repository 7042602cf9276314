// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "shape.h"

#include "accessibility.h"
#include "colors.h"
#include "control.h"
#include "outline.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>

namespace
{

// The focus frame: a ring in the highlight colour, a white line inside it that sets it off
// from a black fill, and the fill still showing in the middle.
constexpr int FrameInset = 2;
constexpr int FrameWidth = 3;

} // namespace

TShape::TShape(QWidget *parent, const char *name, const QRect &geometry)
    : QWidget(parent), fill(clWhite)
{
    useToolkitAccessibility();
    placeControl(this, name, geometry);
}

bool TShape::isPainted() const
{
    return fill != clWhite;
}

void TShape::setBrushColor(const QColor &color)
{
    const bool wasPainted = isPainted();
    fill = color;
    update();
    if (isPainted() == wasPainted)
        return;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void TShape::setCovered(bool isCovered)
{
    if (covered == isCovered)
        return;
    covered = isCovered;
    QAccessible::State changed;
    changed.invisible = true;
    changed.offscreen = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void TShape::press()
{
    if (onMouseDown)
        onMouseDown();
}

void TShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.save();
    alignOutlineWithEdge(painter);
    // Square corners: where the lines are wider than one screen pixel, a bevelled corner would
    // leave a notch.
    painter.setPen(QPen(clBlack, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(fill);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.restore();
    if (!hasFocus())
        return;
    const QRect frame = rect().adjusted(FrameInset, FrameInset, -FrameInset, -FrameInset);
    painter.fillRect(frame, palette().color(QPalette::Highlight));
    const QRect line = frame.adjusted(FrameWidth, FrameWidth, -FrameWidth, -FrameWidth);
    painter.fillRect(line, clWhite);
    painter.fillRect(line.adjusted(1, 1, -1, -1), fill);
}

void TShape::mousePressEvent(QMouseEvent *)
{
    press();
}

void TShape::mouseDoubleClickEvent(QMouseEvent *event)
{
    mousePressEvent(event);
}

void TShape::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Space) {
        QWidget::keyPressEvent(event);
        return;
    }
    // A held key presses once, as a held mouse button does.
    if (!event->isAutoRepeat())
        press();
}
