// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QByteArray>
#include <QImage>

// A picture stored ready to show, so that showing it needs neither a decoder nor an image
// plugin: its width and its height, then its rows from the top, each pixel as 0xAARRGGBB with
// the colours premultiplied by alpha; all of them 32-bit little-endian numbers. That is the
// layout Qt paints fastest, so the picture is shown as it lies in memory.
QByteArray pixelPictureBytes(const QImage &picture);

// The picture in those bytes, using them in place: they must outlive it. A null image when
// the bytes are not such a picture.
QImage pixelPictureFromBytes(const char *bytes, qsizetype size);
