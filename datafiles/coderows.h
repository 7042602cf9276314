// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QString>

#include <array>

class QFile;

// A black-and-white picture of 8 x 8 cells is written as eight code rows, row 1 first; the
// j-th character of a row belongs to column j.
constexpr int CodeRowCount = 8;
constexpr int CodeRowLength = 8;
using CodeRows = std::array<QString, CodeRowCount>;

// A line of a code-row file, taken whole, without trimming.
struct CodeRowLine {
    // Every byte of the line as one character, so that the j-th character is the j-th byte
    // whatever else the line holds: the code of the row is its first eight characters.
    QString row;
    // The line as the teacher wrote it, with any note after the code, for the pupil to read:
    // read as UTF-8 when it is valid UTF-8, otherwise as Windows-1251.
    QString text;
};
using CodeRowLines = std::array<CodeRowLine, CodeRowCount>;

// The most a code-row file may hold. Eight rows of eight digits take under a hundred bytes, but
// a teacher may write notes after the codes, in Russian two bytes a letter: the bound leaves
// them pages of room and still keeps whatever a file holds from filling the memory, since the
// file is read whole.
constexpr qint64 CodeRowFileMaxBytes = 64 * 1024;

// Reads the code rows of a picture from the plain text file that `file` names, one row per
// line. Lines end at LF, CR or CRLF; a line break after the last row makes no further row.
//
// The file must hold exactly eight rows of at least eight bytes, the first eight of each the
// digits 0 and 1; what follows them is the teacher's note. A file of another shape, and
// a file that cannot be read, raise a Failure that names the file and says what is wrong;
// nothing is returned then. Only a regular file is opened (a FIFO would block), a file over
// CodeRowFileMaxBytes is refused unread, and the file is closed again before the function
// returns.
CodeRowLines readCodeRows(QFile &file);
