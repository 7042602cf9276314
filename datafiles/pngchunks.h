// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QtGlobal>

#include <optional>

class QIODevice;

// The size and colour depth of a picture as the header chunk of its PNG file declares them.
struct PngHeader {
    quint32 width = 0;
    quint32 height = 0;
    // Bits a colour channel (or a palette index): 1, 2, 4, 8 or 16.
    int bitDepth = 0;
};

// The chunks of a PNG file, walked before it is decoded, so that what counts as damaged does
// not depend on the decoder of the Qt at hand: one decoder forgives a wrong checksum that
// another refuses. Both read on from where the file stands.

// Reads the header chunk that follows the signature. Gives nothing when that chunk is cut
// off, is not a header, has a wrong checksum or declares a side of no points.
std::optional<PngHeader> readPngHeader(QIODevice &file);

// Reads the chunks after the header up to the end marker, checking each one's checksum.
// Gives false when a chunk is cut off, has a wrong checksum, a length or type that PNG does not
// allow, or when the file ends before the end marker. What follows the end marker is not read.
bool readPngChunksToEnd(QIODevice &file);
