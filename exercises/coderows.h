#pragma once

#include <QString>

#include <array>

class QFile;

// A black-and-white picture of 8 x 8 cells is written as eight code rows, row 1 first; the
// j-th character of a row belongs to column j.
constexpr int CodeRowCount = 8;
constexpr int CodeRowLength = 8;
using CodeRows = std::array<QString, CodeRowCount>;

// Reads the code rows of a picture from the plain text file that `file` names, one row per
// line. Lines end at LF, CR or CRLF; a line break after the last row makes no further row; a
// line is taken whole, without trimming, and every byte of it is one character.
//
// The file must hold exactly eight rows of at least eight characters. A file of another shape,
// and a file that cannot be read, raise a Failure that names the file and says what is wrong;
// nothing is returned then. Only a regular file is opened (a FIFO would block), only a few
// kilobytes of it are ever read, and it is closed again before the function returns.
CodeRows readCodeRows(QFile &file);
