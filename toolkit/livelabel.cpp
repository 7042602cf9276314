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
    TLabel::setCaption(caption);
    if (!caption.isEmpty())
        announcer->announce(caption);
}
