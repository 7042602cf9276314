// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QColor>
#include <QImage>
#include <QStringList>

// A black-and-white picture of 8 x 8 cells read from its own pixels, as the picture box shows
// it: transparent parts show the box's background. The cells are equal and fill the picture,
// or a blank margin around them; each cell is black or white all through its middle (a sixth of
// the cell at each edge is left to grid lines and soft edges, and a few specks do not count).
// A picture that fits no such grid (a gradient, a photograph, another number of cells), or
// fits several grids that disagree, is not read: the reader says so rather than guess.
// Pictures larger than 512 points a side are read from every n-th point, which keeps the time
// bounded; they are shown at 232 x 231 points, where finer detail does not show anyway.

enum class CellPictureProblem {
    None,
    // There is no picture.
    Empty,
    // No grid of 8 x 8 black and white cells fits the picture.
    NoCells,
    // Grids of 8 x 8 cells in different places fit the picture and read it differently.
    SeveralGrids,
};

struct CellPictureReading {
    CellPictureProblem problem = CellPictureProblem::Empty;
    // The code of each row from the top, each cell from the left "1" when black, "0" when
    // white; empty unless the picture was read.
    QStringList rows;

    bool isRead() const { return problem == CellPictureProblem::None; }
};

CellPictureReading readCellPicture(const QImage &picture, const QColor &background);

// The reading told in words for screen readers: one line for the whole picture, then one
// line per row from the top, its cells from the left; or one line saying that the picture
// could not be read.
QStringList describeCellPicture(const CellPictureReading &reading);
