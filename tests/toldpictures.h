// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

// The words a screen reader is given for the pictures read at run time, as the tests expect
// them.

#include <QStringList>

// A cell picture as a screen reader tells it: "черная" for 1, "белая" for 0.
QStringList toldRows(const QStringList &rows);

// A sound chart as a screen reader tells it: the scale, then the level of each marked point.
QStringList toldChart(const QStringList &codes);

// A sound chart whose marked points cannot be read for certain.
extern const QStringList ChartUnreadable;
