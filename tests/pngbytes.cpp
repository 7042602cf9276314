// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "pngbytes.h"

#include <QBuffer>

#include <QtEndian>

namespace
{

// Walks a PNG file held in memory from chunk to chunk and makes altered copies of it. firstChunk
// and lastChunk search the list that pngChunks builds. withDeclaredSize finds the header that way,
// overwrites its size and renews its checksum with pngCrc, so that a reader meets the false size
// and not a checksum error.
constexpr qsizetype SignatureLength = 8;

quint32 pngCrc(const char *bytes, qsizetype length)
{
    quint32 crc = 0xffffffffu;
    for (qsizetype i = 0; i < length; ++i) {
        crc ^= quint8(bytes[i]);
        // The mask is all ones when the lowest bit is set and zero otherwise, so the polynomial is
        // applied just for a set bit.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

} // namespace

QList<PngChunk> pngChunks(const QByteArray &png)
{
    QList<PngChunk> chunks;
    qsizetype at = SignatureLength;
    while (at + 8 <= png.size()) {
        PngChunk chunk;
        chunk.start = at;
        chunk.length = qFromBigEndian<quint32>(png.constData() + at);
        chunk.type = png.mid(at + 4, 4);
        chunks.append(chunk);
        // A chunk at 8 with 13 bytes of data ends at 33: length 4, type 4, data 13, checksum 4.
        at = chunk.end();
    }
    return chunks;
}

PngChunk firstChunk(const QByteArray &png, const char *type)
{
    for (const PngChunk &chunk : pngChunks(png)) {
        if (chunk.type == type)
            return chunk;
    }
    return {};
}

PngChunk lastChunk(const QByteArray &png, const char *type)
{
    PngChunk last;
    for (const PngChunk &chunk : pngChunks(png)) {
        if (chunk.type == type)
            last = chunk;
    }
    return last;
}

QByteArray withFlippedByte(QByteArray bytes, qsizetype offset)
{
    bytes[offset] = char(bytes[offset] ^ 0x5a);
    return bytes;
}

QByteArray withDeclaredSize(QByteArray png, quint32 width, quint32 height)
{
    const PngChunk header = firstChunk(png, "IHDR");
    qToBigEndian<quint32>(width, png.data() + header.dataStart());
    qToBigEndian<quint32>(height, png.data() + header.dataStart() + 4);
    // The checksum covers the type and the data but not the length field, and is taken after both
    // sizes are written.
    qToBigEndian<quint32>(pngCrc(png.constData() + header.start + 4, 4 + header.length),
                          png.data() + header.checksumStart());
    return png;
}

QByteArray pngOf(const QImage &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A test must not go on with a file that was never written.
    if (!picture.save(&buffer, "png"))
        qFatal("pngOf: the picture of %dx%d could not be written as PNG", picture.width(),
               picture.height());
    return bytes;
}
