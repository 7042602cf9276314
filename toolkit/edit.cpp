// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "edit.h"

#include "accessibility.h"
#include "control.h"

TEdit::TEdit(QWidget *parent, const char *name, const QRect &geometry) : QLineEdit(parent)
{
    useToolkitAccessibility();
    placeControl(this, name, geometry);
}

void TEdit::reset()
{
    // Unlike clear(), which can be undone, setting the text drops the undo history.
    setText(QString());
}
