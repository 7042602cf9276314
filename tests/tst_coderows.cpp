// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "coderows.h"
#include "failure.h"
#include "testsupport.h"
#include "windows1251.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <functional>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace Qt::StringLiterals;

namespace
{

// Checks that readCodeRows gives back the eight rows of a code file byte for byte, or else fails
// with a Russian message that names the trouble. The data functions build file contents as raw
// bytes, since line ends and encodings are part of what is tested. Each test writes such bytes
// into a temporary directory of its own and passes the name to read(), which turns a thrown
// Failure into a string, so that success and refusal are compared in the same way. No state passes
// from one test to another. The heart below is the valid picture from which many of the contents
// are made.
const QStringList Heart = {"00000000", "01100110", "11111111", "11111111",
                           "11111111", "01111110", "00111100", "00011000"};

// The most a code-row file may hold, notes and all.
constexpr qsizetype FileBound = 64 * 1024;

// The line end follows every row, the last one too: the heart with "\n" is 8 × 9 = 72 bytes, with
// "\r\n" 80. Cases that need an unfinished last line chop it off themselves.
QByteArray joined(const QStringList &rows, const char *lineEnd)
{
    QByteArray text;
    for (const QString &row : rows)
        text += row.toLatin1() + lineEnd;
    return text;
}

// The heart with a Russian note after the code of row 1, two bytes a letter in UTF-8, that
// makes the file that many bytes long.
QByteArray heartWithNoteOfFileSize(qsizetype fileBytes)
{
    // The size asked for must be at least these 72 bytes, as the note only fills up the
    // difference.
    const QByteArray rows = joined(Heart, "\n");
    const qsizetype noteBytes = fileBytes - rows.size();
    // A letter takes two bytes, so an odd remainder needs one space to come out exact. For 4100
    // bytes the note is 4028 bytes, 2014 letters and no space; for 65537 it is 65465 bytes, a
    // space and 32732 letters.
    const QByteArray note =
        (noteBytes % 2 ? " " : "") + QStringLiteral("я").toUtf8().repeated(noteBytes / 2);
    // The part taken from the eighth byte on begins with the line break of row 1, so the note ends
    // up inside that row.
    return Heart.first().toLatin1() + note + rows.mid(Heart.first().size());
}

// The rows the reader gives for that file: one character per byte.
QStringList rowsOf(const QByteArray &content)
{
    // Latin-1 maps each byte to one character, so a two-byte Russian letter counts as two here.
    QStringList rows;
    for (const QByteArray &line : content.split('\n'))
        rows << QString::fromLatin1(line);
    // Splitting after the final line break leaves an empty last piece, which is not a row. Content
    // without that break would lose a real row here.
    rows.removeLast();
    return rows;
}

// Reads the file and gives its rows and their texts, or the message of the failure.
struct Outcome {
    QStringList rows;
    QStringList texts;
    QString error;
};

// The reader's call is evaluated before the first pass of the loop, so a failure thrown by it
// leaves rows and texts empty.
Outcome read(const QString &fileName)
{
    QFile file(fileName);
    Outcome outcome;
    try {
        for (const CodeRowLine &line : readCodeRows(file)) {
            outcome.rows << line.row;
            outcome.texts << line.text;
        }
    } catch (const Failure &failure) {
        outcome.error = failure.message();
    }
    // Has to be asked before the return, where the QFile is destroyed and closes itself. The mark
    // makes even a successful read differ from the empty error expected of it.
    if (file.isOpen())
        outcome.error += QStringLiteral(" [file left open]");
    return outcome;
}

} // namespace

class TestCodeRows : public QObject
{
    Q_OBJECT

private slots:
    void rowsOrClearError_data();
    void rowsOrClearError();
    void notesReadAsWritten_data();
    void notesReadAsWritten();
    void refusesWhatIsNotARegularFile();
    void hugeFileIsRefusedUnread();
};

