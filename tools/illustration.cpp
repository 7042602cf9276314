// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "illustration.h"

#include "codingexamples.h"
#include "computerpanel.h"
#include "fonts.h"
#include "illustrationcolors.h"
#include "lightbulbs.h"

#include <QPainter>
#include <QPainterPath>

#include <iterator>

using namespace IllustrationColors;

namespace
{

constexpr QSize PictureSize(800, 600);
constexpr QRect Panel(32, 32, 736, 520);
constexpr int PanelRadius = 28;
constexpr QRect Heading(32, 38, 736, 66);
constexpr QRect LeftHalf(44, 114, 376, 428);
constexpr QRect BulbRow(440, 114, 320, 124);
constexpr QRect ComputerPanel(440, 250, 320, 292);
constexpr QRect PreviousButton(40, 560, 46, 30);
constexpr QRect NextButton(714, 560, 46, 30);

enum class Pointing { Left, Right };

// A white person: round head over rounded shoulders.
void drawFigureIcon(QPainter &painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(16, 10), 5.5, 5.5);
    QPainterPath shoulders;
    shoulders.moveTo(6, 28);
    shoulders.cubicTo(6, 17, 26, 17, 26, 28);
    shoulders.closeSubpath();
    painter.drawPath(shoulders);
}

void drawHeading(QPainter &painter)
{
    painter.setFont(sansFont(48, QFont::Bold));
    painter.setPen(DarkBlue);
    painter.drawText(Heading, Qt::AlignCenter, QStringLiteral("Двоичное кодирование"));
}

// A light-blue button with a dark-blue triangle; it only looks like a button.
void drawNavigationButton(QPainter &painter, const QRect &button, Pointing pointing)
{
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(LightBlue);
    painter.drawRoundedRect(button, 7, 7);

    const QPointF centre = QRectF(button).center();
    const qreal halfWidth = 8;
    const qreal halfHeight = 9;
    const qreal towardsTip = pointing == Pointing::Right ? halfWidth : -halfWidth;
    const qreal tipX = centre.x() + towardsTip;
    const qreal baseX = centre.x() - towardsTip;
    const QPointF triangle[] = {
        {tipX, centre.y()}, {baseX, centre.y() - halfHeight}, {baseX, centre.y() + halfHeight}};
    painter.setPen(Qt::NoPen);
    painter.setBrush(DarkBlue);
    painter.drawPolygon(triangle, int(std::size(triangle)));
}

} // namespace

QImage drawIllustration()
{
    QImage image(PictureSize, QImage::Format_RGB32);
    image.fill(Navy);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    painter.setPen(Qt::NoPen);
    painter.setBrush(PanelBlue);
    painter.drawRoundedRect(Panel, PanelRadius, PanelRadius);
    drawFigureIcon(painter);
    drawHeading(painter);

    drawCodingExamples(painter, LeftHalf);
    drawLightBulbs(painter, BulbRow);
    drawComputerPanel(painter, ComputerPanel);

    drawNavigationButton(painter, PreviousButton, Pointing::Left);
    drawNavigationButton(painter, NextButton, Pointing::Right);
    return image;
}

QImage drawIllustrationAtBoxSize()
{
    return drawIllustration().scaled(392, 296, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
