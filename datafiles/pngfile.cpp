// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "pngfile.h"

#include "datafile.h"
#include "pngchunks.h"

#include <QFile>
#include <QImageReader>

namespace
{

const QByteArray PngSignature("\x89PNG\r\n\x1a\n", 8);

// The largest picture read, the same with every Qt: Qt's own default bound on a decoded
// picture was 128 MiB up to Qt 6.7 and is 256 MiB from Qt 6.8 on, so it is judged here, from
// the header, before the decoder is asked. Four bytes a point, eight with colours of 16 bits a
// channel, as the decoded picture takes them at most: 33 554 432 points, or 16 777 216.
constexpr qint64 MostPictureBytes = qint64(128) * 1024 * 1024;
// No side longer than libpng's own bound, which it keeps whatever the allocation.
constexpr quint32 MostPointsASide = 1000000;

bool isTooLarge(const PngHeader &header)
{
    const qint64 bytesPerPoint = header.bitDepth == 16 ? 8 : 4;
    return header.width > MostPointsASide || header.height > MostPointsASide ||
           qint64(header.width) * header.height * bytesPerPoint > MostPictureBytes;
}

} // namespace

QImage readPngFile(const QString &fileName)
{
    QFile file(fileName);
    // The size bound below limits what a picture may take, whatever the size of its file.
    DataFile data(file, QStringLiteral("Не удалось загрузить рисунок «%1»: %2"));
    data.openForReading();
    if (file.read(PngSignature.size()) != PngSignature)
        data.fail(QStringLiteral("в файле не рисунок PNG."));

    const QString damaged = QStringLiteral("рисунок повреждён или записан не полностью.");
    const std::optional<PngHeader> header = readPngHeader(file);
    if (!header)
        data.fail(damaged);
    if (isTooLarge(*header))
        data.fail(QStringLiteral("рисунок слишком велик (%1 × %2 точек).")
                      .arg(header->width)
                      .arg(header->height));
    if (!readPngChunksToEnd(file))
        data.fail(damaged);

    file.seek(0);
    QImageReader reader(&file, "png");
    reader.setAutoDetectImageFormat(false);
    // A failed read gives a null image, never part of one.
    const QImage picture = reader.read();
    if (picture.isNull())
        data.fail(damaged);
    return picture;
}
