// The code-row reader on any bytes: either eight rows, each of at least eight characters and
// each exactly one line of the file in order, from a file within the size bound, or a Failure
// naming the file; never anything else, and the file is closed afterwards.

#include "coderows.h"
#include "failure.h"
#include "fuzzfile.h"

#include <QFile>

namespace
{

const QString FileName = QStringLiteral("1.txt");
// The most the reader takes from a file: eight short rows need under a hundred bytes.
constexpr size_t MaxFileBytes = 4096;

bool isLineBreak(char byte)
{
    return byte == '\n' || byte == '\r';
}

// Whether the rows are the file's lines in order, each followed by LF, CR or CRLF, with at
// most one line break after the last and nothing else in the file.
bool rowsAreTheLines(const CodeRows &rows, const QByteArray &content)
{
    qsizetype at = 0;
    for (const QString &row : rows) {
        const QByteArray bytes = row.toLatin1();
        if (QString::fromLatin1(bytes) != row || content.mid(at, bytes.size()) != bytes)
            return false;
        at += bytes.size();
        if (at == content.size())
            return &row == &rows.back();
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
        const CodeRows rows = readCodeRows(file);
        if (size > MaxFileBytes)
            brokenPromise("rows taken from a file over the size bound", size);
        for (const QString &row : rows) {
            if (row.size() < CodeRowLength)
                brokenPromise("a row shorter than eight characters", size);
        }
        if (!rowsAreTheLines(rows, content))
            brokenPromise("the rows are not the lines of the file", size);
    } catch (const Failure &failure) {
        if (!failure.message().contains(QStringLiteral("«1.txt»")))
            brokenPromise("an error that does not name the file", size);
    }
    if (file.isOpen())
        brokenPromise("the file is left open", size);
    return 0;
}
