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

constexpr QSize pictureSize(800, 600);
constexpr QRect panel(32, 32, 736, 520);
constexpr int panelRadius = 28;
constexpr QRect heading(32, 38, 736, 66);
constexpr QRect leftHalf(44, 114, 376, 428);
constexpr QRect bulbRow(440, 114, 320, 124);
constexpr QRect computerPanel(440, 250, 320, 292);
constexpr QRect previousButton(40, 560, 46, 30);
constexpr QRect nextButton(714, 560, 46, 30);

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
    painter.setPen(darkBlue);
    painter.drawText(heading, Qt::AlignCenter, QStringLiteral("Двоичное кодирование"));
}

// A light-blue button with a dark-blue triangle; it only looks like a button.
void drawNavigationButton(QPainter &painter, const QRect &button, Pointing pointing)
{
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(lightBlue);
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
    painter.setBrush(darkBlue);
    painter.drawPolygon(triangle, int(std::size(triangle)));
}

} // namespace

QImage drawIllustration()
{
    QImage image(pictureSize, QImage::Format_RGB32);
    image.fill(navy);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    painter.setPen(Qt::NoPen);
    painter.setBrush(panelBlue);
    painter.drawRoundedRect(panel, panelRadius, panelRadius);
    drawFigureIcon(painter);
    drawHeading(painter);

    drawCodingExamples(painter, leftHalf);
    drawLightBulbs(painter, bulbRow);
    drawComputerPanel(painter, computerPanel);

    drawNavigationButton(painter, previousButton, Pointing::Left);
    drawNavigationButton(painter, nextButton, Pointing::Right);
    return image;
}

QImage drawIllustrationAtBoxSize()
{
    return drawIllustration().scaled(392, 296, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
