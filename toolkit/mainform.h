// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QRect>

// The main window: a menu bar over a client area that holds the controls at their
// designed places. The designed size includes the menu bar.
class TMainForm : public QMainWindow
{
    Q_OBJECT

public:
    TMainForm(const QString &caption, const QRect &windowArea);
    ~TMainForm() override;

    // The parent of the window's controls: positions are relative to it.
    QWidget *client() const { return centralWidget(); }

    // The control that had the keyboard focus before the menu bar took it to choose a command
    // from the keyboard: the focus goes back there once the command is done.
    QWidget *controlBeforeMenu() const { return beforeMenu; }

private:
    QPointer<QWidget> beforeMenu;
    // Tied to the application, which outlives the window: cut before the window's controls
    // and layout are torn down, each of which can move the focus as it goes.
    QMetaObject::Connection focusWatch;
};
