// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QString>

// The program's name: the main window's title, and the large heading of the main and About
// windows.
inline const QString ProgramName = QStringLiteral("Битовичок");
