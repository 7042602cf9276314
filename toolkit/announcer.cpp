// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "announcer.h"

#include "accessibility.h"
#include "spokentext.h"

#include <QAccessible>

TAnnouncer::TAnnouncer(QWidget *parent) : QWidget(parent)
{
    useToolkitAccessibility();
    setObjectName(QStringLiteral("announcer"));
    hide();
}

void TAnnouncer::announce(const QString &message)
{
    lastMessage = message;
    // Screen readers keep the names they have read: AT-SPI's client library caches them until
    // a name change is reported, and Orca 48 would announce the message before this one.
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0) && !defined(Q_OS_WIN)
    // Qt 6.8's AT-SPI bridge passes an announcement on as one, which Orca 48 speaks as the
    // message alone, without the word "notification" that it says before a notification shown.
    QAccessibleAnnouncementEvent announcement(this, spokenForm(message));
    QAccessible::updateAccessibility(&announcement);
#else
    // Qt's AT-SPI bridge passes this on as the notification's "showing" state change, which
    // Orca reads out whatever has the focus.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
#endif
#ifdef Q_OS_WIN
    // Qt's UI Automation bridge ignores that event, but raises a UI Automation notification,
    // which NVDA and Narrator read out, for a value change that carries a text.
    QAccessibleValueChangeEvent valueChanged(this, spokenForm(message));
    QAccessible::updateAccessibility(&valueChanged);
#endif
}
