// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QByteArrayView>
#include <QString>

// Text in Windows-1251, the code page of Russian Windows, in which Notepad saves as "ANSI".
// Each byte is one character; 0x98, which the code page leaves unassigned, becomes U+0098,
// as Windows itself reads it.
QString fromWindows1251(QByteArrayView bytes);

// A line that a teacher wrote in Notepad as "UTF-8" or as "ANSI": read as UTF-8 when it is
// valid UTF-8, otherwise as Windows-1251.
QString fromUtf8OrWindows1251(QByteArrayView line);
