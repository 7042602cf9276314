// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "cellpicturereading.h"

#include <QPainter>

#include <algorithm>

namespace
{

const QString Overview = QStringLiteral("Рисунок из %1 строк по %2 клеток, строки сверху вниз");
const QString RowLine = QStringLiteral("Строка %1: %2");
const QString BlackCell = QStringLiteral("черная");
const QString WhiteCell = QStringLiteral("белая");
constexpr int MidGrey = 128;

// The middle half of a cell along one axis, so that grid lines at its edges do not count;
// at least the one pixel at its centre.
std::pair<int, int> middleOf(int cell, int cells, int pixels)
{
    const int from = cell * pixels / cells;
    const int to = (cell + 1) * pixels / cells;
    const int quarter = (to - from) / 4;
    if (to - 2 * quarter > from + 2 * quarter)
        return {from + quarter, to - quarter};
    const int centre = std::min((2 * cell + 1) * pixels / (2 * cells), pixels - 1);
    return {centre, centre + 1};
}

bool isBlack(const QImage &picture, int row, int rows, int column, int columns)
{
    const auto [top, bottom] = middleOf(row, rows, picture.height());
    const auto [left, right] = middleOf(column, columns, picture.width());
    qint64 grey = 0;
    for (int y = top; y < bottom; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = left; x < right; ++x)
            grey += qGray(line[x]);
    }
    return grey < qint64(MidGrey) * (bottom - top) * (right - left);
}

} // namespace

QStringList describeCellPicture(const QImage &picture, int rows, int columns)
{
    if (picture.isNull())
        return {};
    // Transparent parts count as white, as the paper under a drawing.
    QImage opaque(picture.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter(&opaque).drawImage(0, 0, picture);
    QStringList lines{Overview.arg(rows).arg(columns)};
    for (int row = 0; row < rows; ++row) {
        QStringList cells;
        for (int column = 0; column < columns; ++column)
            cells << (isBlack(opaque, row, rows, column, columns) ? BlackCell : WhiteCell);
        lines << RowLine.arg(row + 1).arg(cells.join(QStringLiteral(", ")));
    }
    return lines;
}
