// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "pixelpicture.h"

#include <QtEndian>

namespace
{

constexpr qsizetype HeaderSize = 8;
constexpr qsizetype BytesPerPixel = 4;
constexpr QImage::Format PixelFormat = QImage::Format_ARGB32_Premultiplied;
// Qt keeps such a pixel as a number in the machine's own byte order.
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "pictures ready to show are little-endian");

} // namespace

QByteArray pixelPictureBytes(const QImage &picture)
{
    const QImage pixels = picture.convertToFormat(PixelFormat);
    QByteArray bytes(HeaderSize, Qt::Uninitialized);
    qToLittleEndian<quint32>(pixels.width(), bytes.data());
    qToLittleEndian<quint32>(pixels.height(), bytes.data() + 4);
    for (int y = 0; y < pixels.height(); ++y)
        bytes.append(reinterpret_cast<const char *>(pixels.constScanLine(y)),
                     pixels.width() * BytesPerPixel);
    return bytes;
}

QImage pixelPictureFromBytes(const char *bytes, qsizetype size)
{
    if (size < HeaderSize)
        return {};
    const quint32 width = qFromLittleEndian<quint32>(bytes);
    const quint32 height = qFromLittleEndian<quint32>(bytes + 4);
    // Each side is checked before the product, which then cannot overflow.
    constexpr quint32 LargestSide = 1 << 14;
    if (width == 0 || height == 0 || width > LargestSide || height > LargestSide ||
        size - HeaderSize != qsizetype(width) * qsizetype(height) * BytesPerPixel)
        return {};
    return QImage(reinterpret_cast<const uchar *>(bytes + HeaderSize), int(width), int(height),
                  qsizetype(width) * BytesPerPixel, PixelFormat);
}
