// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "windowlifecycle.h"

#include "form.h"

#include <QEvent>
#include <QWidget>

void WindowLifecycle::add(QWidget *window)
{
    if (!mainWindow) {
        mainWindow = window;
        mainWindow->installEventFilter(this);
    }
    if (auto *form = qobject_cast<TForm *>(window))
        forms.append(form);
}

void WindowLifecycle::makeControlsOfEveryWindow()
{
    for (TForm *form : std::as_const(forms))
        form->makeControls();
}

bool WindowLifecycle::waitsForFirstShow(const QWidget *control)
{
    return !control->isVisible();
}

bool WindowLifecycle::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == mainWindow && event->type() == QEvent::Paint && !controlsScheduled) {
        // Queued, so that the first frame is on the screen before the other windows are made.
        controlsScheduled = true;
        QMetaObject::invokeMethod(
            this, [this] { makeControlsOfEveryWindow(); }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}
