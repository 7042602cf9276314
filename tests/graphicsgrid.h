// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <Qt>

class TShape;

// The graphics exercise's grid and memo, used as a pupil uses them. Rows and columns count
// from 1, row 1 at the top.

TShape *cell(int row, int column);

// A press where the pupil's mouse would land: through the window, on whatever lies on top.
void pressCell(int row, int column, Qt::MouseButton button = Qt::LeftButton,
               const QPoint &inCell = QPoint(15, 15));

// Presses every cell whose digit in the rows is 1.
void paint(const QStringList &rows);

bool allCellsWhite();

// The code rows the window holds in a.
QStringList rowsOfA();

// Types the text into the memo key by key; a line feed is the Enter key.
void typeIntoMemo(const QString &text);
