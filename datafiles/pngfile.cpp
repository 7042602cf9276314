// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "pngfile.h"

#include "datafile.h"

#include <QFile>
#include <QImageReader>

namespace
{

const QByteArray PngSignature("\x89PNG\r\n\x1a\n", 8);

} // namespace

QImage readPngFile(const QString &fileName)
{
    QFile file(fileName);
    // The decoder's allocation limit below bounds what a picture may take, whatever the size
    // of its file.
    DataFile data(file, QStringLiteral("Не удалось загрузить рисунок «%1»: %2"));
    data.openForReading();
    if (file.read(PngSignature.size()) != PngSignature)
        data.fail(QStringLiteral("в файле не рисунок PNG."));
    file.seek(0);

    QImageReader reader(&file, "png");
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    // The decoder refuses a picture whose points would take more than its allocation limit, at
    // four bytes a point, or eight for colours of 16 bits a channel; it would then only say
    // that the read failed.
    const int bitsPerPoint =
        qMax<int>(QImage::toPixelFormat(reader.imageFormat()).bitsPerPixel(), 32);
    const qint64 limitBytes = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    if (size.isValid() && qint64(size.width()) * size.height() * (bitsPerPoint / 8) > limitBytes)
        data.fail(QStringLiteral("рисунок слишком велик (%1 × %2 точек).")
                      .arg(size.width())
                      .arg(size.height()));

    // A failed read gives a null image, never part of one.
    const QImage picture = reader.read();
    if (picture.isNull())
        data.fail(QStringLiteral("рисунок повреждён или записан не полностью."));
    return picture;
}
