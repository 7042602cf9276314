// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

class QPainter;
class QRect;

// Three examples one above the other, each an object, an arrow and its binary code:
// a black-and-orange picture, the letters А, Б, В and the number 254.
void drawCodingExamples(QPainter &painter, const QRect &area);
