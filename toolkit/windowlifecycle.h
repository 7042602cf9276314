// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QList>
#include <QObject>

class QWidget;
class TForm;

// The life of every window of the program, in the order it goes. The program's start-up speed
// rests on it: the main window's first frame comes before anything the pupil does not see yet.
// 1. Created: at start-up, hidden, with only its caption, place and colours.
// 2. Controls made: once the main window has shown its first frame, while the program waits
//    for the pupil, every other window lays out its controls (TForm::layOutControls). An
//    opening that comes sooner makes them first. Tests and tools that need them at once call
//    makeControlsOfEveryWindow.
// 3. First shown: a control does its costly work only when it is shown: a label that sizes
//    itself measures its text (which loads its font), an image box decodes its built-in
//    picture when it paints it (which loads a decoder). Until then
//    waitsForFirstShow(control) holds.
// 4. Opened and closed any number of times (TForm::ShowModal); closing only hides it.
// 5. Destroyed with the application, in the reverse order of creation.
class WindowLifecycle : public QObject
{
    Q_OBJECT

public:
    // The first window added is the main window.
    void add(QWidget *window);

    // Stage 2 for every window that has not reached it yet.
    void makeControlsOfEveryWindow();

    // Whether the control's costly work still waits for it to be shown (stage 3).
    static bool waitsForFirstShow(const QWidget *control);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *mainWindow = nullptr;
    QList<TForm *> forms;
    bool controlsScheduled = false;
};
