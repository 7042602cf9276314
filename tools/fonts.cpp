// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "fonts.h"

namespace
{

QFont pixelFont(const QString &family, int pixelSize, QFont::Weight weight)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

} // namespace

QFont sansFont(int pixelSize, QFont::Weight weight)
{
    return pixelFont(QStringLiteral("Arial"), pixelSize, weight);
}

QFont serifFont(int pixelSize, QFont::Weight weight)
{
    return pixelFont(QStringLiteral("Times New Roman"), pixelSize, weight);
}
