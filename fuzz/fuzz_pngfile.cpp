// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
// The picture reader on any bytes: a read that fails names the file; a read that succeeds gives
// a whole, non-empty picture, the same one that Qt's PNG decoder makes of the bytes on its own;
// and a picture that decoder reads within the size limit, whose chunks are whole with their
// checksums right up to the end marker, is not refused. A failed read returns
// nothing, so an image box that loads the file keeps its picture then (tst_toolkit checks that).

#include "failure.h"
#include "fuzzfile.h"
#include "pngfile.h"

#include <QBuffer>
#include <QImageReader>

#include <cstring>

#include <zlib.h>

namespace
{

const QString FileName = QStringLiteral("13.png");

// What Qt's PNG decoder makes of the bytes without our checks: a null image when it fails.
QImage decodedAlone(const QByteArray &content)
{
    QBuffer buffer;
    buffer.setData(content);
    QImageReader reader(&buffer, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

quint32 bigEndianAt(const uint8_t *bytes)
{
    return quint32(bytes[0]) << 24 | quint32(bytes[1]) << 16 | quint32(bytes[2]) << 8 | bytes[3];
}

void putBigEndianAt(uint8_t *bytes, quint32 value)
{
    for (int index = 0; index < 4; ++index)
        bytes[index] = uint8_t(value >> (24 - 8 * index));
}

// Puts right the checksum of every whole chunk after the signature.
void repairChecksums(uint8_t *data, size_t size)
{
    size_t at = 8;
    while (at + 12 <= size) {
        const quint32 length = bigEndianAt(data + at);
        if (length > size - at - 12)
            return;
        putBigEndianAt(data + at + 8 + length, quint32(crc32(0, data + at + 4, 4 + length)));
        at += 12 + length;
    }
}

// Whether every chunk up to the end marker is whole, with its checksum right: decoders differ in
// what they forgive there, and the reader forgives none of it.
bool chunksWhole(const uint8_t *data, size_t size)
{
    size_t at = 8;
    while (at + 12 <= size) {
        const quint32 length = bigEndianAt(data + at);
        if (length > size - at - 12 ||
            bigEndianAt(data + at + 8 + length) != quint32(crc32(0, data + at + 4, 4 + length)))
            return false;
        if (std::memcmp(data + at + 4, "IEND", 4) == 0)
            return true;
        at += 12 + length;
    }
    return false;
}

} // namespace

extern "C" size_t LLVMFuzzerMutate(uint8_t *data, size_t size, size_t maxSize);

// Most mutations would only break a chunk's checksum, which the decoder refuses at once. Three
// mutations in four get their checksums put right, so that the damage reaches the decoding.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t *data, size_t size, size_t maxSize,
                                          unsigned int seed)
{
    size = LLVMFuzzerMutate(data, size, maxSize);
    if (seed % 4 != 0)
        repairChecksums(data, size);
    return size;
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The decoder warns about every damaged input; the properties below are what counts.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    enterScratchFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    writeInput(FileName, data, size);
    const QByteArray content(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        const QImage shown = readPngFile(FileName);
        if (shown.isNull() || shown.width() <= 0 || shown.height() <= 0)
            brokenPromise("a successful read gives no picture", size);
        if (!content.startsWith("\x89PNG\r\n\x1a\n"))
            brokenPromise("bytes without the PNG signature were read as a picture", size);
        if (shown != decodedAlone(content))
            brokenPromise("the picture read is not the one the bytes hold", size);
    } catch (const Failure &failure) {
        if (!failure.message().contains(QStringLiteral("«13.png»")))
            brokenPromise("an error that does not name the file", size);
        if (!failure.message().contains(QStringLiteral("слишком велик")) &&
            chunksWhole(data, size) && !decodedAlone(content).isNull())
            brokenPromise("a picture the decoder reads was refused", size);
    }
    return 0;
}
