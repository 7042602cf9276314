// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QString>

#include <stdexcept>

// A failure with a message a teacher can act on, raised while an event handler runs (by a
// reader of a data file, for one). The handler's guard catches it and shows the message in
// the error box.
class Failure : public std::runtime_error
{
public:
    explicit Failure(const QString &message);

    QString message() const { return text; }

private:
    QString text;
};
