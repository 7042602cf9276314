// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QFont>

// Fonts of the pictures, sized in pixels so that text keeps its size whatever the screen.
// "Arial" and "Times New Roman" resolve to metric-compatible substitutes where they are missing.
QFont sansFont(int pixelSize, QFont::Weight weight = QFont::Normal);
QFont serifFont(int pixelSize, QFont::Weight weight = QFont::Normal);
