// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "fonts.h"

// Builds an Arial font sized in pixels, not points; every style but Regular is bold, BoldItalic
// also italic.
QFont arialFont(int pixelSize, FontStyle style)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setBold(style != FontStyle::Regular);
    font.setItalic(style == FontStyle::BoldItalic);
    return font;
}
