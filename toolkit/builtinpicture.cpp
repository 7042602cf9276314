// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "builtinpicture.h"

#include "pixelpicture.h"

#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QResource>

QImage decodeBuiltinPicture(const QString &resource)
{
    const QString format = QFileInfo(resource).suffix();
    if (format == u"pixels") {
        // Built in uncompressed, the picture is shown from the program's own memory.
        const QResource stored(resource);
        if (stored.compressionAlgorithm() != QResource::NoCompression)
            return {};
        return pixelPictureFromBytes(reinterpret_cast<const char *>(stored.data()), stored.size());
    }
    // Left to guess the format, Qt would load every image plugin it has to ask each whether
    // it reads the picture.
    QImageReader reader(resource, format.toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QImage builtinPicture(const QString &resource)
{
    static QHash<QString, QImage> decoded;
    auto known = decoded.constFind(resource);
    if (known == decoded.constEnd())
        known = decoded.insert(resource, decodeBuiltinPicture(resource));
    return *known;
}

QImage builtinPictureStretched(const QString &resource, const QString &boxSizedCopy,
                               const QSize &size)
{
    if (!boxSizedCopy.isEmpty()) {
        const QImage copy = builtinPicture(boxSizedCopy);
        if (copy.size() == size)
            return copy;
    }
    return builtinPicture(resource).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
