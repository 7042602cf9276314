// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

class QPainter;
class QRect;

// Four light bulbs, lit, unlit, lit, lit, with the binary digits 1 0 1 1 beneath them.
void drawLightBulbs(QPainter &painter, const QRect &area);
