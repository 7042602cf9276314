// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QList>
#include <QObject>

class TShape;

// Makes a grid of shapes one stop in its window's tab order, at the place of its first cell:
// Tab comes to one cell, the arrow keys move the keyboard focus (and its frame) from cell to
// cell, and Space presses the cell that has it. The mouse is left alone: a click neither
// takes the focus nor moves it.
class GridKeyboard : public QObject
{
    Q_OBJECT

public:
    // The cells row by row from the top left, in rows of the given number of columns.
    GridKeyboard(QObject *parent, QList<TShape *> cells, int columns);

    // A grid that something covers is no stop at all.
    void setReachable(bool reachable);
    // Tab comes to the first cell again, whichever cell had the focus last.
    void returnToFirstCell();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void moveTo(int row, int column);

    const QList<TShape *> cells;
    const int columns;
    int current = 0;
};
