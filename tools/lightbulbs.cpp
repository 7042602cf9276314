// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "lightbulbs.h"

#include "fonts.h"
#include "illustrationcolors.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <iterator>

using namespace IllustrationColors;

namespace
{

// Draws a row of bulbs across an area, one for each character of a digit string, lit for a 1, with
// the digit beneath. Each bulb is built from a single point, the centre of its glass: the
// constants below place the rays, neck and base relative to it. The painter is shared, so every
// step sets the pen and brush it needs and leaves them changed.
const QString BulbDigits = QStringLiteral("1011");

constexpr qreal GlassRadius = 21;
constexpr qreal RayStart = GlassRadius + 5;
constexpr qreal RayEnd = GlassRadius + 15;
// The tip of the upright ray lies 36 above the glass centre, so its line ends one pixel below the
// top of the area.
constexpr qreal GlassCentreFromTop = RayEnd + 1;
constexpr qreal NeckHalfWidth = 9;
constexpr qreal NeckBottom = GlassRadius + 9; // below the glass centre
constexpr qreal BaseHeight = 15;
constexpr int DigitPixelSize = 30;

constexpr QColor LitGlass(52, 50, 62);
constexpr QColor GlassOutline(70, 70, 80);
constexpr QColor BaseGrey(150, 150, 158);

// The glass: a round bulb narrowing into a neck.
QPainterPath glassShape(const QPointF &centre)
{
    QPainterPath bulb;
    bulb.addEllipse(centre, GlassRadius, GlassRadius);
    QPainterPath neck;
    // As 0.6² + 0.8² = 1, the neck's top corners lie exactly on the glass circle.
    const qreal neckTop = centre.y() + GlassRadius * 0.6;
    neck.moveTo(centre.x() - GlassRadius * 0.8, neckTop);
    neck.lineTo(centre.x() + GlassRadius * 0.8, neckTop);
    neck.lineTo(centre.x() + NeckHalfWidth, centre.y() + NeckBottom);
    neck.lineTo(centre.x() - NeckHalfWidth, centre.y() + NeckBottom);
    neck.closeSubpath();
    // Uniting the shapes drops the edges inside them, so the outline pen draws no seam across the
    // glass.
    return bulb.united(neck);
}

void drawRays(QPainter &painter, const QPointF &centre)
{
    painter.setPen(QPen(Yellow, 4, Qt::SolidLine, Qt::RoundCap));
    // Every 30 degrees round the glass except the three that would cross the neck and base.
    for (int degrees = -30; degrees <= 210; degrees += 30) {
        const qreal angle = qDegreesToRadians(qreal(degrees));
        // The sine is negated because y grows downwards on the painter.
        const QPointF direction(qCos(angle), -qSin(angle));
        painter.drawLine(centre + direction * RayStart, centre + direction * RayEnd);
    }
}

void drawBulb(QPainter &painter, const QPointF &centre, bool lit)
{
    if (lit)
        drawRays(painter, centre);

    painter.setPen(QPen(GlassOutline, 2));
    painter.setBrush(lit ? LitGlass : QColor(Qt::white));
    painter.drawPath(glassShape(centre));

    // The filament glows yellow in a lit bulb and is a thin grey wire in an unlit one.
    const qreal wireTop = centre.y() + 2;
    const qreal wireBottom = centre.y() + NeckBottom - 2;
    const QPointF filament[] = {
        {centre.x() - 5, wireBottom},    {centre.x() - 5, wireTop},
        {centre.x() - 2.5, wireTop - 5}, {centre.x(), wireTop},
        {centre.x() + 2.5, wireTop - 5}, {centre.x() + 5, wireTop},
        {centre.x() + 5, wireBottom},
    };
    painter.setBrush(Qt::NoBrush);
    painter.setPen(lit ? QPen(Yellow, 2.5) : QPen(GlassOutline, 1.5));
    painter.drawPolyline(filament, int(std::size(filament)));

    // The base starts where the neck ends and is painted last, over the neck's lower outline.
    const QRectF base(centre.x() - NeckHalfWidth, centre.y() + NeckBottom, 2 * NeckHalfWidth,
                      BaseHeight);
    painter.setPen(QPen(GlassOutline, 1.5));
    painter.setBrush(BaseGrey);
    painter.drawRoundedRect(base, 2, 2);
    for (int thread = 1; thread <= 2; ++thread) {
        // The two lines fall 5 and 10 below the base's top, cutting its 15 into equal bands.
        const qreal y = base.top() + thread * BaseHeight / 3;
        painter.drawLine(QPointF(base.left(), y), QPointF(base.right(), y));
    }
}

} // namespace

void drawLightBulbs(QPainter &painter, const QRect &area)
{
    // Dividing as qreal keeps the fraction: a width of 202 gives a pitch of 50.5 and a first
    // centre 25.25 from the left.
    const qreal pitch = qreal(area.width()) / BulbDigits.size();
    const qreal centreY = area.top() + GlassCentreFromTop;
    const int digitTop = int(centreY + NeckBottom + BaseHeight) + 2;
    painter.setFont(serifFont(DigitPixelSize, QFont::Bold));
    for (int i = 0; i < BulbDigits.size(); ++i) {
        const qreal centreX = area.left() + pitch * (i + 0.5);
        drawBulb(painter, QPointF(centreX, centreY), BulbDigits[i] == u'1');
        // Drawing the bulb leaves the pen grey, so black is set again for each digit.
        painter.setPen(Qt::black);
        painter.drawText(QRectF(centreX - pitch / 2, digitTop, pitch, area.bottom() - digitTop),
                         Qt::AlignHCenter | Qt::AlignTop, QString(BulbDigits[i]));
    }
}
