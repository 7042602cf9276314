// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include "errorbox.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>

class TForm;

// The window's control with that design name. A name the window does not have stops the
// test program with that name.
template <class Control = QWidget> Control *control(const QWidget *window, const QString &name)
{
    auto *found = window->findChild<Control *>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

// Clicks the window's button of that design name.
void click(const QWidget *window, const QString &button);

// Types the answer into the window's answer field, in place of what it held, and presses
// Check.
void answer(QWidget *window, const QString &text);

// Answers every error box with a fixed answer and keeps the messages it was shown.
class ErrorBoxRecorder
{
public:
    explicit ErrorBoxRecorder(ErrorBoxAnswer answer = ErrorBoxAnswer::Ok,
                              std::function<void()> whenShown = {});
    ~ErrorBoxRecorder();

    QStringList messages;

private:
    ErrorBox previous;
};

// Whether the text has a binary code written as one word, which a speech synthesiser reads as
// a number: two or more digits 0 and 1 that are not part of a longer number.
bool hasBinaryCode(const QString &text);

// Types the text into the widget key by key, as a pupil would; unlike QTest::keyClicks it
// takes letters outside Latin-1.
void typeText(QWidget *widget, const QString &text);

// Checks a control against its design: its place (only the top-left corner where the size
// is empty, for a label that sizes itself), its text, Arial 16 px, bold or not, and for a
// button that its caption fits.
void checkDesignedControl(const QWidget *window, const QString &name, const QRect &geometry,
                          const QString &text, bool bold);

// A table of designed controls: the columns, and the check of the current row against the
// window, as checkDesignedControl does it.
void addDesignedControlColumns();
void checkDesignedControlRow(const QWidget *window);

// The design names of the window's controls that Tab reaches, in the order it reaches them.
QStringList tabOrder(QWidget *window);

// Runs the body inside the window's modal loop once that loop runs, then closes the window,
// also when a check in the body failed: a window left open would hang the test.
void whenOpened(QWidget *window, const std::function<void()> &body);

// Opens the form with ShowModal and runs the body inside its modal loop; the form is
// closed afterwards even when a check in the body failed.
void whileModal(TForm *form, const std::function<void()> &body);

// The centre of the control, in the coordinates of its window.
QPoint centreOf(const QWidget *control);

// Clicks the window where a pupil would and tells whether that opened a window: whether the
// click ran a modal loop of its own. Such an opening is ended at once, with the program, so
// that the test cannot hang in it.
bool clickOpensWindow(QWidget *window, const QPoint &where);

// A fresh, empty current directory for the life of the object.
class TemporaryWorkingDirectory
{
public:
    TemporaryWorkingDirectory();
    ~TemporaryWorkingDirectory();

    QString path() const { return directory.path(); }
    void writeFile(const QString &name, const QByteArray &content) const;
    // Copies a committed file of the project's data folder into this directory.
    void copyDataFile(const QString &name) const;

private:
    QTemporaryDir directory;
    QString previous;
};
