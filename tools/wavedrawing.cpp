// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "wavedrawing.h"

#include "axes.h"
#include "wavemodel.h"

#include <QPainter>

namespace
{

constexpr QSize PictureSize(320, 280);
constexpr QPointF Origin(52, 268);
const QColor WaveRed(237, 28, 36);
constexpr qreal WaveWidth = 3;

// Points the wave passes through near its turns, as (x, height above the time axis): from the
// origin up to a small hump, a shallow dip, a tall peak, a deep trough just above the axis,
// a medium hump, then falling.
const QList<QPointF> Turns = {{52, 0},   {80, 90},   {106, 62}, {148, 180},
                              {194, 16}, {244, 116}, {290, 50}};

} // namespace

QImage drawWaveDrawing()
{
    QImage image(PictureSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // No antialiasing: the drawing keeps to its three colours.
    drawAxes(painter, Origin, PictureSize);

    QList<QPointF> knots;
    for (const QPointF &turn : Turns)
        knots << QPointF(turn.x(), Origin.y() - turn.y());
    painter.setPen(QPen(WaveRed, WaveWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(WaveModel(knots).outline(1));
    return image;
}
