// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QRect>

class QWidget;

// Names a control after its design name (so it can be found with findChild) and puts it
// at its designed place in its window's client area.
void placeControl(QWidget *control, const char *name, const QRect &geometry);
