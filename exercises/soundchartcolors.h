// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QColor>

// Colours of the sound charts. Each marks one kind of thing and nothing else, so that a
// program reading a discretized chart back finds the level lines, the slice lines and the
// marked points by their colour.
namespace SoundChartColors
{
inline const QColor Wave{237, 28, 36};
inline const QColor MarkedPoint{0, 90, 200};
inline const QColor LevelLine{176, 196, 230};
inline const QColor SliceLine{150, 150, 150};
} // namespace SoundChartColors
