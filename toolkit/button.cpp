// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "button.h"

#include "accessibility.h"
#include "control.h"

#include <QKeyEvent>

TButton::TButton(QWidget *parent, const char *name, const QRect &geometry, const QString &caption)
    : QPushButton(caption, parent)
{
    useToolkitAccessibility();
    placeControl(this, name, geometry);
    setAutoDefault(false);
    setDefault(false);
}

void TButton::keyPressEvent(QKeyEvent *event)
{
    // Qt presses a button on Enter only when it is a default button, which these never are.
    const int key = event->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) {
        QPushButton::keyPressEvent(event);
        return;
    }
    // A held key presses once, as Space does.
    if (!event->isAutoRepeat())
        click();
}
