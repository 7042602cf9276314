// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "failure.h"

Failure::Failure(const QString &message) : std::runtime_error(message.toStdString()), text(message)
{
}
