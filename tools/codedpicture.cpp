// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "codedpicture.h"

#include <QPainter>

namespace
{

constexpr QSize PictureSize(232, 231);
constexpr int CellsPerSide = 8;
const QColor Outline(128, 128, 128);

// Where the outline before cell `index` (0 to 8) lies along a side of `length` pixels: the
// cells share their outlines and take the pixels as evenly as whole pixels allow.
int outlineAt(int index, int length)
{
    return index * (length - 1) / CellsPerSide;
}

} // namespace

QImage drawCodedPicture(const QStringList &rows)
{
    QImage picture(PictureSize, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    for (int row = 0; row < CellsPerSide; ++row) {
        const int top = outlineAt(row, PictureSize.height());
        const int bottom = outlineAt(row + 1, PictureSize.height());
        for (int column = 0; column < CellsPerSide; ++column) {
            const int left = outlineAt(column, PictureSize.width());
            const int right = outlineAt(column + 1, PictureSize.width());
            const QRect cell(QPoint(left, top), QPoint(right, bottom));
            if (rows.at(row).at(column) == u'1')
                painter.fillRect(cell, Qt::black);
            painter.setPen(Outline);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(cell.adjusted(0, 0, -1, -1));
        }
    }
    return picture;
}
