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

// The character that begins `rest`, as the error box names it: a space or a tab in words,
// since in quotes it would not show; a control character by its code; any other character,
// a Russian letter written in UTF-8 or in Windows-1251 as well, as it is written.
QString nameOfCharacter(const QByteArray &rest)
{
    const char byte = rest.at(0);
    if (byte == ' ')
        return QStringLiteral("пробел");
    if (byte == '\t')
        return QStringLiteral("знак табуляции");
    if (uchar(byte) < 0x20 || byte == 0x7F)
        return QStringLiteral("знак с кодом %1").arg(uchar(byte));
    // Only the bytes that UTF-8 gives the character, so that a note further on in the other
    // encoding does not change how this one is read.
    const uchar lead = uchar(byte);
    const qsizetype utf8Bytes = (lead & 0xE0) == 0xC0   ? 2
                                : (lead & 0xF0) == 0xE0 ? 3
                                : (lead & 0xF8) == 0xF0 ? 4
                                                        : 1;
    const QString text = fromUtf8OrWindows1251(rest.left(utf8Bytes));
    const qsizetype length = text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1;
    return QStringLiteral("«%1»").arg(text.left(length));
}

// A code must be eight digits 0 and 1: with a space, a letter or another digit among them the
// picture could never be painted right, and the pupil would be stuck without a word. What
// follows the code is the teacher's note and stays free.
void failOnCharacterOtherThanADigit(const QByteArray &line, int row, const DataFile &data)
{
    for (int place = 0; place < CodeRowLength; ++place) {
        const char character = line.at(place);
        if (character == '0' || character == '1')
            continue;
        data.fail(QStringLiteral("в строке %1 на месте %2 стоит %3, а первые %4 знаков строки "
                                 "должны быть цифрами 0 и 1, без пробелов.")
                      .arg(row + 1)
                      .arg(place + 1)
                      .arg(nameOfCharacter(line.mid(place)))
                      .arg(CodeRowLength));
    }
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
        failOnCharacterOtherThanADigit(line, row, data);
        // Latin-1 gives one character per byte, whatever the byte: a row keeps its length and
        // every digit stays at its column.
        rows[row] = {QString::fromLatin1(line), fromUtf8OrWindows1251(line)};
    }
    return rows;
}
