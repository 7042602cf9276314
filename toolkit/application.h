// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include "windowlifecycle.h"

#include <QList>
#include <QObject>

#include <functional>
#include <vector>

class QEventLoop;
class QWidget;

// The program's windows and its event loop. Windows are created hidden, in order; the
// first becomes the main window, whose closing ends the program. Each window goes through
// the lifecycle of windowlifecycle.h; they live until this object is destroyed, which
// destroys them in the reverse order of creation.
class TApplication : public QObject
{
    Q_OBJECT

public:
    TApplication();
    ~TApplication() override;

    template <class Form> void CreateForm(Form *&instance)
    {
        instance = new Form;
        adopt(instance, [&instance] {
            delete instance;
            instance = nullptr;
        });
    }

    QWidget *MainForm() const { return mainForm; }

    // Shows the main window and runs the event loop until the main window is closed.
    int Run();

    // Makes the controls of every window that has not made them yet, now. The program does
    // it once the main window has shown its first frame.
    void makeControlsOfEveryWindow() { lifecycle.makeControlsOfEveryWindow(); }

    // Ends the program: every modal loop and the main loop stop.
    void Terminate();
    bool Terminated() const { return terminated; }

    // Modal windows register their nested loop so that Terminate can end it.
    void enterModalLoop(QEventLoop *loop);
    void leaveModalLoop(QEventLoop *loop);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void adopt(QWidget *form, std::function<void()> destroy);

    QWidget *mainForm = nullptr;
    WindowLifecycle lifecycle;
    std::vector<std::function<void()>> destroyers;
    QList<QEventLoop *> modalLoops;
    bool running = false;
    bool terminated = false;
};

// The one application object of the program, while it exists.
extern TApplication *Application;
