// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
// The code-row reader on any bytes: either eight rows, each of at least eight characters and
// each exactly one line of the file in order, with a text that is the row itself where the
// line is plain ASCII, from a file within the size bound, or a Failure naming the file; never
// anything else, and the file is closed afterwards.

#include "coderows.h"
#include "failure.h"
#include "fuzzfile.h"

#include <QFile>

#include <algorithm>

namespace
{

const QString FileName = QStringLiteral("1.txt");

bool isLineBreak(char byte)
{
    return byte == '\n' || byte == '\r';
}

// Whether the rows are the file's lines in order, each followed by LF, CR or CRLF, with at
// most one line break after the last and nothing else in the file.
bool rowsAreTheLines(const CodeRowLines &lines, const QByteArray &content)
{
    qsizetype at = 0;
    for (const CodeRowLine &line : lines) {
        const QString &row = line.row;
        const QByteArray bytes = row.toLatin1();
        if (QString::fromLatin1(bytes) != row || content.mid(at, bytes.size()) != bytes)
            return false;
        at += bytes.size();
        if (at == content.size())
            return &line == &lines.back();
        if (!isLineBreak(content.at(at)))
            return false;
        at += content.mid(at, 2) == "\r\n" ? 2 : 1;
    }
    return at == content.size();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    enterScratchFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    writeInput(FileName, data, size);
    const QByteArray content(reinterpret_cast<const char *>(data), qsizetype(size));
    QFile file(FileName);
    try {
        const CodeRowLines lines = readCodeRows(file);
        if (qint64(size) > CodeRowFileMaxBytes)
            brokenPromise("rows taken from a file over the size bound", size);
        for (const CodeRowLine &line : lines) {
            if (line.row.size() < CodeRowLength)
                brokenPromise("a row shorter than eight characters", size);
            const QString code = line.row.left(CodeRowLength);
            if (code.count(u'0') + code.count(u'1') != CodeRowLength)
                brokenPromise("a code with a character other than 0 and 1", size);
            const bool ascii = std::all_of(line.row.cbegin(), line.row.cend(), [](QChar character) {
                return character.unicode() < 0x80;
            });
            if (ascii && line.text != line.row)
                brokenPromise("a plain ASCII line shown otherwise than it is", size);
        }
        if (!rowsAreTheLines(lines, content))
            brokenPromise("the rows are not the lines of the file", size);
    } catch (const Failure &failure) {
        if (!failure.message().contains(QStringLiteral("«1.txt»")))
            brokenPromise("an error that does not name the file", size);
    }
    if (file.isOpen())
        brokenPromise("the file is left open", size);
    return 0;
}
