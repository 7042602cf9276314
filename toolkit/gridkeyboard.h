// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QList>
#include <QObject>
#include <QString>

class TShape;

// Makes a grid of shapes one stop in its window's tab order, at the place of its first cell:
// Tab comes to one cell, the arrow keys move the keyboard focus (and its frame) from cell to
// cell, and Space presses the cell that has it. The mouse is left alone: a click neither
// takes the focus nor moves it. Coming by Tab, screen readers hear how the grid is used.
class GridKeyboard : public QObject
{
    Q_OBJECT

public:
    // The cells row by row from the top left, in rows of the given number of columns; the hint
    // says what the keys do.
    GridKeyboard(QObject *parent, QList<TShape *> cells, int columns, const QString &hint);

    // A grid that something covers is no stop at all.
    void setReachable(bool reachable);
    // Tab comes to the first cell again, whichever cell had the focus last.
    void returnToFirstCell();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void moveTo(int row, int column);
    static void describe(TShape *cell, const QString &description);

    const QList<TShape *> cells;
    const int columns;
    const QString hint;
    int current = 0;
};