// An empty error column means that the file must be accepted with the given rows; otherwise the
// column holds a part of the message, and the rows stay empty.
void TestCodeRows::rowsOrClearError_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("error");

    // Only the first eight characters are the code. Whatever follows must come back untouched,
    // even the lone space that ends row 1.
    const QStringList notesAfterSpace = {"00011000 ", "00100100\trow 2", "01000010",   "10100101",
                                         "10000001",  "01011010",        "00100100 *", "00011000"};
    // More digits after the eighth are no error: row 1 has 108 characters and row 2 has 16.
    const QStringList longRows = {"00000000" + QString(100, u'1'),
                                  "0110011001100110",
                                  "11111111 ряд 3",
                                  "11111111",
                                  "11111111",
                                  "01111110",
                                  "00111100",
                                  "00011000"};
    // Row 3 is 14 characters as written but 17 as bytes, which is the form expected in the result.
    QStringList longRowsByBytes = longRows;
    // In UTF-8 "ряд" is six bytes: each byte is a character of its own, and the digits stay
    // at their columns.
    longRowsByBytes[2] = QString::fromLatin1(longRows.at(2).toUtf8());
    QByteArray longRowsText;
    for (const QString &row : longRows)
        longRowsText += row.toUtf8() + "\n";

    QTest::newRow("LF") << joined(Heart, "\n") << Heart << QString();
    QTest::newRow("CRLF") << joined(Heart, "\r\n") << Heart << QString();
    QTest::newRow("CR") << joined(Heart, "\r") << Heart << QString();
    QTest::newRow("no final line break") << joined(Heart, "\n").chopped(1) << Heart << QString();
    // Each row but the last ends in one of the three ways, and "\r\n" must count as one break for
    // the total to stay eight.
    QTest::newRow("mixed line ends")
        << QByteArray("00000000\r\n01100110\r11111111\n11111111\r\n11111111\n01111110\r"
                      "00111100\n00011000")
        << Heart << QString();
    QTest::newRow("space and tab after the code kept")
        << joined(notesAfterSpace, "\r\n") << notesAfterSpace << QString();
    QTest::newRow("long rows kept whole") << longRowsText << longRowsByBytes << QString();
    // The byte 0xFF never occurs in UTF-8, so this row shows that a note need not be valid text to
    // be kept.
    QTest::newRow("eighth row of nine bytes, the ninth not ASCII")
        << joined(Heart.mid(0, 7), "\n") + "00011000\xff\n"
        << Heart.mid(0, 7) + QStringList{"00011000ÿ"} << QString();

    QTest::newRow("UTF-8 byte-order mark")
        << "\xEF\xBB\xBF" + joined(Heart, "\r\n") << QStringList()
        << QStringLiteral("в начале файла стоит метка кодировки (BOM)");
    QTest::newRow("empty file") << QByteArray() << QStringList()
                                << QStringLiteral("ровно 8 строк из цифр 0 и 1, а их 0.");
    // The break closes one empty row. The message is about the count, not about a row that is too
    // short.
    QTest::newRow("only a line break") << QByteArray("\n") << QStringList()
                                       << QStringLiteral("ровно 8 строк из цифр 0 и 1, а их 1.");
    QTest::newRow("seven rows") << joined(Heart.mid(0, 7), "\n") << QStringList()
                                << QStringLiteral("ровно 8 строк из цифр 0 и 1, а их 7.");
    QTest::newRow("nine rows") << joined(Heart + QStringList{"00000000"}, "\n") << QStringList()
                               << QStringLiteral("ровно 8 строк из цифр 0 и 1, а их 9.");
    QTest::newRow("empty lines after the eighth row")
        << joined(Heart, "\r\n") + "\r\n\r\n"
        << QStringList() << QStringLiteral("после строки 8 есть пустые строки");
    // Row 4 ends at the LF, and the CR then closes an empty row: 4 + 1 + 4 = 9. Only the order CR,
    // LF makes a single break.
    QTest::newRow("LF then CR is two line breaks")
        << joined(Heart.mid(0, 4), "\n") + "\r" + joined(Heart.mid(4), "\n") << QStringList()
        << QStringLiteral("ровно 8 строк из цифр 0 и 1, а их 9.");
    QTest::newRow("short row")
        << QByteArray("00000000\n01100110\n1111111\n11111111\n11111111\n01111110\n00111100\n"
                      "00011000\n")
        << QStringList() << QStringLiteral("строка 3 короче 8 знаков");
    // The empty line is one of eight, so the count is right and the length of row 4 is what gets
    // reported.
    QTest::newRow("empty line among eight")
        << QByteArray("00000000\n01100110\n11111111\n\n11111111\n01111110\n00111100\n00011000\n")
        << QStringList() << QStringLiteral("строка 4 короче 8 знаков");
    // Only the digits 0 and 1 make a code: any other character among the first eight is named
    // with its row and place, so that the teacher finds it.
    const auto withRow3 = [](const QByteArray &row3) {
        // Two good rows before it and five after it keep the count at eight, so only the row under
        // test can be refused.
        return QByteArray("00000000\n01100110\n") + row3 +
               "\n11111111\n11111111\n01111110\n00111100\n00011000\n";
    };
    // Places are counted from 1: four digits come first, so the space stands at 5.
    QTest::newRow("code grouped by a space")
        << withRow3("0111 1110") << QStringList()
        << QStringLiteral("в строке 3 на месте 5 стоит пробел, а первые 8 знаков строки должны "
                          "быть цифрами 0 и 1, без пробелов.");
    QTest::newRow("space before the code") << withRow3(" 11111111") << QStringList()
                                           << QStringLiteral("в строке 3 на месте 1 стоит пробел");
    QTest::newRow("tab in the code")
        << withRow3("1111\t1111") << QStringList()
        << QStringLiteral("в строке 3 на месте 5 стоит знак табуляции");
    QTest::newRow("letter x") << withRow3("11x11111") << QStringList()
                              << QStringLiteral("в строке 3 на месте 3 стоит «x»");
    QTest::newRow("digit 2") << withRow3("11111112") << QStringList()
                             << QStringLiteral("в строке 3 на месте 8 стоит «2»");
    // The Russian letter is two bytes in UTF-8, yet the message has to show it as one letter, at
    // the place where it begins.
    QTest::newRow("Russian letter O for a zero, UTF-8")
        << withRow3(QStringLiteral("1111111О").toUtf8()) << QStringList()
        << QStringLiteral("в строке 3 на месте 8 стоит «О»");
    // The note makes the line as a whole invalid UTF-8, and still the letter before it must be
    // recognised as UTF-8.
    QTest::newRow("Russian letter O for a zero, UTF-8, a Windows-1251 note after it")
        << withRow3(QStringLiteral("1111111О").toUtf8() + toWindows1251(QStringLiteral(" ёж")))
        << QStringList() << QStringLiteral("в строке 3 на месте 8 стоит «О»");
    // The byte stands in a literal of its own because a hexadecimal escape takes in all the hex
    // digits after it, and the ones would become part of it.
    QTest::newRow("Russian letter O for a zero, Windows-1251")
        << withRow3(QByteArray("\xCE") + "1111111") << QStringList()
        << QStringLiteral("в строке 3 на месте 1 стоит «О»");
    QTest::newRow("control character")
        << withRow3(QByteArray("111") + '\x01' + "1111") << QStringList()
        << QStringLiteral("в строке 3 на месте 4 стоит знак с кодом 1");
    // Rows 2 and 3 are both bad; the message must name the earlier one.
    QTest::newRow("first bad row named")
        << QByteArray("00000000\n0110011o\n1111111x\n11111111\n11111111\n01111110\n"
                      "00111100\n00011000\n")
        << QStringList() << QStringLiteral("в строке 2 на месте 8 стоит «o»");
    // Notes after the codes make a file long: it is read up to the bound and refused one byte
    // beyond.
    for (const qsizetype fileBytes : {qsizetype(4100), FileBound}) {
        const QByteArray content = heartWithNoteOfFileSize(fileBytes);
        // addRow formats its name as printf does, so the cast makes the argument match %lld on
        // every platform.
        QTest::addRow("note on row 1, %lld bytes in all", qlonglong(fileBytes))
            << content << rowsOf(content) << QString();
    }
    QTest::newRow("note on row 1, one byte over the bound")
        << heartWithNoteOfFileSize(FileBound + 1) << QStringList()
        << QStringLiteral("файл слишком большой (больше %1 байт)").arg(FileBound);
    QTest::newRow("one endless line") << QByteArray(5 * 1024 * 1024, '0') << QStringList()
                                      << QStringLiteral("файл слишком большой");
    // 2000 hearts are 144000 bytes and 16000 rows: the size is what must be reported, not the
    // number of rows.
    QTest::newRow("many rows") << joined(Heart, "\n").repeated(2000) << QStringList()
                               << QStringLiteral("файл слишком большой");
}

