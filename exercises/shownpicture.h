// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QColor>
#include <QImage>

// The picture as an image box shows it, opaque: painted over the background that its
// transparent and half-transparent parts let through. A part erased to transparency shows the
// background, whatever colour its pixels keep under the transparency.
QImage shownOver(const QImage &picture, const QColor &background);
