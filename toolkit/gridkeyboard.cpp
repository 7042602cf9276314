// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "gridkeyboard.h"

#include "shape.h"

#include <QFocusEvent>
#include <QKeyEvent>

GridKeyboard::GridKeyboard(QObject *parent, QList<TShape *> cells, int columns, const QString &hint)
    : QObject(parent), cells(std::move(cells)), columns(columns), hint(hint)
{
    for (TShape *cell : this->cells) {
        cell->setFocusPolicy(Qt::NoFocus);
        cell->installEventFilter(this);
    }
    setReachable(true);
}

void GridKeyboard::setReachable(bool reachable)
{
    cells.at(current)->setFocusPolicy(reachable ? Qt::TabFocus : Qt::NoFocus);
}

void GridKeyboard::returnToFirstCell()
{
    const Qt::FocusPolicy policy = cells.at(current)->focusPolicy();
    cells.at(current)->setFocusPolicy(Qt::NoFocus);
    current = 0;
    cells.at(current)->setFocusPolicy(policy);
}

bool GridKeyboard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != cells.at(current))
        return false;
    if (event->type() == QEvent::FocusIn) {
        // The cell's description, set before screen readers hear of the focus, is read with
        // its name: the hint once as the grid is reached, not at every cell after it.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        const bool tabbedTo = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
        describe(cells.at(current), tabbedTo ? hint : QString());
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const int row = current / columns;
    const int column = current % columns;
    switch (static_cast<QKeyEvent *>(event)->key()) {
    case Qt::Key_Left:
        moveTo(row, column - 1);
        return true;
    case Qt::Key_Right:
        moveTo(row, column + 1);
        return true;
    case Qt::Key_Up:
        moveTo(row - 1, column);
        return true;
    case Qt::Key_Down:
        moveTo(row + 1, column);
        return true;
    default:
        return false;
    }
}

void GridKeyboard::describe(TShape *cell, const QString &description)
{
    // Set again unchanged, it would still reach screen readers as a change.
    if (cell->accessibleDescription() != description)
        cell->setAccessibleDescription(description);
}

void GridKeyboard::moveTo(int row, int column)
{
    const int rows = int(cells.size()) / columns;
    // At an edge the focus stays where it is.
    if (row < 0 || row >= rows || column < 0 || column >= columns)
        return;
    TShape *from = cells.at(current);
    // An empty description is no news to a screen reader: the cell left goes quietly.
    describe(from, QString());
    current = row * columns + column;
    TShape *to = cells.at(current);
    // The one cell that Tab reaches is the one that last had the focus.
    to->setFocusPolicy(Qt::TabFocus);
    to->setFocus(Qt::OtherFocusReason);
    from->setFocusPolicy(Qt::NoFocus);
}
