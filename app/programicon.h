// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QIcon>

// The program's window icon; the window manager picks the size it needs for title bars, the
// taskbar and the window switcher.
QIcon programIcon();
