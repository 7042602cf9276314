// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "coderows.h"

#include "datafile.h"
#include "textdecoding.h"

#include <QFile>
#include <QList>

namespace
{

// The marks Notepad puts before the text when it saves as "UTF-8" or "Unicode". Such a mark
// would become part of row 1 and the task could never be solved, so the file is refused.
const QByteArray ByteOrderMarks[] = {QByteArray("\xEF\xBB\xBF"), QByteArray("\xFF\xFE"),
                                     QByteArray("\xFE\xFF")};

QByteArray readWholeSmallFile(QFile &file, DataFile &data)
{
    const QString tooLarge =
        QStringLiteral("файл слишком большой (больше %1 байт), а в нём должно быть всего %2 "
                       "строк по %3 цифр 0 и 1.")
            .arg(CodeRowFileMaxBytes)
            .arg(CodeRowCount)
            .arg(CodeRowLength);
    data.openForReading(CodeRowFileMaxBytes, tooLarge);
    // One byte past the bound shows a file that has grown since its size was asked.
    const QByteArray content = file.read(CodeRowFileMaxBytes + 1);
    const bool readFailed = file.error() != QFileDevice::NoError;
    file.close();
    if (readFailed)
        data.fail(QStringLiteral("ошибка при чтении файла."));
    if (content.size() > CodeRowFileMaxBytes)
        data.fail(tooLarge);
    return content;
}

// Splits at LF, CR and CRLF; a break after the last line makes no further line.
QList<QByteArray> splitLines(const QByteArray &text)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char character = text.at(at);
        if (character != '\n' && character != '\r')
            continue;
        lines.append(text.mid(start, at - start));
        if (character == '\r' && at + 1 < text.size() && text.at(at + 1) == '\n')
            ++at;
        start = at + 1;
    }
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}

bool onlyEmptyLinesFrom(const QList<QByteArray> &lines, qsizetype first)
{
    for (qsizetype index = first; index < lines.size(); ++index) {
        if (!lines.at(index).isEmpty())
            return false;
    }
    return true;
}

} // namespace

CodeRowLines readCodeRows(QFile &file)
{
    DataFile data(file, QStringLiteral("Не удалось прочитать коды рисунка из файла «%1»: %2"));
    const QByteArray content = readWholeSmallFile(file, data);
    for (const QByteArray &mark : ByteOrderMarks) {
        if (content.startsWith(mark))
            data.fail(QStringLiteral("в начале файла стоит метка кодировки (BOM). Сохраните "
                                     "файл как обычный текст, без метки."));
    }
    const QList<QByteArray> lines = splitLines(content);
    if (lines.size() > CodeRowCount && onlyEmptyLinesFrom(lines, CodeRowCount))
        data.fail(QStringLiteral("после строки %1 есть пустые строки, а в файле должно быть "
                                 "ровно %1 строк из цифр 0 и 1. Удалите пустые строки в конце.")
                      .arg(CodeRowCount));
    if (lines.size() != CodeRowCount)
        data.fail(QStringLiteral("в файле должно быть ровно %1 строк из цифр 0 и 1, а их %2.")
                      .arg(CodeRowCount)
                      .arg(lines.size()));

    CodeRowLines rows;
    for (int row = 0; row < CodeRowCount; ++row) {
        const QByteArray &line = lines.at(row);
        if (line.size() < CodeRowLength)
            data.fail(QStringLiteral("строка %1 короче %2 знаков, а в каждой строке должно "
                                     "быть %2 цифр 0 и 1.")
                          .arg(row + 1)
                          .arg(CodeRowLength));
        // Latin-1 gives one character per byte, whatever the byte: a row keeps its length and
        // every digit stays at its column.
        rows[row] = {QString::fromLatin1(line), fromUtf8OrWindows1251(line)};
    }
    return rows;
}
