#include "builtinpicture.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

QImage builtinPicture(const QString &resource)
{
    static QHash<QString, QImage> decoded;
    auto known = decoded.constFind(resource);
    if (known == decoded.constEnd())
        known = decoded.insert(resource, QImage(resource));
    return *known;
}

QImage builtinPictureStretched(const QString &resource, const QSize &size)
{
    const QFileInfo picture(resource);
    const QString copy = QStringLiteral("%1/%2-%3x%4.%5")
                             .arg(picture.path(), picture.completeBaseName())
                             .arg(size.width())
                             .arg(size.height())
                             .arg(picture.suffix());
    if (QFile::exists(copy))
        return builtinPicture(copy);
    return builtinPicture(resource).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