void TestCodeRows::rowsOrClearError()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, rows);
    QFETCH(QString, error);

    TemporaryWorkingDirectory directory;
    directory.writeFile(QStringLiteral("1.txt"), content);
    const Outcome outcome = read(QStringLiteral("1.txt"));
    if (error.isEmpty()) {
        QCOMPARE(outcome.error, QString());
        QCOMPARE(outcome.rows, rows);
    } else {
        QCOMPARE(outcome.rows, QStringList());
        // The start of the message is the same for all refusals and quotes the file name; the
        // reason after it is checked separately, as the column holds only a part of it.
        QVERIFY2(outcome.error.startsWith(
                     QStringLiteral("Не удалось прочитать коды рисунка из файла «1.txt»: ")),
                 qPrintable(outcome.error));
        QVERIFY2(outcome.error.contains(error), qPrintable(outcome.error));
    }
}

void TestCodeRows::notesReadAsWritten_data()
{
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::addColumn<QStringList>("texts");

    QStringList noted = Heart;
    noted[2] += u" ряд 3, ёж"_s;
    noted[4] += u" № 5"_s;
    // Takes noted by reference and encodes it line by line, so that lines in different encodings
    // can be combined afterwards.
    const auto encoded = [&noted](const std::function<QByteArray(const QString &)> &encode) {
        QList<QByteArray> lines;
        for (const QString &text : noted)
            lines << encode(text);
        return lines;
    };
    const QList<QByteArray> utf8 = encoded([](const QString &text) { return text.toUtf8(); });
    const QList<QByteArray> windows1251 = encoded(toWindows1251);
    QList<QByteArray> mixed = utf8;
    // Row 5 becomes Windows-1251 while row 3 stays UTF-8, so a reader that chose one encoding for
    // the whole file would garble one of the two notes.
    mixed[4] = windows1251.at(4);

    QTest::newRow("UTF-8") << utf8 << noted;
    QTest::newRow("Windows-1251") << windows1251 << noted;
    QTest::newRow("a line of each") << mixed << noted;
}

