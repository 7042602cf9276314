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

const QString bulbDigits = QStringLiteral("1011");

constexpr qreal glassRadius = 21;
constexpr qreal rayStart = glassRadius + 5;
constexpr qreal rayEnd = glassRadius + 15;
constexpr qreal glassCentreFromTop = rayEnd + 1;
constexpr qreal neckHalfWidth = 9;
constexpr qreal neckBottom = glassRadius + 9; // below the glass centre
constexpr qreal baseHeight = 15;
constexpr int digitPixelSize = 30;

constexpr QColor litGlass(52, 50, 62);
constexpr QColor glassOutline(70, 70, 80);
constexpr QColor baseGrey(150, 150, 158);

// The glass: a round bulb narrowing into a neck.
QPainterPath glassShape(const QPointF &centre)
{
    QPainterPath bulb;
    bulb.addEllipse(centre, glassRadius, glassRadius);
    QPainterPath neck;
    const qreal neckTop = centre.y() + glassRadius * 0.6;
    neck.moveTo(centre.x() - glassRadius * 0.8, neckTop);
    neck.lineTo(centre.x() + glassRadius * 0.8, neckTop);
    neck.lineTo(centre.x() + neckHalfWidth, centre.y() + neckBottom);
    neck.lineTo(centre.x() - neckHalfWidth, centre.y() + neckBottom);
    neck.closeSubpath();
    return bulb.united(neck);
}

void drawRays(QPainter &painter, const QPointF &centre)
{
    painter.setPen(QPen(yellow, 4, Qt::SolidLine, Qt::RoundCap));
    // Every 30 degrees round the glass except the three that would cross the neck and base.
    for (int degrees = -30; degrees <= 210; degrees += 30) {
        const qreal angle = qDegreesToRadians(qreal(degrees));
        const QPointF direction(qCos(angle), -qSin(angle));
        painter.drawLine(centre + direction * rayStart, centre + direction * rayEnd);
    }
}

void drawBulb(QPainter &painter, const QPointF &centre, bool lit)
{
    if (lit)
        drawRays(painter, centre);

    painter.setPen(QPen(glassOutline, 2));
    painter.setBrush(lit ? litGlass : QColor(Qt::white));
    painter.drawPath(glassShape(centre));

    // The filament glows yellow in a lit bulb and is a thin grey wire in an unlit one.
    const qreal wireTop = centre.y() + 2;
    const qreal wireBottom = centre.y() + neckBottom - 2;
    const QPointF filament[] = {
        {centre.x() - 5, wireBottom},    {centre.x() - 5, wireTop},
        {centre.x() - 2.5, wireTop - 5}, {centre.x(), wireTop},
        {centre.x() + 2.5, wireTop - 5}, {centre.x() + 5, wireTop},
        {centre.x() + 5, wireBottom},
    };
    painter.setBrush(Qt::NoBrush);
    painter.setPen(lit ? QPen(yellow, 2.5) : QPen(glassOutline, 1.5));
    painter.drawPolyline(filament, int(std::size(filament)));

    const QRectF base(centre.x() - neckHalfWidth, centre.y() + neckBottom, 2 * neckHalfWidth,
                      baseHeight);
    painter.setPen(QPen(glassOutline, 1.5));
    painter.setBrush(baseGrey);
    painter.drawRoundedRect(base, 2, 2);
    for (int thread = 1; thread <= 2; ++thread) {
        const qreal y = base.top() + thread * baseHeight / 3;
        painter.drawLine(QPointF(base.left(), y), QPointF(base.right(), y));
    }
}

} // namespace

void drawLightBulbs(QPainter &painter, const QRect &area)
{
    const qreal pitch = qreal(area.width()) / bulbDigits.size();
    const qreal centreY = area.top() + glassCentreFromTop;
    const int digitTop = int(centreY + neckBottom + baseHeight) + 2;
    painter.setFont(serifFont(digitPixelSize, QFont::Bold));
    for (int i = 0; i < bulbDigits.size(); ++i) {
        const qreal centreX = area.left() + pitch * (i + 0.5);
        drawBulb(painter, QPointF(centreX, centreY), bulbDigits[i] == u'1');
        painter.setPen(Qt::black);
        painter.drawText(QRectF(centreX - pitch / 2, digitTop, pitch, area.bottom() - digitTop),
                         Qt::AlignHCenter | Qt::AlignTop, QString(bulbDigits[i]));
    }
}
