// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include "coderows.h"
#include "exerciseform.h"

#include <QFile>
#include <QString>

#include <array>

class GridKeyboard;
class TMemo;
class TShape;

// The state of the graphics exercise, kept beside its window for the whole run of the program.
// Rows and columns are counted from 1, as the pupil counts them; the arrays start at 0.
namespace unit5
{
constexpr int GridSize = CodeRowCount;
constexpr int CellCount = GridSize * GridSize;

// The task on screen, 1 to 4, once the window has been opened.
extern int z;
// b[i - 1][j - 1]: the colour its handler last gave the cell of row i and column j, 1 black
// and 0 white.
extern int b[GridSize][GridSize];
// The code rows of the current task: a[i - 1] is the code of row i.
extern CodeRows a;
// The count made by the last Check: 64 when the answer is right.
extern int k;
// Row and column: loop variables, and the cell a mouse-down handler is toggling.
extern int i;
extern int j;
// The code-row file being read.
extern QFile t;
// The line last read from a code-row file or from the memo.
extern QString s;

// Paints every cell of Form5 white; b stays as it is.
void oth();
} // namespace unit5

// Graphics coding: the pupil paints two pictures on an 8 x 8 grid from their code rows, then
// writes the code rows of two pictures shown over the grid.
class TForm5 : public ExerciseForm
{
    Q_OBJECT

public:
    TForm5();

    // Shape1 to Shape64: the cells, row by row from the top left.
    TShape *shape(int number) const { return cells.at(number - 1); }

    // ShapeMouseDown<N> is the mouse-down handler of ShapeN: it toggles that cell only.
    template <int Number> void ShapeMouseDown();

    TMemo *Memo1 = nullptr;

protected:
    void layOutControls() override;
    void prepareTasks() override;
    bool answerIsRight() override;
    void stepTo(int number) override;

private:
    void stepToTask2();
    void stepToTask3();
    void stepToTask4();

    // Loads the picture of an encoding task and describes it for screen readers.
    void showPictureToEncode(const QString &fileName);
    // Shows or hides the picture over the grid; the keyboard reaches the cells only while
    // the mouse does.
    void coverGrid(bool covered);
    // Every b[i][j] becomes 0.
    void clearGrid();
    // Reads the code rows of the file into a and shows its lines, notes and all, in the memo.
    void readCodeRowFile(const QString &fileName);
    void toggleCell(TShape *cell);
    // Add to k the cells of the grid that match their code character, or eight for every
    // memo line that matches its expected row.
    void countRightCells();
    void countRightRows(const QStringList &expectedRows);

    std::array<TShape *, unit5::CellCount> cells{};
    GridKeyboard *gridKeyboard = nullptr;
};

extern TForm5 *Form5;
