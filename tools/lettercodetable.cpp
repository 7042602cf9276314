// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "lettercodetable.h"

#include "fonts.h"
#include "lettercodes.h"

#include <QPainter>

namespace
{

constexpr QSize PictureSize(668, 192);
constexpr int LetterCellWidth = 40;
constexpr int TextPixelSize = 15;

// The cells share the picture evenly, so the outer grid lines lie on the picture's edges.
int pairLeftLine(int pair)
{
    return pair * (PictureSize.width() - 1) / LetterTablePairs;
}

int rowTopLine(int row)
{
    return row * (PictureSize.height() - 1) / LetterTableRows;
}

// The inside of the cell between two vertical grid lines in the given row.
QRect cellBetween(int leftLine, int rightLine, int row)
{
    const int top = rowTopLine(row) + 1;
    return QRect(leftLine + 1, top, rightLine - leftLine - 1, rowTopLine(row + 1) - top);
}

// Centres the text's capitals and digits in the cell; descenders hang below, still inside it.
void drawCentred(QPainter &painter, const QRect &cell, const QString &text)
{
    const QFontMetrics metrics = painter.fontMetrics();
    const int left = cell.left() + (cell.width() - metrics.horizontalAdvance(text)) / 2;
    const int baseline = cell.top() + (cell.height() + metrics.capHeight()) / 2;
    painter.drawText(left, baseline, text);
}

void drawGridLines(QPainter &painter)
{
    const int width = PictureSize.width();
    const int height = PictureSize.height();
    for (int row = 0; row <= LetterTableRows; ++row)
        painter.fillRect(0, rowTopLine(row), width, 1, Qt::black);
    for (int pair = 0; pair < LetterTablePairs; ++pair) {
        painter.fillRect(pairLeftLine(pair), 0, 1, height, Qt::black);
        painter.fillRect(pairLeftLine(pair) + LetterCellWidth, 0, 1, height, Qt::black);
    }
    painter.fillRect(width - 1, 0, 1, height, Qt::black);
}

} // namespace

QImage drawLetterCodeTable()
{
    QImage image(PictureSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    drawGridLines(painter);

    painter.setFont(serifFont(TextPixelSize));
    painter.setPen(Qt::black);
    const QList<LetterCode> codes = letterCodes();
    for (qsizetype i = 0; i < codes.size(); ++i) {
        const LetterTablePlace place = letterTablePlace(i);
        const int pairLeft = pairLeftLine(place.pair);
        const int codeLeft = pairLeft + LetterCellWidth;
        drawCentred(painter, cellBetween(pairLeft, codeLeft, place.row), QString(codes[i].letter));
        drawCentred(painter, cellBetween(codeLeft, pairLeftLine(place.pair + 1), place.row),
                    codes[i].code);
    }
    return image;
}
