// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "conversionpicture.h"

#include "fonts.h"

#include <QPainter>
#include <QtMath>

#include <iterator>

namespace
{

constexpr QSize PictureSize(648, 271);
constexpr int WindowWidth = 290;
constexpr QRect Before(0, 0, WindowWidth, PictureSize.height());
constexpr QRect After(PictureSize.width() - WindowWidth, 0, WindowWidth, PictureSize.height());

constexpr QColor Red(225, 0, 0);
constexpr int CaptionPixelSize = 13;
constexpr qreal CaptionPadding = 5;
constexpr qreal CaptionMargin = 6;
constexpr qreal PointerLength = 20;

const QString ChooseSystem = QStringLiteral("Установите\nпереключатель");
const QString TypeNumber = QStringLiteral("Наберите число");
const QString ReadAnswer = QStringLiteral("Ответ");

// The large hollow arrow from the window before to the window after.
void drawHollowArrow(QPainter &painter)
{
    const qreal left = Before.right() + 6;
    const qreal right = After.left() - 6;
    const qreal middle = PictureSize.height() / 2.0;
    const qreal shaftHalfHeight = 14;
    const qreal headHalfHeight = 32;
    const qreal headLength = 30;
    const QPointF outline[] = {
        {left, middle - shaftHalfHeight},
        {right - headLength, middle - shaftHalfHeight},
        {right - headLength, middle - headHalfHeight},
        {right, middle},
        {right - headLength, middle + headHalfHeight},
        {right - headLength, middle + shaftHalfHeight},
        {left, middle + shaftHalfHeight},
    };
    painter.setPen(QPen(Red, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(outline, int(std::size(outline)));
}

// Where the line from the box's centre towards the target leaves the box.
QPointF edgeTowards(const QRectF &box, const QPointF &target)
{
    const QPointF centre = box.center();
    const QPointF direction = target - centre;
    const qreal scaleX =
        qFuzzyIsNull(direction.x()) ? qInf() : box.width() / 2 / qAbs(direction.x());
    const qreal scaleY =
        qFuzzyIsNull(direction.y()) ? qInf() : box.height() / 2 / qAbs(direction.y());
    return centre + direction * qMin(scaleX, scaleY);
}

void drawPointer(QPainter &painter, const QPointF &start, const QPointF &tip)
{
    constexpr qreal headLength = 10;
    constexpr qreal headHalfWidth = 5;
    const QLineF line(start, tip);
    const QPointF along = (tip - start) / line.length();
    const QPointF across(-along.y(), along.x());
    const QPointF headBase = tip - along * headLength;
    painter.setPen(QPen(Red, 2, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(start, headBase);
    const QPointF head[] = {tip, headBase + across * headHalfWidth,
                            headBase - across * headHalfWidth};
    painter.setPen(Qt::NoPen);
    painter.setBrush(Red);
    painter.drawPolygon(head, int(std::size(head)));
}

// The size of a caption with some room round its text, placed at the origin.
QRectF captionBox(QPainter &painter, const QString &caption)
{
    const QRectF textBox =
        painter.fontMetrics().boundingRect(QRect(0, 0, 400, 100), Qt::AlignCenter, caption);
    return QRectF(QPointF(0, 0), textBox.size() + QSizeF(2 * CaptionPadding, 2 * CaptionPadding));
}

void drawCaptionAt(QPainter &painter, const QRectF &box, const QString &caption,
                   const QPointF &target)
{
    painter.setPen(QPen(Red, 1.5));
    painter.setBrush(QColor(255, 255, 255, 235));
    painter.drawRoundedRect(box, 4, 4);
    painter.setPen(Red);
    painter.drawText(box, Qt::AlignCenter, caption);
    drawPointer(painter, edgeTowards(box, target), target);
}

QString numbered(int number, const QString &text)
{
    return QStringLiteral("%1. %2").arg(number).arg(text);
}

// A caption at the bottom of the keypad, its arrow to the number-system switch.
void drawSwitchCaption(QPainter &painter, const CalculatorWindow &window,
                       CalculatorWindow::NumberSystem system, int number)
{
    painter.setFont(sansFont(CaptionPixelSize, QFont::Bold));
    const QString caption = numbered(number, ChooseSystem);
    QRectF box = captionBox(painter, caption);
    const QRectF keypad = window.keypad();
    box.moveCenter(
        QPointF(keypad.center().x(), keypad.bottom() - CaptionMargin - box.height() / 2));
    drawCaptionAt(painter, box, caption, window.switchPoint(system));
}

// A caption in the free left part of the display, its arrow to the number.
void drawNumberCaption(QPainter &painter, const CalculatorWindow &window, int number,
                       const QString &text)
{
    painter.setFont(sansFont(CaptionPixelSize, QFont::Bold));
    const QString caption = numbered(number, text);
    QRectF box = captionBox(painter, caption);
    const QRectF shown = window.displayedNumber();
    box.moveCenter(QPointF(shown.left() - PointerLength - box.width() / 2, shown.center().y()));
    drawCaptionAt(painter, box, caption, QPointF(shown.left() - 4, shown.center().y()));
}

} // namespace

QImage drawConversion(const Conversion &conversion)
{
    QImage image(PictureSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    const CalculatorWindow typed(Before, conversion.from, conversion.value);
    const CalculatorWindow converted(After, conversion.to, conversion.value);
    typed.draw(painter);
    converted.draw(painter);
    drawHollowArrow(painter);

    drawSwitchCaption(painter, typed, conversion.from, 1);
    drawNumberCaption(painter, typed, 2, TypeNumber);
    drawSwitchCaption(painter, converted, conversion.to, 3);
    drawNumberCaption(painter, converted, 4, ReadAnswer);
    return image;
}
