// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "binarydigits.h"

#include "fonts.h"

#include <QPainter>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QTransform>

namespace
{

constexpr QSize PictureSize(200, 150);
// Drawn larger and scaled down, so that the small far digits stay smooth.
constexpr int Oversampling = 3;

// The digits lie on a flat sheet in rows; the sheet is seen in perspective.
constexpr QSizeF SheetSize(640, 420);
constexpr qreal RowPitch = 34;
constexpr qreal DigitPitch = 22;
constexpr int DigitPixelSize = 30;

// Where the sheet's corners appear, as fractions of the picture: its near edge stands tall at
// the lower left, its far edge is short, up to the right.
const QPolygonF SheetOnPicture = {
    {-0.15, 0.05}, // far from the viewer, top
    {1.10, -0.25},
    {1.15, 0.50},
    {-0.10, 1.35},
};

constexpr QColor LightCentre(70, 175, 185);
constexpr QColor MiddleBlue(22, 92, 172);
constexpr QColor EdgeBlue(8, 30, 105);
constexpr QColor CornerShadow(0, 6, 40);
constexpr QColor WhiteDigit(225, 255, 235);
constexpr QColor GreenDigit(80, 235, 110);
constexpr QColor BrightGreen(150, 255, 120);

struct Spot {
    QPointF centre; // fractions of the picture
    qreal radius;   // fraction of the picture's width
};

const Spot BrightSpots[] = {
    {{0.30, 0.62}, 0.09},
    {{0.52, 0.36}, 0.07},
    {{0.72, 0.50}, 0.06},
    {{0.40, 0.22}, 0.05},
};

QPointF at(const QSize &size, const QPointF &fraction)
{
    return {fraction.x() * size.width(), fraction.y() * size.height()};
}

// Lightest blue-green in the middle, deep blue at the edges, darkest in the left corners.
void paintBackground(QPainter &painter, const QSize &size)
{
    const QRectF area(QPointF(0, 0), size);
    QRadialGradient glow(at(size, {0.55, 0.5}), size.width() * 0.75);
    glow.setColorAt(0, LightCentre);
    glow.setColorAt(0.45, MiddleBlue);
    glow.setColorAt(1, EdgeBlue);
    painter.fillRect(area, glow);

    for (const QPointF corner : {QPointF(0, 0), QPointF(0, 1)}) {
        QRadialGradient shadow(at(size, corner), size.width() * 0.5);
        shadow.setColorAt(0, CornerShadow);
        QColor clear = CornerShadow;
        clear.setAlpha(0);
        shadow.setColorAt(1, clear);
        painter.fillRect(area, shadow);
    }
}

// The digits alone on a transparent layer, sharp.
QImage digitLayer(const QSize &size)
{
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    QPolygonF target;
    for (const QPointF &corner : SheetOnPicture)
        target << at(size, corner);
    const QPolygonF sheet = {{0, 0},
                             {SheetSize.width(), 0},
                             {SheetSize.width(), SheetSize.height()},
                             {0, SheetSize.height()}};
    QTransform perspective;
    QTransform::quadToQuad(sheet, target, perspective);
    painter.setTransform(perspective);
    painter.setFont(sansFont(DigitPixelSize, QFont::Bold));

    // A fixed seed: the picture comes out the same at every run.
    QRandomGenerator random(1011);
    for (qreal y = RowPitch; y < SheetSize.height(); y += RowPitch) {
        for (qreal x = 0; x < SheetSize.width(); x += DigitPitch) {
            if (random.bounded(6) == 0)
                continue; // a gap between groups of digits
            QColor colour = random.bounded(5) < 3 ? WhiteDigit : GreenDigit;
            // Farther digits fade into the background.
            colour.setAlphaF(1.0 - 0.55 * x / SheetSize.width());
            painter.setPen(colour);
            painter.drawText(QPointF(x, y),
                             random.bounded(2) ? QStringLiteral("1") : QStringLiteral("0"));
        }
    }
    return layer;
}

// A soft copy of the layer: scaled down and up again.
QImage blurred(const QImage &layer, int factor)
{
    return layer.scaled(layer.size() / factor, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .scaled(layer.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void paintSpots(QPainter &painter, const QSize &size)
{
    for (const Spot &spot : BrightSpots) {
        QRadialGradient light(at(size, spot.centre), spot.radius * size.width());
        QColor centre = BrightGreen;
        centre.setAlpha(170);
        QColor clear = BrightGreen;
        clear.setAlpha(0);
        light.setColorAt(0, centre);
        light.setColorAt(1, clear);
        painter.fillRect(QRectF(QPointF(0, 0), size), light);
    }
}

} // namespace

QImage drawBinaryDigits()
{
    const QSize size = PictureSize * Oversampling;
    QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&canvas);
    paintBackground(painter, size);

    const QImage digits = digitLayer(size);
    // The glow: light added around every digit, then the sharp digits on top.
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    painter.drawImage(0, 0, blurred(digits, 8));
    paintSpots(painter, size);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(0, 0, digits);
    painter.end();

    return canvas.convertToFormat(QImage::Format_RGB32)
        .scaled(PictureSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
