// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "icofile.h"

#include <QBuffer>
#include <QDataStream>
#include <QImage>

namespace
{

constexpr quint16 iconResourceType = 1;
constexpr int HeaderSize = 6;
constexpr int DirectoryEntrySize = 16;
constexpr int LargestSize = 256; // written as 0 in the one byte a size has

QByteArray pngData(const QImage &image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

} // namespace

QByteArray icoFile(const QList<QImage> &images)
{
    QList<QByteArray> pngs;
    for (const QImage &image : images)
        pngs.append(pngData(image));

    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << iconResourceType << quint16(images.size());
    quint32 offset = HeaderSize + DirectoryEntrySize * images.size();
    for (int index = 0; index < images.size(); ++index) {
        const int size = images.at(index).width();
        const quint8 storedSize = size == LargestSize ? 0 : quint8(size);
        out << storedSize << storedSize << quint8(0) << quint8(0) // no palette, reserved
            << quint16(1) << quint16(32)                          // one plane, 32 bits a pixel
            << quint32(pngs.at(index).size()) << offset;
        offset += pngs.at(index).size();
    }
    for (const QByteArray &png : pngs)
        out.writeRawData(png.constData(), int(png.size()));
    return file;
}
