#include "codedpicture.h"

#include "picturecodes.h"

#include <QPainter>

namespace
{

constexpr QSize pictureSize(232, 231);
constexpr int cellsPerSide = 8;
const QColor outline(128, 128, 128);

// Where the outline before cell `index` (0 to 8) lies along a side of `length` pixels: the
// cells share their outlines and take the pixels as evenly as whole pixels allow.
int outlineAt(int index, int length)
{
    return index * (length - 1) / cellsPerSide;
}

QImage drawCodedPicture(const QStringList &rows)
{
    QImage picture(pictureSize, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    for (int row = 0; row < cellsPerSide; ++row) {
        const int top = outlineAt(row, pictureSize.height());
        const int bottom = outlineAt(row + 1, pictureSize.height());
        for (int column = 0; column < cellsPerSide; ++column) {
            const int left = outlineAt(column, pictureSize.width());
            const int right = outlineAt(column + 1, pictureSize.width());
            const QRect cell(QPoint(left, top), QPoint(right, bottom));
            if (rows.at(row).at(column) == u'1')
                painter.fillRect(cell, Qt::black);
            painter.setPen(outline);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(cell.adjusted(0, 0, -1, -1));
        }
    }
    return picture;
}

} // namespace

QImage drawTask3Picture()
{
    return drawCodedPicture(Task3PictureRows);
}

QImage drawTask4Picture()
{
    return drawCodedPicture(Task4PictureRows);
}
