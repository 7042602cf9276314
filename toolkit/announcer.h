// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QWidget>

// A notification for screen readers, which speak it wherever the keyboard focus is; its name
// is "announcer". It is never shown: Qt tells screen readers of every notification that a
// window shows as it opens, and this one speaks only when it announces a message.
class TAnnouncer : public QWidget
{
    Q_OBJECT

public:
    explicit TAnnouncer(QWidget *parent);

    // The message becomes the notification's name and is spoken, the same one again too.
    void announce(const QString &message);
    QString message() const { return lastMessage; }

private:
    QString lastMessage;
};
