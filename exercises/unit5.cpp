// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "unit5.h"

#include "button.h"
#include "cellpicturereading.h"
#include "colors.h"
#include "graphicstasks.h"
#include "gridkeyboard.h"
#include "image.h"
#include "label.h"
#include "memo.h"
#include "shape.h"

#include <utility>

int unit5::z = 0;
int unit5::b[GridSize][GridSize] = {};
CodeRows unit5::a;
int unit5::k = 0;
int unit5::i = 0;
int unit5::j = 0;
QFile unit5::t;
QString unit5::s;
TForm5 *Form5 = nullptr;

using namespace unit5;

namespace
{

// The cells are 30 x 30 but not evenly spaced: the left edge of each column and the top edge
// of each row.
constexpr int ColumnLeft[GridSize] = {360, 389, 418, 447, 476, 505, 534, 563};
constexpr int RowTop[GridSize] = {160, 188, 217, 246, 275, 304, 332, 361};
constexpr int CellSize = 30;

// All 64 cells right, or all 8 rows right, each row counting for its 8 cells.
constexpr int RightCount = CellCount;

// For screen readers: the cell's place (whether it is painted is its checked state), how the
// grid is used, the memo and the picture.
const QString CellName = QStringLiteral("Строка %1, клетка %2");
const QString GridHint = QStringLiteral("Стрелки переходят по клеткам, пробел закрашивает клетку");
const QString CodeRowsName = QStringLiteral("Коды строк рисунка");
const QString PictureDescription =
    QStringLiteral("Черно-белый рисунок из 8 строк по 8 клеток, который надо зашифровать");

constexpr int rowOf(int cellNumber)
{
    return (cellNumber - 1) / GridSize + 1;
}

constexpr int columnOf(int cellNumber)
{
    return (cellNumber - 1) % GridSize + 1;
}

template <int Number> TShape *newCell(TForm5 *form)
{
    const QByteArray name = "Shape" + QByteArray::number(Number);
    const QRect place(ColumnLeft[columnOf(Number) - 1], RowTop[rowOf(Number) - 1], CellSize,
                      CellSize);
    auto *cell = new TShape(form, name.constData(), place);
    cell->setAccessibleName(CellName.arg(rowOf(Number)).arg(columnOf(Number)));
    cell->setBrushColor(clWhite);
    cell->setOnMouseDown(form, &TForm5::ShapeMouseDown<Number>);
    return cell;
}

// Shape1 to Shape64 in this order, each with its own handler.
template <std::size_t... Index>
std::array<TShape *, CellCount> newCells(TForm5 *form, std::index_sequence<Index...>)
{
    return {newCell<int(Index) + 1>(form)...};
}

} // namespace

void unit5::oth()
{
    for (int number = 1; number <= CellCount; ++number)
        Form5->shape(number)->setBrushColor(clWhite);
}

template <int Number> void TForm5::ShapeMouseDown()
{
    static_assert(Number >= 1 && Number <= CellCount);
    i = rowOf(Number);
    j = columnOf(Number);
    toggleCell(shape(Number));
}

// The task table is GraphicsTasks (graphicstasks.h), which the picture generator shares.
TForm5::TForm5()
    : ExerciseForm(QRect(252, 104, 684, 485), unit5::z,
                   {QStringLiteral("Кодирование графики"), GraphicsTasks, AllSolved, true})
{
}

void TForm5::layOutControls()
{
    Label1 =
        newTitle(QPoint(160, 8), QStringLiteral("Двоичное кодирование графической информации"));
    Label2 = new TLabel(
        this, "Label2", QRect(8, 64, 696, 24),
        QStringLiteral("В черно-белом изображении черный цвет кодируется 1, а белый 0."));
    Label3 = newHeading(QPoint(304, 32));
    Label4 = new TLabel(this, "Label4", QRect(8, 96, 664, 48));
    Label5 = newFeedbackLine(QRect(27, 412, 661, 24));
    Button1 = newCheckButton(QRect(240, 452, 104, 25));
    Button2 = newNextButton(QRect(392, 452, 75, 25));
    Memo1 = new TMemo(this, "Memo1", QRect(72, 164, 240, 212));
    Memo1->setReadOnly(true);
    Memo1->setAccessibleName(CodeRowsName);
    cells = newCells(this, std::make_index_sequence<CellCount>());
    gridKeyboard =
        new GridKeyboard(this, QList<TShape *>(cells.begin(), cells.end()), GridSize, GridHint);
    // Created after the cells, so that when shown it lies over them and takes the presses in
    // its area.
    Image1 = new TImage(this, "Image1", QRect(360, 160, 232, 231), TImage::Fit::Stretch);
    Image1->setAccessibleName(PictureDescription);
    Image1->hide();
    setTabOrder(Button1, Button2);
    setTabOrder(Button2, Memo1);
    setTabOrder(Memo1, Image1);
}

