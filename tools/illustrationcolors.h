// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QColor>

// Colours shared by the parts of the main illustration.
namespace IllustrationColors
{

constexpr QColor Navy(22, 34, 84);
constexpr QColor DarkBlue(18, 44, 150);
constexpr QColor PanelBlue(214, 235, 251);
constexpr QColor LightBlue(160, 205, 245);
constexpr QColor LightOrange(255, 212, 158);
constexpr QColor OrangeOutline(222, 150, 70);
constexpr QColor ArrowBlue(40, 110, 225);
constexpr QColor Red(215, 30, 30);
constexpr QColor Yellow(255, 208, 0);

} // namespace IllustrationColors