// The text of each line is what the teacher wrote, while its row keeps one character per
// byte.
void TestCodeRows::notesReadAsWritten()
{
    QFETCH(QList<QByteArray>, lines);
    QFETCH(QStringList, texts);

    TemporaryWorkingDirectory directory;
    // Joining puts no line break after the last line, so these files also end without one.
    directory.writeFile(QStringLiteral("1.txt"), lines.join("\r\n"));
    const Outcome outcome = read(QStringLiteral("1.txt"));
    QCOMPARE(outcome.error, QString());
    QCOMPARE(outcome.texts, texts);
    QStringList rows;
    for (const QByteArray &line : lines)
        rows << QString::fromLatin1(line);
    QCOMPARE(outcome.rows, rows);
}

void TestCodeRows::refusesWhatIsNotARegularFile()
{
    TemporaryWorkingDirectory directory;
    // A directory under the expected file name stands for the first kind of thing that is not a
    // file.
    QVERIFY(QDir(directory.path()).mkdir(QStringLiteral("1.txt")));
    QStringList names = {QStringLiteral("1.txt")};
#ifdef Q_OS_UNIX
    // Opening a FIFO nobody writes into would block for ever.
    QVERIFY(mkfifo("2.txt", 0600) == 0);
    names << QStringLiteral("2.txt");
#endif
    for (const QString &name : names) {
        const Outcome outcome = read(name);
        QCOMPARE(outcome.rows, QStringList());
        // The whole message is compared, so the mark of a file left open would fail here too.
        QCOMPARE(outcome.error,
                 QStringLiteral("Не удалось прочитать коды рисунка из файла «%1»: это не файл, а "
                                "папка или устройство.")
                     .arg(name));
    }
    // Nothing creates this name: a missing file must be told apart from a folder or a device.
    QCOMPARE(read(QStringLiteral("3.txt")).error,
             QStringLiteral("Не удалось прочитать коды рисунка из файла «3.txt»: файл не найден."));
}

void TestCodeRows::hugeFileIsRefusedUnread()
{
    // A sparse gigabyte: reading it whole would take the memory and the time that a teacher's
    // mistaken file must not.
    TemporaryWorkingDirectory directory;
    QFile huge(QStringLiteral("1.txt"));
    QVERIFY(huge.open(QIODevice::WriteOnly));
    // Growing the file by resizing sets its length without writing a gigabyte of data.
    QVERIFY(huge.resize(qint64(1) << 30));
    huge.close();
    QVERIFY(read(QStringLiteral("1.txt")).error.contains(QStringLiteral("файл слишком большой")));
}

QTEST_MAIN(TestCodeRows)
#include "tst_coderows.moc"
