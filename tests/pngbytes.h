// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

// A chunk of a PNG file, found by walking the file from chunk to chunk: where its length field
// starts, the length of its data and its four-letter type.
struct PngChunk {
    qsizetype start = 0;
    quint32 length = 0;
    QByteArray type;

    qsizetype dataStart() const { return start + 8; }
    qsizetype checksumStart() const { return dataStart() + length; }
    qsizetype end() const { return checksumStart() + 4; }
};

// The chunks of a whole PNG file in order.
QList<PngChunk> pngChunks(const QByteArray &png);

// The first and the last chunk of that type; a default chunk when there is none.
PngChunk firstChunk(const QByteArray &png, const char *type);
PngChunk lastChunk(const QByteArray &png, const char *type);

QByteArray withFlippedByte(QByteArray bytes, qsizetype offset);

// The header declares that size, under a checksum that matches it.
QByteArray withDeclaredSize(QByteArray png, quint32 width, quint32 height);

// The picture as the bytes of a PNG file; the test stops if it cannot be written.
QByteArray pngOf(const QImage &picture);
