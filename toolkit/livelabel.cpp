// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "livelabel.h"

#include "announcer.h"

TLiveLabel::TLiveLabel(QWidget *parent, const char *name, const QRect &box)
    : TLabel(parent, name, box), announcer(new TAnnouncer(this))
{
}

void TLiveLabel::setCaption(const QString &caption)
{
    // Announced before the label changes, so that a screen reader has the message first.
    if (!caption.isEmpty())
        announcer->announce(caption);
    TLabel::setCaption(caption);
}
