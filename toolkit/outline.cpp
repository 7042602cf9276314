// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "outline.h"

#include <QPainter>

#include <cmath>

void alignOutlineWithEdge(QPainter &painter)
{
    const qreal scale = painter.deviceTransform().m11();
    // A scale of 1.25 rounds to 1 and the painter moves; 2 rounds to itself and it stays.
    if (scale != std::round(scale))
        painter.translate(0.5, 0.5);
}