void TForm5::prepareTasks()
{
    coverGrid(false);
    gridKeyboard->returnToFirstCell();
    Memo1->setReadOnly(true);
    oth();
    Memo1->clear();
    clearGrid();
    readCodeRowFile(task(1).file);
}

void TForm5::stepTo(int number)
{
    switch (number) {
    case 2:
        stepToTask2();
        break;
    case 3:
        stepToTask3();
        break;
    case 4:
        stepToTask4();
        break;
    }
}

void TForm5::stepToTask2()
{
    // A new picture is painted from the first cell, as at the opening.
    gridKeyboard->returnToFirstCell();
    oth();
    Memo1->clear();
    clearGrid();
    showTask(2);
    startAnswering();
    readCodeRowFile(task(2).file);
}

void TForm5::stepToTask3()
{
    oth();
    coverGrid(true);
    showPictureToEncode(task(3).file);
    Memo1->clear();
    Memo1->setReadOnly(false);
    showTask(3);
    startAnswering();
}

void TForm5::stepToTask4()
{
    // Loading comes first: when it fails, the window stays as it was.
    showPictureToEncode(task(4).file);
    Memo1->clear();
    showTask(4);
    startAnswering();
}

bool TForm5::answerIsRight()
{
    k = 0;
    // Painting tasks have no rows to write: their answer is the grid.
    const QStringList &expectedRows = task(z).answerRows;
    if (expectedRows.isEmpty())
        countRightCells();
    else
        countRightRows(expectedRows);
    return k == RightCount;
}

void TForm5::countRightRows(const QStringList &expectedRows)
{
    for (i = 1; i <= GridSize; ++i)
        a[i - 1] = expectedRows.at(i - 1);
    // A line the memo does not have reads as empty and matches no row; lines after the
    // eighth are not read.
    for (i = 1; i <= GridSize; ++i) {
        s = Memo1->line(i - 1);
        if (s == a[i - 1])
            ++k;
    }
    k *= GridSize;
}

void TForm5::countRightCells()
{
    // A code character other than "0" or "1" matches neither colour.
    for (i = 1; i <= GridSize; ++i) {
        for (j = 1; j <= GridSize; ++j) {
            if (QString::number(b[i - 1][j - 1]) == a[i - 1].mid(j - 1, 1))
                ++k;
        }
    }
}

void TForm5::showPictureToEncode(const QString &fileName)
{
    Image1->LoadFromFile(fileName);
    // Told from the pixels of the file as loaded, so that a teacher's own picture is told as
    // it is.
    Image1->setTextAlternative(
        describeCellPicture(readCellPicture(Image1->picture(), Image1->background())));
}

void TForm5::coverGrid(bool covered)
{
    Image1->setVisible(covered);
    // A hidden picture has nothing to tell.
    if (!covered)
        Image1->setTextAlternative({});
    gridKeyboard->setReachable(!covered);
    for (TShape *cell : cells)
        cell->setCovered(covered);
}

void TForm5::clearGrid()
{
    for (i = 1; i <= GridSize; ++i) {
        for (j = 1; j <= GridSize; ++j)
            b[i - 1][j - 1] = 0;
    }
}

void TForm5::readCodeRowFile(const QString &fileName)
{
    // The whole file is checked before anything is stored: a file that is refused leaves a
    // and the memo as they were.
    t.setFileName(fileName);
    const CodeRowLines lines = readCodeRows(t);
    for (i = 1; i <= GridSize; ++i) {
        a[i - 1] = lines.at(i - 1).row;
        s = lines.at(i - 1).text;
        Memo1->appendLine(s);
    }
    // Screen readers start reading the rows at the caret.
    Memo1->moveCursor(QTextCursor::Start);
}

void TForm5::toggleCell(TShape *cell)
{
    int &state = b[i - 1][j - 1];
    if (state == 0) {
        cell->setBrushColor(clBlack);
        state = 1;
    } else {
        cell->setBrushColor(clWhite);
        state = 0;
    }
}
