// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include "label.h"

class TAnnouncer;

// A fixed-size label whose messages screen readers speak the moment they appear, wherever the
// keyboard focus is: every caption that is not empty is announced, the same one again too.
class TLiveLabel : public TLabel
{
    Q_OBJECT

public:
    TLiveLabel(QWidget *parent, const char *name, const QRect &box);

    void setCaption(const QString &caption) override;

private:
    TAnnouncer *announcer;
};
