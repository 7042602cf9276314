// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "graphicsgrid.h"

#include "memo.h"
#include "shape.h"
#include "testsupport.h"
#include "unit5.h"

#include <QtTest>

TShape *cell(int row, int column)
{
    // Shapes are numbered row by row from 1: row 2, column 3 gives (2 - 1) * 8 + 3 = 11, so
    // Shape11.
    return control<TShape>(Form5, QStringLiteral("Shape%1").arg((row - 1) * 8 + column));
}

void pressCell(int row, int column, Qt::MouseButton button, const QPoint &inCell)
{
    // geometry() is relative to the cell's parent, so this sum is a window point only while that
    // parent's origin is the window's.
    QTest::mouseClick(Form5->windowHandle(), button, {},
                      cell(row, column)->geometry().topLeft() + inCell);
}

void paint(const QStringList &rows)
{
    // Needs at least 8 rows of 8 digits; cells with other digits are left as they were, not
    // whitened.
    for (int row = 1; row <= 8; ++row) {
        for (int column = 1; column <= 8; ++column) {
            if (rows.at(row - 1).at(column - 1) == u'1')
                pressCell(row, column);
        }
    }
}

bool allCellsWhite()
{
    for (int number = 1; number <= 64; ++number) {
        if (Form5->shape(number)->brushColor() != QColor(Qt::white))
            return false;
    }
    return true;
}

QStringList rowsOfA()
{
    // A copy, so a list taken earlier can be compared after the window changes a.
    return QStringList(unit5::a.begin(), unit5::a.end());
}

void typeIntoMemo(const QString &text)
{
    Form5->Memo1->setFocus();
    for (const QChar character : text) {
        if (character == u'\n')
            QTest::keyClick(Form5->Memo1, Qt::Key_Return);
        else
            QTest::keyClicks(Form5->Memo1, QString(character));
    }
}
