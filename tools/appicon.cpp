// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "appicon.h"

#include "fonts.h"
#include "illustrationcolors.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace
{

// The design is laid out on a grid of 32 x 32 units, scaled to the icon's size.
constexpr qreal GridUnits = 32;
constexpr QRectF Tile(1, 1, 30, 30);
constexpr qreal TileCornerRadius = 6;
constexpr QColor TileTop(60, 120, 235);
constexpr QColor TileBottom = IllustrationColors::DarkBlue;
constexpr QColor TileEdge = IllustrationColors::Navy;

struct Digit {
    const char *text;
    QColor colour;
    QRectF box; // in grid units
};

const Digit Digits[] = {
    {"0", Qt::white, QRectF(3, 5, 13, 22)},
    {"1", IllustrationColors::Yellow, QRectF(16, 5, 13, 22)},
};
constexpr qreal DigitHeight = 22;

} // namespace

QImage drawAppIcon(int size)
{
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const qreal unit = size / GridUnits;
    painter.scale(unit, unit);

    QLinearGradient shade(Tile.topLeft(), Tile.bottomLeft());
    shade.setColorAt(0, TileTop);
    shade.setColorAt(1, TileBottom);
    painter.setPen(QPen(TileEdge, 1 / unit));
    painter.setBrush(shade);
    painter.drawRoundedRect(Tile, TileCornerRadius, TileCornerRadius);

    // The text is laid out in pixels, so that hinting keeps the small sizes crisp.
    painter.resetTransform();
    painter.setFont(sansFont(qRound(DigitHeight * unit), QFont::Bold));
    for (const Digit &digit : Digits) {
        const QRectF box(digit.box.topLeft() * unit, digit.box.size() * unit);
        painter.setPen(digit.colour);
        painter.drawText(box, Qt::AlignCenter, QString::fromLatin1(digit.text));
    }
    return icon;
}
