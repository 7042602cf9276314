// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QString>

// Writes the text and a line break to the standard output: to a Windows console in its own
// characters, so that Russian shows whatever its code page; elsewhere, and into a file or a
// pipe, as UTF-8.
void writeLine(const QString &text);

// When the program has a console window of its own, as when a teacher starts it from the Start
// menu, the window would close with the program's end before the report could be read: then
// it asks for Enter first. In a console the teacher opened, and on Linux, it returns at once.
void keepOwnConsoleOpen();
