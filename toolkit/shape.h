// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include "guard.h"

#include <QColor>
#include <QWidget>

// A rectangle with a one-pixel black outline and a fill colour (white unless set). Every
// mouse press on it, any button, raises its mouse-down handler; a double click is two. With
// the keyboard focus it shows a focus frame inside its outline, and Space presses it too.
class TShape : public QWidget
{
    Q_OBJECT

public:
    TShape(QWidget *parent, const char *name, const QRect &geometry);

    void setBrushColor(const QColor &color);
    QColor brushColor() const { return fill; }
    // Filled with any colour but the default white; screen readers hear it as checked.
    bool isPainted() const;

    template <class Form> void setOnMouseDown(Form *form, void (Form::*handler)())
    {
        onMouseDown = guarded(form, handler);
    }

    // What a mouse press does: raises the mouse-down handler.
    void press();

    // Something lies over the shape and hides it: screen readers are told it is not showing.
    void setCovered(bool covered);
    bool isCovered() const { return covered; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QColor fill;
    bool covered = false;
    std::function<void()> onMouseDown;
};
