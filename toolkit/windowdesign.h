// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QRect>
#include <QString>

class QWidget;

// Gives a top-level window its designed caption, place and inner size (clientArea is in
// screen pixels), the tooltip-coloured background and the window font, Arial 16 px.
void applyWindowDesign(QWidget *window, const QString &caption, const QRect &clientArea);

// Shows a top-level window at its designed place and inner size. Qt for WebAssembly shows every
// top-level window but a dialog full screen (its platform asks Qt to), which in the browser
// would stretch each window over the whole page and cover the windows below it.
void showAsDesigned(QWidget *window);
