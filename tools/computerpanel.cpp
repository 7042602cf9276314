// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "computerpanel.h"

#include "fonts.h"
#include "illustrationcolors.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <iterator>

using namespace IllustrationColors;

namespace
{

constexpr int PanelRadius = 14;
constexpr qreal DiscRadius = 66;
constexpr qreal GlowWidth = 14;
constexpr int DigitPixelSize = 14;
constexpr qreal DigitMargin = 6;

constexpr QColor ScreenBlue(222, 240, 255);
constexpr QColor DigitBrown(170, 90, 0);

// Each row of the disc starts further along this pattern, so neighbouring rows differ.
const QString DigitPattern = QStringLiteral("10110010111000101101001110010110");
constexpr int PatternShiftPerRow = 5;

void drawGlowingDisc(QPainter &painter, const QPointF &centre)
{
    QRadialGradient glow(centre, DiscRadius + GlowWidth);
    glow.setColorAt(DiscRadius / (DiscRadius + GlowWidth), QColor(255, 230, 60, 200));
    glow.setColorAt(1, QColor(255, 230, 60, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(centre, DiscRadius + GlowWidth, DiscRadius + GlowWidth);

    QRadialGradient light(centre, DiscRadius);
    light.setColorAt(0, QColor(255, 250, 200));
    light.setColorAt(1, Yellow);
    painter.setBrush(light);
    painter.drawEllipse(centre, DiscRadius, DiscRadius);

    // Rows of whole digits, each as wide as the disc allows at its height.
    painter.setFont(sansFont(DigitPixelSize, QFont::Bold));
    painter.setPen(DigitBrown);
    const QFontMetricsF metrics = painter.fontMetrics();
    const qreal digitWidth = metrics.horizontalAdvance(u'0');
    const qreal lineHeight = metrics.capHeight() + 5;
    const int rowCount = int(2 * (DiscRadius - DigitMargin) / lineHeight);
    const qreal firstTop = centre.y() - rowCount * lineHeight / 2;
    for (int row = 0; row < rowCount; ++row) {
        const qreal top = firstTop + row * lineHeight;
        const qreal farthest = qMax(qAbs(top - centre.y()), qAbs(top + lineHeight - centre.y()));
        const qreal halfChord = qSqrt(DiscRadius * DiscRadius - farthest * farthest) - DigitMargin;
        const int digitCount = int(2 * halfChord / digitWidth);
        const QString wrappedPattern = DigitPattern + DigitPattern;
        const QString digits =
            wrappedPattern.mid(row * PatternShiftPerRow % DigitPattern.size(), digitCount);
        painter.drawText(QRectF(centre.x() - DiscRadius, top, 2 * DiscRadius, lineHeight),
                         Qt::AlignCenter, digits);
    }
}

// A thick red arrow from the start, bending down to end with its head pointing straight down.
void drawBendingArrow(QPainter &painter, const QPointF &start, const QPointF &end)
{
    constexpr qreal headLength = 22;
    constexpr qreal headHalfWidth = 15;
    const QPointF shaftEnd(end.x(), end.y() - headLength + 2);
    QPainterPath shaft;
    shaft.moveTo(start);
    shaft.cubicTo(QPointF(end.x() - 10, start.y() - 8), QPointF(end.x(), start.y() + 20), shaftEnd);
    painter.setPen(QPen(Red, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shaft);

    const QPointF head[] = {{end.x() - headHalfWidth, end.y() - headLength},
                            {end.x() + headHalfWidth, end.y() - headLength},
                            end};
    painter.setPen(QPen(Red, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Red);
    painter.drawPolygon(head, int(std::size(head)));
}

// A desktop computer: monitor on a stand, keyboard in front, system unit beside it.
void drawComputer(QPainter &painter, const QRectF &monitor)
{
    painter.setPen(QPen(DarkBlue, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(LightBlue);

    const qreal standTop = monitor.bottom();
    painter.drawRect(QRectF(monitor.center().x() - 9, standTop, 18, 10));
    painter.drawRoundedRect(QRectF(monitor.center().x() - 28, standTop + 10, 56, 7), 3, 3);

    painter.drawRoundedRect(monitor, 8, 8);
    painter.setBrush(ScreenBlue);
    painter.drawRoundedRect(monitor.adjusted(9, 9, -9, -9), 3, 3);

    const qreal keyboardTop = standTop + 24;
    const QPointF keyboard[] = {{monitor.left() + 8, keyboardTop},
                                {monitor.right() - 8, keyboardTop},
                                {monitor.right() + 2, keyboardTop + 18},
                                {monitor.left() - 2, keyboardTop + 18}};
    painter.setBrush(LightBlue);
    painter.drawPolygon(keyboard, int(std::size(keyboard)));
    painter.setPen(QPen(DarkBlue, 1.2));
    for (int row = 1; row <= 2; ++row) {
        const qreal y = keyboardTop + row * 6;
        painter.drawLine(QPointF(monitor.left() + 8 - row * 3.3, y),
                         QPointF(monitor.right() - 8 + row * 3.3, y));
    }

    const QRectF systemUnit(monitor.right() + 14, monitor.top() + 4, 34,
                            keyboardTop + 18 - monitor.top() - 4);
    painter.setPen(QPen(DarkBlue, 2.5));
    painter.drawRoundedRect(systemUnit, 4, 4);
    painter.setPen(QPen(DarkBlue, 2));
    for (int slot = 0; slot < 2; ++slot) {
        const qreal y = systemUnit.top() + 14 + slot * 10;
        painter.drawLine(QPointF(systemUnit.left() + 7, y), QPointF(systemUnit.right() - 7, y));
    }
    painter.setBrush(DarkBlue);
    painter.drawEllipse(QPointF(systemUnit.center().x(), systemUnit.bottom() - 16), 3.5, 3.5);
}

} // namespace

void drawComputerPanel(QPainter &painter, const QRect &area)
{
    painter.setPen(QPen(OrangeOutline, 2));
    painter.setBrush(LightOrange);
    painter.drawRoundedRect(area, PanelRadius, PanelRadius);

    const QPointF discCentre(area.left() + 88, area.top() + 100);
    drawGlowingDisc(painter, discCentre);

    const QRectF monitor(area.left() + 150, area.top() + 150, 110, 80);
    drawBendingArrow(painter, QPointF(discCentre.x() + DiscRadius + 4, discCentre.y() - 10),
                     QPointF(monitor.center().x(), monitor.top() + 4));
    drawComputer(painter, monitor);
}
