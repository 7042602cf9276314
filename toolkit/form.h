// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QRect>
#include <QWidget>

class QEventLoop;

// A secondary window opened with ShowModal. Every opening shows it at its designed place and
// gives the keyboard focus to the first control of its tab order. Its activation handler
// runs exactly once per opening, after the window is shown and before any input; closing the
// window, with its close box or with Escape, only hides it, and it keeps everything its
// controls show. The control that had the keyboard focus before the opening has it again.
class TForm : public QWidget
{
    Q_OBJECT

public:
    // Sizeable: the usual frame and title-bar buttons. ToolWindow: a narrow title bar with
    // only a close button, and a size that cannot be changed.
    enum class BorderStyle { Sizeable, ToolWindow };

    TForm(const QString &caption, const QRect &clientArea,
          BorderStyle border = BorderStyle::Sizeable);

    // Shows the window modally, runs FormActivate, then waits until the window is closed.
    // A failure in FormActivate abandons the opening: the window is hidden before the
    // error is shown. The result means nothing and is kept for the callers' sake.
    int ShowModal();

    // The opening without the wait: shows the window modally and runs FormActivate.
    // Returns whether the window stays open.
    bool open();

    // Makes the window's controls if they are not made yet: stage 2 of windowlifecycle.h.
    void makeControls();

protected:
    // Makes the window's controls at their designed places.
    virtual void layOutControls() {}
    // Tells screen readers how the controls just made relate to each other: from the start,
    // since a screen reader may read a window's controls before it is first shown, and keep
    // what it read.
    virtual void relateControls() {}
    virtual void FormActivate() {}
    // The control becomes the last stop of the tab order, after the control now last.
    void setLastInTabOrder(QWidget *control);

    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void focusFirstControl();

    const QRect designedArea;
    QEventLoop *modalLoop = nullptr;
    bool controlsMade = false;
};
