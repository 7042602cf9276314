/*
 * Loads a PNG file through a chain of checks that goes from the path to the opening, the
 * signature, the size it declares and at last the decoding. Each check that fails throws a Failure
 * with the file's name and its own reason, so a caller gets a decoded picture or an exception, not
 * a null image.
 */
#include "pngfile.h"

#include "failure.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace
{

const QByteArray pngSignature("\x89PNG\r\n\x1a\n", 8);

[[noreturn]] void fail(const QString &fileName, const QString &what)
{
    throw Failure(QStringLiteral("Не удалось загрузить рисунок «%1»: %2").arg(fileName, what));
}

} // namespace

QImage readPngFile(const QString &fileName)
{
    const QFileInfo info(fileName);
    if (!info.exists())
        fail(fileName, QStringLiteral("файл не найден."));
    // Opening a FIFO or a device would block or never end: only regular files are read.
    if (!info.isFile())
        fail(fileName, QStringLiteral("это не файл, а папка или устройство."));

    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        fail(fileName, QStringLiteral("файл не открывается для чтения."));
    if (file.read(pngSignature.size()) != pngSignature)
        fail(fileName, QStringLiteral("в файле не рисунок PNG."));
    // The signature check has consumed eight bytes, and the reader needs them again.
    file.seek(0);

    QImageReader reader(&file, "png");
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    const qint64 limitBytes = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    // Counted in 64 bits: 40000 × 40000 × 4 is 6400000000, more than an int holds.
    if (size.isValid() && qint64(size.width()) * size.height() * 4 > limitBytes)
        fail(fileName, QStringLiteral("рисунок слишком велик (%1 × %2 точек).")
                           .arg(size.width())
                           .arg(size.height()));

    // A failed read gives a null image, never part of one.
    const QImage picture = reader.read();
    if (picture.isNull())
        fail(fileName, QStringLiteral("рисунок повреждён или записан не полностью."));
    return picture;
}
