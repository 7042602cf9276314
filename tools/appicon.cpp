#include "appicon.h"

#include "fonts.h"
#include "illustrationcolors.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace
{

// The design is laid out on a grid of 32 x 32 units, scaled to the icon's size.
constexpr qreal gridUnits = 32;
constexpr QRectF tile(1, 1, 30, 30);
constexpr qreal tileCornerRadius = 6;
constexpr QColor tileTop(60, 120, 235);
constexpr QColor tileBottom = IllustrationColors::darkBlue;
constexpr QColor tileEdge = IllustrationColors::navy;

struct Digit {
    const char *text;
    QColor colour;
    QRectF box; // in grid units
};

const Digit digits[] = {
    {"0", Qt::white, QRectF(3, 5, 13, 22)},
    {"1", IllustrationColors::yellow, QRectF(16, 5, 13, 22)},
};
constexpr qreal digitHeight = 22;

} // namespace

QImage drawAppIcon(int size)
{
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const qreal unit = size / gridUnits;
    painter.scale(unit, unit);

    QLinearGradient shade(tile.topLeft(), tile.bottomLeft());
    shade.setColorAt(0, tileTop);
    shade.setColorAt(1, tileBottom);
    painter.setPen(QPen(tileEdge, 1 / unit));
    painter.setBrush(shade);
    painter.drawRoundedRect(tile, tileCornerRadius, tileCornerRadius);

    // The text is laid out in pixels, so that hinting keeps the small sizes crisp.
    painter.resetTransform();
    painter.setFont(sansFont(qRound(digitHeight * unit), QFont::Bold));
    for (const Digit &digit : digits) {
        const QRectF box(digit.box.topLeft() * unit, digit.box.size() * unit);
        painter.setPen(digit.colour);
        painter.drawText(box, Qt::AlignCenter, QString::fromLatin1(digit.text));
    }
    return icon;
}
