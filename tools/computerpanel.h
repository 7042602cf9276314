// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

class QPainter;
class QRect;

// A light-orange panel: a glowing disc full of binary digits, and a red arrow that carries
// them down into a desktop computer.
void drawComputerPanel(QPainter &painter, const QRect &area);
