// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QLineEdit>

// A single-line edit that starts empty; its text is read as typed.
class TEdit : public QLineEdit
{
    Q_OBJECT

public:
    TEdit(QWidget *parent, const char *name, const QRect &geometry);

    // Empties the field and forgets what it held: Undo cannot bring back an earlier answer.
    void reset();
};
