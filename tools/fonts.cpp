// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "fonts.h"

#include <QByteArray>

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

void pinPictureFonts()
{
#ifdef Q_OS_LINUX
    qputenv("FONTCONFIG_FILE", QByteArrayLiteral(PICTURE_FONTS_DIR "/fonts.conf"));
#endif
}

QFont sansFont(int pixelSize, QFont::Weight weight)
{
    return pixelFont(QStringLiteral("Arial"), pixelSize, weight);
}

QFont serifFont(int pixelSize, QFont::Weight weight)
{
    return pixelFont(QStringLiteral("Times New Roman"), pixelSize, weight);
}
