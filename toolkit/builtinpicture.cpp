#include "builtinpicture.h"

#include <QHash>

QImage builtinPicture(const QString &resource)
{
    static QHash<QString, QImage> decoded;
    auto known = decoded.constFind(resource);
    if (known == decoded.constEnd())
        known = decoded.insert(resource, QImage(resource));
    return *known;
}
