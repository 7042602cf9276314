#include "builtinpicture.h"

#include "pixelpicture.h"

#include <QFile>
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

QImage builtinPictureStretched(const QString &resource, const QSize &size)
{
    const QFileInfo picture(resource);
    const QString copy = QStringLiteral("%1/%2-%3x%4.pixels")
                             .arg(picture.path(), picture.completeBaseName())
                             .arg(size.width())
                             .arg(size.height());
    if (QFile::exists(copy))
        return builtinPicture(copy);
    return builtinPicture(resource).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
