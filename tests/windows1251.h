// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QByteArray>
#include <QString>

// The text in Windows-1251, the code page of Russian Windows, from the platform's own
// converter (ICU on Linux, Windows itself there): an oracle independent of the trainer's code.
// Characters the code page lacks are left out.
QByteArray toWindows1251(const QString &text);
