// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "picturefile.h"

#include "pixelpicture.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>

namespace
{

// Encodes a picture in memory, taking the format from the file name's suffix alone.
constexpr int JpegQuality = 92;

} // namespace

QByteArray pictureFileBytes(const QImage &picture, const QString &fileName)
{
    // The comparisons are case-sensitive and see only what follows the last dot, so "a.JPG" is
    // encoded as PNG.
    const QString suffix = QFileInfo(fileName).suffix();
    if (suffix == u"pixels")
        return pixelPictureBytes(picture);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, suffix == u"jpg" ? "jpeg" : "png");
    if (suffix == u"jpg")
        writer.setQuality(JpegQuality);
    if (!writer.write(picture))
        return {};
    return bytes;
}
