// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "codingexamples.h"

#include "fonts.h"
#include "illustrationcolors.h"
#include "lettercodes.h"

#include <QPainter>
#include <QStringList>

#include <iterator>

using namespace IllustrationColors;

namespace
{

// The grid of the first example, one code per row: 1 is a black cell, 0 a light-orange one.
const QStringList GridRows = {
    QStringLiteral("10000001"), QStringLiteral("01011010"), QStringLiteral("00100100"),
    QStringLiteral("01011010"), QStringLiteral("01011010"), QStringLiteral("00100100"),
    QStringLiteral("01011010"), QStringLiteral("10000001"),
};

constexpr int CellSize = 24;
constexpr int ObjectColumnWidth = 8 * CellSize;
constexpr QSize GridSize(ObjectColumnWidth, 8 * CellSize);
constexpr int ArrowLeftGap = 10;
constexpr QSize ArrowSize(54, 30);
constexpr int CodeLeftGap = 10;
constexpr int CodePixelSize = 24;
constexpr int LetterRowHeight = 34;
constexpr QSize LetterBoxSize(64, 3 * LetterRowHeight);
constexpr QSize NumberBoxSize(104, 56);
constexpr int BoxRadius = 8;

// Codes are printed in groups of four digits, as pupils write them.
QString groupedByFour(const QString &code)
{
    return code.left(4) + u' ' + code.mid(4);
}

// One example's columns: the object, the arrow after it, the code after the arrow.
struct ExampleColumns {
    int objectLeft;
    int arrowLeft;
    int codeLeft;
    int codeRight;
};

ExampleColumns columnsIn(const QRect &area)
{
    const int arrowLeft = area.left() + ObjectColumnWidth + ArrowLeftGap;
    const int codeLeft = arrowLeft + ArrowSize.width() + CodeLeftGap;
    return {area.left(), arrowLeft, codeLeft, area.right()};
}

// A right-pointing block arrow, blue with a red outline, centred on the given height.
void drawArrow(QPainter &painter, int left, int centreY)
{
    const qreal shaftHalf = 7;
    const qreal headHalf = ArrowSize.height() / 2.0;
    const qreal headLeft = left + ArrowSize.width() - 22;
    const qreal tip = left + ArrowSize.width();
    const QPointF outline[] = {
        {qreal(left), centreY - shaftHalf}, {headLeft, centreY - shaftHalf},
        {headLeft, centreY - headHalf},     {tip, qreal(centreY)},
        {headLeft, centreY + headHalf},     {headLeft, centreY + shaftHalf},
        {qreal(left), centreY + shaftHalf},
    };
    painter.setPen(QPen(Red, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(ArrowBlue);
    painter.drawPolygon(outline, int(std::size(outline)));
}

// Codes one under another, each centred on its row of the object beside it.
void drawCodes(QPainter &painter, const ExampleColumns &columns, int top, int rowHeight,
               const QStringList &codes)
{
    painter.setFont(serifFont(CodePixelSize));
    painter.setPen(Qt::black);
    for (int row = 0; row < codes.size(); ++row) {
        const QRect line(columns.codeLeft, top + row * rowHeight,
                         columns.codeRight - columns.codeLeft, rowHeight);
        painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, groupedByFour(codes[row]));
    }
}

void drawOrangeBox(QPainter &painter, const QRect &box)
{
    painter.setPen(QPen(OrangeOutline, 2));
    painter.setBrush(LightOrange);
    painter.drawRoundedRect(box, BoxRadius, BoxRadius);
}

// A box of the given size, centred in the object column.
QRect objectBox(const ExampleColumns &columns, int top, const QSize &size)
{
    return QRect(QPoint(columns.objectLeft + (ObjectColumnWidth - size.width()) / 2, top), size);
}

void drawGridExample(QPainter &painter, const ExampleColumns &columns, int top)
{
    // Half-pixel offsets keep the one-pixel cell borders sharp under antialiasing.
    painter.setPen(QPen(Qt::black, 1));
    for (int row = 0; row < GridRows.size(); ++row) {
        for (int column = 0; column < GridRows[row].size(); ++column) {
            const bool isOne = GridRows[row][column] == u'1';
            painter.setBrush(isOne ? QColor(Qt::black) : LightOrange);
            painter.drawRect(QRectF(columns.objectLeft + column * CellSize + 0.5,
                                    top + row * CellSize + 0.5, CellSize, CellSize));
        }
    }
    drawArrow(painter, columns.arrowLeft, top + GridSize.height() / 2);
    drawCodes(painter, columns, top, CellSize, GridRows);
}

void drawLettersExample(QPainter &painter, const ExampleColumns &columns, int top)
{
    const QList<LetterCode> firstLetters = letterCodes().first(3);
    const QRect box = objectBox(columns, top, LetterBoxSize);
    drawOrangeBox(painter, box);

    QStringList codes;
    painter.setFont(sansFont(28, QFont::Bold));
    painter.setPen(Qt::black);
    for (int row = 0; row < firstLetters.size(); ++row) {
        const QRect line(box.left(), top + row * LetterRowHeight, box.width(), LetterRowHeight);
        painter.drawText(line, Qt::AlignCenter, QString(firstLetters[row].letter));
        codes.append(firstLetters[row].code);
    }
    drawArrow(painter, columns.arrowLeft, box.center().y());
    drawCodes(painter, columns, top, LetterRowHeight, codes);
}

void drawNumberExample(QPainter &painter, const ExampleColumns &columns, int top)
{
    constexpr int number = 254;
    const QRect box = objectBox(columns, top, NumberBoxSize);
    drawOrangeBox(painter, box);

    QFont font = serifFont(38, QFont::Bold);
    font.setItalic(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(box, Qt::AlignCenter, QString::number(number));

    drawArrow(painter, columns.arrowLeft, box.center().y());
    drawCodes(painter, columns, top, box.height(), {QString::number(number, 2)});
}

} // namespace

void drawCodingExamples(QPainter &painter, const QRect &area)
{
    struct Example {
        int height;
        void (*draw)(QPainter &, const ExampleColumns &, int top);
    };
    const Example examples[] = {
        {GridSize.height(), drawGridExample},
        {LetterBoxSize.height(), drawLettersExample},
        {NumberBoxSize.height(), drawNumberExample},
    };

    int examplesHeight = 0;
    for (const Example &example : examples)
        examplesHeight += example.height;
    const int gap = (area.height() - examplesHeight) / (int(std::size(examples)) - 1);

    const ExampleColumns columns = columnsIn(area);
    int top = area.top();
    for (const Example &example : examples) {
        example.draw(painter, columns, top);
        top += example.height + gap;
    }
}
