// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "keyboardpupil.h"

#include "testsupport.h"

#include <QApplication>
#include <QtTest>

// Sends key presses to whichever widget holds the focus at that moment, so that a test moves
// through the program as a pupil does without a mouse. The other helpers build on key(), which
// looks the focus up anew for each press, because the press before it may have moved it.
QWidget *focused()
{
    return QApplication::focusWidget();
}

void key(int key, Qt::KeyboardModifiers modifiers)
{
    // A pupil waits for the focus to arrive where the program hands it on.
    QTRY_VERIFY2(focused(), "nothing has the keyboard focus");
    QTest::keyClick(focused(), Qt::Key(key), modifiers);
}

void tabTo(const QString &name)
{
    QStringList passed;
    // Twenty presses bound the search: a Tab cycle without the wanted control ends in the failure
    // below instead of going round for ever.
    for (int presses = 0; presses < 20; ++presses) {
        QTRY_VERIFY2(focused(), "nothing has the keyboard focus");
        if (focused()->objectName().startsWith(name))
            return;
        passed << focused()->objectName();
        key(Qt::Key_Tab);
    }
    QFAIL(
        qPrintable(QStringLiteral("Tab does not reach %1, only %2").arg(name, passed.join(u' '))));
}

void paintByKeyboard(const QStringList &rows)
{
    for (int step = 0; step < 7; ++step) {
        key(Qt::Key_Up);
        key(Qt::Key_Left);
    }
    for (const QString &row : rows) {
        for (int column = 0; column < 8; ++column) {
            if (row.at(column) == u'1')
                key(Qt::Key_Space);
            key(Qt::Key_Right);
        }
        key(Qt::Key_Down);
        // As many presses left as right, so that the next row starts at the first column again.
        for (int column = 0; column < 8; ++column)
            key(Qt::Key_Left);
    }
}

void typeRows(const QStringList &rows)
{
    for (const QString &row : rows) {
        typeText(focused(), row);
        key(Qt::Key_Return);
    }
}
