// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "shownpicture.h"

#include <QPainter>

// Filling the opaque RGB32 canvas first matters, because drawImage then blends the picture's
// transparent pixels into that colour.
QImage shownOver(const QImage &picture, const QColor &background)
{
    QImage shown(picture.size(), QImage::Format_RGB32);
    shown.fill(background);
    QPainter(&shown).drawImage(0, 0, picture);
    return shown;
}
