// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "pngchunks.h"

#include <QByteArray>
#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <array>

namespace
{

constexpr quint32 MostChunkLength = 0x7fffffffu;
constexpr qint64 HeaderLength = 13;
// The image data is checked a block at a time, never held whole.
constexpr qint64 BlockBytes = 64 * 1024;

// The CRC-32 of PNG chunks (ISO 3309), a byte at a time from a table.
constexpr std::array<quint32, 256> CrcTable = [] {
    std::array<quint32, 256> table{};
    for (quint32 byte = 0; byte < 256; ++byte) {
        quint32 crc = byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1u) ? 0xedb88320u ^ (crc >> 1) : crc >> 1;
        table[byte] = crc;
    }
    return table;
}();

class Crc32
{
public:
    void add(const QByteArray &bytes)
    {
        for (const char byte : bytes)
            state = CrcTable[(state ^ quint8(byte)) & 0xffu] ^ (state >> 8);
    }
    quint32 value() const { return ~state; }

private:
    quint32 state = 0xffffffffu;
};

bool isChunkType(const QByteArray &type)
{
    return std::all_of(type.begin(), type.end(), [](char letter) {
        return (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
    });
}

struct Chunk {
    QByteArray type;
    // Kept only for a chunk no longer than the reader asked to keep.
    QByteArray data;
};

// Reads the chunk at the file's position with its checksum. Gives nothing when it is cut off,
// its length or type is not one PNG allows, or its checksum is wrong.
std::optional<Chunk> readChunk(QIODevice &file, qint64 keptBytes)
{
    const QByteArray lengthAndType = file.read(8);
    if (lengthAndType.size() < 8)
        return std::nullopt;
    const quint32 length = qFromBigEndian<quint32>(lengthAndType.constData());
    Chunk chunk{lengthAndType.mid(4), {}};
    if (length > MostChunkLength || !isChunkType(chunk.type))
        return std::nullopt;

    Crc32 crc;
    crc.add(chunk.type);
    for (qint64 left = length; left > 0;) {
        const QByteArray block = file.read(qMin(left, BlockBytes));
        if (block.isEmpty())
            return std::nullopt;
        crc.add(block);
        if (length <= keptBytes)
            chunk.data += block;
        left -= block.size();
    }

    const QByteArray checksum = file.read(4);
    // An end marker whose checksum is missing altogether, at the very end of the file, ends a
    // picture every pixel of which is there and has passed its checks: image viewers show it,
    // and so do we.
    if (checksum.isEmpty() && chunk.type == "IEND" && length == 0)
        return chunk;
    if (checksum.size() < 4 || qFromBigEndian<quint32>(checksum.constData()) != crc.value())
        return std::nullopt;
    return chunk;
}

} // namespace

std::optional<PngHeader> readPngHeader(QIODevice &file)
{
    const std::optional<Chunk> chunk = readChunk(file, HeaderLength);
    if (!chunk || chunk->type != "IHDR" || chunk->data.size() != HeaderLength)
        return std::nullopt;
    const char *data = chunk->data.constData();
    PngHeader header;
    header.width = qFromBigEndian<quint32>(data);
    header.height = qFromBigEndian<quint32>(data + 4);
    header.bitDepth = quint8(data[8]);
    if (header.width == 0 || header.height == 0)
        return std::nullopt;
    return header;
}

bool readPngChunksToEnd(QIODevice &file)
{
    for (;;) {
        const std::optional<Chunk> chunk = readChunk(file, 0);
        if (!chunk)
            return false;
        if (chunk->type == "IEND")
            return true;
    }
}
