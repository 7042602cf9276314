// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include "guard.h"

#include <QPushButton>

// A push button that is never a default button, so Enter in an edit presses nothing. A button
// that has the keyboard focus is pressed by Space and by Enter alike.
class TButton : public QPushButton
{
    Q_OBJECT

public:
    TButton(QWidget *parent, const char *name, const QRect &geometry, const QString &caption);

    // Runs the form's handler, inside the error guard, on every click.
    template <class Form> void setOnClick(Form *form, void (Form::*handler)())
    {
        connect(this, &QPushButton::clicked, form, guarded(form, handler));
    }

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
