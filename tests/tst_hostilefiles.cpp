// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
// Every data file the trainer reads, replaced by what a teacher's folder may hold instead:
// nothing, a cut or damaged file, another format under the name, a header that asks for an
// enormous picture, a folder or a FIFO of that name, a gigabyte, other line ends, a byte-order
// mark, bytes that are not UTF-8. Each is read through its window, at the step that reads it,
// and the window must end where the failure paths put it, with the picture it showed kept
// pixel for pixel, or show the right content.

#include "button.h"
#include "edit.h"
#include "graphicsgrid.h"
#include "image.h"
#include "label.h"
#include "memo.h"
#include "pngbytes.h"
#include "shape.h"
#include "trainerfixture.h"
#include "unit4.h"
#include "unit5.h"
#include "unit6.h"
#include "windows1251.h"

#include <QBuffer>
#include <QDir>
#include <QImageWriter>
#include <QStringEncoder>
#include <QtTest>

#include <functional>
#include <tuple>
#include <utility>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif
#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace expected;

namespace
{

const QString FirstSoundAnswer = SoundAnswers.at(0);

constexpr qint64 Gigabyte = qint64(1) << 30;

// Puts the variant of a data file in place, in the current directory, over the valid file
// of that name.
using Placement = std::function<void(const QString &fileName)>;

QByteArray contentOf(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(fileName));
    return file.readAll();
}

void replaceWith(const QString &fileName, const QByteArray &content)
{
    QFile::remove(fileName);
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(fileName));
}

// The valid file, changed.
Placement changed(std::function<QByteArray(const QByteArray &)> change)
{
    return
        [change](const QString &fileName) { replaceWith(fileName, change(contentOf(fileName))); };
}

Placement exactly(const QByteArray &content)
{
    return [content](const QString &fileName) { replaceWith(fileName, content); };
}

Placement cutAt(std::function<qsizetype(const QByteArray &)> length)
{
    return changed([length](const QByteArray &bytes) { return bytes.left(length(bytes)); });
}

Placement flippedAt(std::function<qsizetype(const QByteArray &)> offset)
{
    return changed(
        [offset](const QByteArray &bytes) { return withFlippedByte(bytes, offset(bytes)); });
}

// The first bytes of the valid file, then zeros up to a gigabyte that take no room on disk.
Placement sparseGigabyteAfter(std::function<qsizetype(const QByteArray &)> length)
{
    return [length](const QString &fileName) {
        const QByteArray bytes = contentOf(fileName);
        replaceWith(fileName, bytes.left(length(bytes)));
        QFile file(fileName);
        if (!file.open(QIODevice::ReadWrite) || !file.resize(Gigabyte))
            qFatal("cannot grow %s", qPrintable(fileName));
    };
}

void missing(const QString &fileName)
{
    QFile::remove(fileName);
}

void folder(const QString &fileName)
{
    QFile::remove(fileName);
    QDir().mkdir(fileName);
}

#ifdef Q_OS_UNIX
void fifo(const QString &fileName)
{
    QFile::remove(fileName);
    if (mkfifo(QFile::encodeName(fileName).constData(), 0600) != 0)
        qFatal("cannot make a FIFO");
}

// A link to a device that never ends: a reader that followed it would read for ever.
void linkToEndlessDevice(const QString &fileName)
{
    QFile::remove(fileName);
    if (!QFile::link(QStringLiteral("/dev/zero"), fileName))
        qFatal("cannot make a link");
}
#endif

#ifdef Q_OS_WIN
// Windows has no FIFO under a file's name, but a program may hold a file open without sharing
// it, as an editor or a copying tool does. The handle is closed when the test ends.
HANDLE lockingHandle = INVALID_HANDLE_VALUE;

void lockedByAnotherProgram(const QString &fileName)
{
    lockingHandle = CreateFileW(reinterpret_cast<const wchar_t *>(fileName.utf16()), GENERIC_READ,
                                0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (lockingHandle == INVALID_HANDLE_VALUE)
        qFatal("cannot lock %s", qPrintable(fileName));
}

void unlock()
{
    if (lockingHandle != INVALID_HANDLE_VALUE)
        CloseHandle(lockingHandle);
    lockingHandle = INVALID_HANDLE_VALUE;
}
#endif

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, format).write(image);
    return bytes;
}

QImage checkerboard()
{
    QImage image(16, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x)
            image.setPixel(x, y, (x + y) % 2 ? 0xffffffu : 0xff000000u);
    }
    return image;
}

// A GIF of one white pixel, as an image editor writes it.
const QByteArray OnePixelGif("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00"
                             "!\xf9\x04\x01\x00\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01\x00"
                             "\x00\x02\x02\x44\x01\x00;",
                             43);

QByteArray rowsText(const QStringList &rows, const char *lineEnd)
{
    QByteArray text;
    for (const QString &row : rows)
        text += row.toLatin1() + lineEnd;
    return text;
}

QString headingOf(QWidget *form)
{
    return control<TLabel>(form, "Label3")->caption();
}

QString feedback(QWidget *form)
{
    return control<TLabel>(form, "Label5")->caption();
}

bool enabled(QWidget *form, const char *button)
{
    return control<TButton>(form, button)->isEnabled();
}

// A picture file and the step of its window that reads it.
struct PictureStep {
    TImage *box;
    // Opens the window and brings it to the step, with every other file valid.
    std::function<void()> reach;
    // The pupil's action that reads the file.
    std::function<void()> read;
    // The window past the error box: what the failure paths leave.
    std::function<void()> expectKept;
    // The window once the picture is read.
    std::function<void()> expectShown;
};

PictureStep pictureStep(const QString &fileName)
{
    if (fileName == "13.png") {
        return {Form5->Image1,
                [] {
                    // What the picture box held from an earlier run of the exercise.
                    Form5->Image1->setPicture(checkerboard());
                    QVERIFY(Form5->open());
                    paint(FirstRows);
                    click(Form5, "Button1");
                    click(Form5, "Button2");
                    paint(SecondRows);
                    click(Form5, "Button1");
                },
                [] { click(Form5, "Button2"); },
                [] {
                    QCOMPARE(unit5::z, 2);
                    QCOMPARE(headingOf(Form5), heading(2));
                    QCOMPARE(feedback(Form5), Right);
                    QVERIFY(!enabled(Form5, "Button1"));
                    QVERIFY(enabled(Form5, "Button2"));
                    QVERIFY(Form5->Image1->isVisible());
                    QVERIFY(allCellsWhite());
                    QCOMPARE(Form5->Memo1->lines(), SecondRows);
                    QVERIFY(Form5->Memo1->isReadOnly());
                },
                [] {
                    QCOMPARE(unit5::z, 3);
                    QCOMPARE(headingOf(Form5), heading(3));
                    QVERIFY(Form5->Image1->isVisible());
                    QVERIFY(!Form5->Memo1->isReadOnly());
                    QVERIFY(enabled(Form5, "Button1"));
                }};
    }
    if (fileName == "14.png") {
        return {Form5->Image1,
                [] {
                    QVERIFY(Form5->open());
                    paint(FirstRows);
                    click(Form5, "Button1");
                    click(Form5, "Button2");
                    paint(SecondRows);
                    click(Form5, "Button1");
                    click(Form5, "Button2");
                    typeIntoMemo(Task3Rows.join(u'\n') + u'\n');
                    click(Form5, "Button1");
                },
                [] { click(Form5, "Button2"); },
                [] {
                    QCOMPARE(unit5::z, 3);
                    QCOMPARE(headingOf(Form5), heading(3));
                    QCOMPARE(feedback(Form5), Right);
                    QCOMPARE(Form5->Memo1->lines().mid(0, 8), Task3Rows);
                    QVERIFY(!enabled(Form5, "Button1"));
                    QVERIFY(enabled(Form5, "Button2"));
                },
                [] {
                    QCOMPARE(unit5::z, 4);
                    QCOMPARE(headingOf(Form5), heading(4));
                    QCOMPARE(Form5->Memo1->toPlainText(), QString());
                    QVERIFY(enabled(Form5, "Button1"));
                }};
    }
    if (fileName == "15.png") {
        return {Form6->Image1, [] {}, [] { Form6->open(); }, [] { QVERIFY(!Form6->isVisible()); },
                [] {
                    QVERIFY(Form6->isVisible());
                    QCOMPARE(unit6::z, 1);
                    QCOMPARE(headingOf(Form6), heading(1));
                    QVERIFY(enabled(Form6, "Button3"));
                    QVERIFY(!enabled(Form6, "Button1"));
                }};
    }
    if (fileName == "16.png" || fileName == "18.png") {
        const int task = fileName == "16.png" ? 1 : 2;
        const auto waveShown = [] {
            QVERIFY(enabled(Form6, "Button3"));
            QVERIFY(!enabled(Form6, "Button1"));
            QVERIFY(!enabled(Form6, "Button2"));
            QCOMPARE(control<TLabel>(Form6, "Label2")->caption(), WaveLine);
        };
        return {Form6->Image1,
                [task] {
                    QVERIFY(Form6->open());
                    if (task == 2) {
                        click(Form6, "Button3");
                        answer(Form6, FirstSoundAnswer);
                        click(Form6, "Button2");
                    }
                },
                [] { click(Form6, "Button3"); },
                [task, waveShown] {
                    QCOMPARE(unit6::z, task);
                    waveShown();
                },
                [task] {
                    QCOMPARE(unit6::z, task);
                    QVERIFY(!enabled(Form6, "Button3"));
                    QVERIFY(enabled(Form6, "Button1"));
                    QCOMPARE(control<TLabel>(Form6, "Label2")->caption(), CodesLine);
                }};
    }
    if (fileName == "17.png") {
        return {Form6->Image1,
                [] {
                    QVERIFY(Form6->open());
                    click(Form6, "Button3");
                    answer(Form6, FirstSoundAnswer);
                },
                [] { click(Form6, "Button2"); },
                [] {
                    QCOMPARE(unit6::z, 2);
                    QCOMPARE(headingOf(Form6), heading(2));
                    QCOMPARE(feedback(Form6), Right);
                    QCOMPARE(control<TEdit>(Form6, "Edit1")->text(), FirstSoundAnswer);
                    QVERIFY(!enabled(Form6, "Button1"));
                    QVERIFY(!enabled(Form6, "Button3"));
                    QVERIFY(enabled(Form6, "Button2"));
                    // Next does nothing now: z is already 2.
                    click(Form6, "Button2");
                    QCOMPARE(unit6::z, 2);
                    QCOMPARE(feedback(Form6), Right);
                },
                [] {
                    QCOMPARE(unit6::z, 2);
                    QCOMPARE(feedback(Form6), QString());
                    QVERIFY(enabled(Form6, "Button3"));
                }};
    }
    return {Form4->Image1,
            [] {
                QVERIFY(Form4->open());
                answer(Form4, NumberTasks.at(0).answer);
                click(Form4, "Button2");
                answer(Form4, NumberTasks.at(1).answer);
            },
            [] { click(Form4, "Button2"); },
            [] {
                QCOMPARE(unit4::z, 3);
                QCOMPARE(headingOf(Form4), heading(3));
                QCOMPARE(feedback(Form4), Right);
                QCOMPARE(control<TEdit>(Form4, "Edit1")->text(), NumberTasks.at(1).answer);
                QVERIFY(!enabled(Form4, "Button1"));
                QVERIFY(enabled(Form4, "Button2"));
                // Next takes the ordinary step to task 4, which reads no file.
                click(Form4, "Button2");
                QCOMPARE(unit4::z, 4);
                QVERIFY(enabled(Form4, "Button1"));
            },
            [] {
                QCOMPARE(unit4::z, 3);
                QCOMPARE(feedback(Form4), QString());
                QVERIFY(enabled(Form4, "Button1"));
            }};
}

// A code-row file and the step of the graphics window that reads it.
struct CodeRowStep {
    QStringList validRows;
    std::function<void()> reach;
    std::function<void()> read;
    std::function<void()> expectKept;
    // Once the file is read: the lines the memo shows and the rows the window holds in a.
    std::function<void(const QStringList &shown, const QStringList &held)> expectShown;
};

CodeRowStep codeRowStep(const QString &fileName)
{
    if (fileName == "1.txt") {
        return {FirstRows,
                [] {
                    // The cells the pupil left black at the last closing, and rows that only
                    // a read of the file can replace.
                    QVERIFY(Form5->open());
                    paint(SecondRows);
                    Form5->close();
                    unit5::a = {"x", "x", "x", "x", "x", "x", "x", "x"};
                },
                [] { Form5->open(); },
                [] {
                    QVERIFY(!Form5->isVisible());
                    QVERIFY(allCellsWhite());
                    QCOMPARE(Form5->Memo1->toPlainText(), QString());
                    QCOMPARE(rowsOfA(), QStringList(8, QStringLiteral("x")));
                },
                [](const QStringList &shown, const QStringList &held) {
                    QVERIFY(Form5->isVisible());
                    QCOMPARE(unit5::z, 1);
                    QCOMPARE(Form5->Memo1->lines(), shown);
                    QCOMPARE(rowsOfA(), held);
                }};
    }
    return {SecondRows,
            [] {
                QVERIFY(Form5->open());
                paint(FirstRows);
                click(Form5, "Button1");
            },
            [] { click(Form5, "Button2"); },
            [] {
                QVERIFY(Form5->isVisible());
                QCOMPARE(unit5::z, 2);
                QCOMPARE(headingOf(Form5), heading(2));
                QCOMPARE(feedback(Form5), QString());
                QVERIFY(enabled(Form5, "Button1"));
                QVERIFY(!enabled(Form5, "Button2"));
                QVERIFY(allCellsWhite());
                QCOMPARE(Form5->Memo1->toPlainText(), QString());
                // Check compares the grid with the rows of "1.txt", still held.
                QCOMPARE(rowsOfA(), FirstRows);
            },
            [](const QStringList &shown, const QStringList &held) {
                QCOMPARE(unit5::z, 2);
                QCOMPARE(Form5->Memo1->lines(), shown);
                QCOMPARE(rowsOfA(), held);
            }};
}

qsizetype headerEnd(const QByteArray &png)
{
    return firstChunk(png, "IHDR").end();
}

} // namespace

Q_DECLARE_METATYPE(Placement)

class TestHostileFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pictureFile_data();
    void pictureFile();
    void codeRowFile_data();
    void codeRowFile();

private:
    TrainerFixture trainer{TrainerFixture::Controls::AllMade};
};

void TestHostileFiles::init()
{
    trainer.freshWorkingFolder(RowsInFiles::OfTheTests);
}

void TestHostileFiles::cleanup()
{
    for (TForm *form : std::initializer_list<TForm *>{Form4, Form5, Form6})
        form->close();
#ifdef Q_OS_WIN
    unlock();
#endif
}

void TestHostileFiles::pictureFile_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<Placement>("placement");
    // Part of the error message, or empty where the picture is read.
    QTest::addColumn<QString>("error");

    const QString notFound = QStringLiteral("файл не найден");
    const QString notPng = QStringLiteral("в файле не рисунок PNG");
    const QString damaged = QStringLiteral("рисунок повреждён или записан не полностью");
    const QString notAFile = QStringLiteral("это не файл");
    const QString tooLarge = QStringLiteral("рисунок слишком велик (100000 × 100000 точек)");

    const QList<std::tuple<const char *, Placement, QString>> variants = {
        {"valid", [](const QString &) {}, QString()},
        {"missing", missing, notFound},
        {"empty", exactly(QByteArray()), notPng},
        {"cut after the signature", cutAt([](const QByteArray &) { return 8; }), damaged},
        {"cut inside the header", cutAt([](const QByteArray &) { return 20; }), damaged},
        {"cut after the header", cutAt(headerEnd), damaged},
        {"cut inside the image data", cutAt([](const QByteArray &png) {
             const PngChunk data = firstChunk(png, "IDAT");
             return data.dataStart() + data.length / 2;
         }),
         damaged},
        {"cut before the end chunk",
         cutAt([](const QByteArray &png) { return lastChunk(png, "IEND").start; }), damaged},
        {"cut inside the end chunk's type",
         cutAt([](const QByteArray &png) { return png.size() - 5; }), damaged},
        // Every pixel is in the file and has passed its checks; the decoder forgives the
        // missing checksum of the end marker, as image viewers do, and the picture is whole.
        {"end chunk without its checksum",
         cutAt([](const QByteArray &png) { return png.size() - 4; }), QString()},
        {"header checksum flipped",
         flippedAt([](const QByteArray &png) { return firstChunk(png, "IHDR").checksumStart(); }),
         damaged},
        {"image data checksum flipped",
         flippedAt([](const QByteArray &png) { return lastChunk(png, "IDAT").checksumStart(); }),
         damaged},
        {"image data byte flipped", flippedAt([](const QByteArray &png) {
             const PngChunk data = firstChunk(png, "IDAT");
             return data.dataStart() + data.length / 2;
         }),
         damaged},
        {"end checksum flipped",
         flippedAt([](const QByteArray &png) { return lastChunk(png, "IEND").checksumStart(); }),
         damaged},
        {"JPEG under the name", exactly(encoded(checkerboard(), "jpeg")), notPng},
        {"GIF under the name", exactly(OnePixelGif), notPng},
        {"BMP under the name", exactly(encoded(checkerboard(), "bmp")), notPng},
        {"text under the name", exactly(rowsText(Task3Rows, "\r\n")), notPng},
        {"header declares an enormous picture",
         changed([](const QByteArray &png) { return withDeclaredSize(png, 100000, 100000); }),
         tooLarge},
        {"header declares no width",
         changed([](const QByteArray &png) { return withDeclaredSize(png, 0, 280); }), damaged},
        {"folder", folder, notAFile},
#ifdef Q_OS_UNIX
        {"FIFO", fifo, notAFile},
        {"link to an endless device", linkToEndlessDevice, notAFile},
#endif
#ifdef Q_OS_WIN
        {"locked by another program", lockedByAnotherProgram,
         QStringLiteral("файл не открывается для чтения")},
#endif
        {"a gigabyte after the header", sparseGigabyteAfter(headerEnd), damaged},
        {"a gigabyte after the whole picture",
         sparseGigabyteAfter([](const QByteArray &png) { return png.size(); }), QString()},
    };
    for (const QString &fileName : PictureFiles) {
        for (const auto &[name, placement, error] : variants)
            QTest::addRow("%s, %s", qPrintable(fileName), name) << fileName << placement << error;
    }
}

void TestHostileFiles::pictureFile()
{
    QFETCH(QString, fileName);
    QFETCH(Placement, placement);
    QFETCH(QString, error);

    const QImage committed = QImage::fromData(contentOf(fileName), "png");
    const PictureStep step = pictureStep(fileName);
    step.reach();
    if (QTest::currentTestFailed())
        return;
    placement(fileName);
    const QImage pictureBefore = step.box->picture();
    const QImage screenBefore = step.box->grab().toImage();

    ErrorBoxRecorder errors;
    step.read();

    if (error.isEmpty()) {
        QCOMPARE(errors.messages, QStringList());
        QCOMPARE(step.box->picture(), committed);
        step.expectShown();
        return;
    }
    QCOMPARE(errors.messages.size(), 1);
    const QString &message = errors.messages.at(0);
    QVERIFY2(
        message.startsWith(QStringLiteral("Не удалось загрузить рисунок «%1»: ").arg(fileName)),
        qPrintable(message));
    QVERIFY2(message.contains(error), qPrintable(message));
    QCOMPARE(step.box->picture(), pictureBefore);
    QCOMPARE(step.box->grab().toImage(), screenBefore);
    step.expectKept();
}

void TestHostileFiles::codeRowFile_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<Placement>("placement");
    QTest::addColumn<QString>("error");
    // Where the file is read: the lines the memo shows, the rows the window holds, and whether
    // painting the intended picture solves the task.
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("held");
    QTest::addColumn<bool>("solvable");

    const QString notFound = QStringLiteral("файл не найден");
    const QString notAFile = QStringLiteral("это не файл");
    const QString tooLarge = QStringLiteral("файл слишком большой");
    const QString byteOrderMark = QStringLiteral("метка кодировки (BOM)");

    for (const QString &fileName : CodeRowFiles) {
        const QStringList rows = codeRowStep(fileName).validRows;
        const auto row = [&fileName](const char *name) -> QTestData & {
            return QTest::addRow("%s, %s", qPrintable(fileName), name) << fileName;
        };
        // The rows with a note after the eighth column of row 3, written in that encoding:
        // the file's content, and the rows as the window holds them, one character per byte.
        const auto noted = [&rows](const QByteArray &note) {
            QList<QByteArray> lines;
            QStringList held;
            for (const QString &code : rows) {
                lines << code.toLatin1() + (lines.size() == 2 ? note : QByteArray());
                held << QString::fromLatin1(lines.last());
            }
            return std::make_pair(lines.join('\n') + '\n', held);
        };
        const QString note = QStringLiteral(" ряд 3, ёж");
        QStringList notedRows = rows;
        notedRows[2] += note;
        const auto [utf8Note, utf8Held] = noted(note.toUtf8());
        const auto [windows1251Note, windows1251Held] = noted(toWindows1251(note));
        // A page of notes: some 4 100 bytes, two a letter.
        const QString longNote = QStringLiteral(" ") + QString(2050, u'я');
        QStringList longNotedRows = rows;
        longNotedRows[2] += longNote;
        const auto [longNoteText, longNoteHeld] = noted(longNote.toUtf8());
        // "я" in Windows-1251, where the code of row 5 begins.
        QStringList foreignByteRows = rows;
        foreignByteRows[4] = QStringLiteral("\xff") + rows.at(4).mid(1);
        // The code of row 3 in two groups of four, as the main window's picture writes codes.
        QStringList groupedRows = rows;
        groupedRows[2] = rows.at(2).left(4) + u' ' + rows.at(2).mid(4);

        row("LF line ends") << exactly(rowsText(rows, "\n")) << QString() << rows << rows << true;
        row("CR line ends") << exactly(rowsText(rows, "\r")) << QString() << rows << rows << true;
        row("CRLF line ends") << exactly(rowsText(rows, "\r\n")) << QString() << rows << rows
                              << true;
        row("no line break after the last row")
            << exactly(rowsText(rows, "\n").chopped(1)) << QString() << rows << rows << true;
        // The mark would sit in the first columns of row 1, where no painting matches it.
        row("UTF-8 byte-order mark") << exactly("\xef\xbb\xbf" + rowsText(rows, "\r\n"))
                                     << byteOrderMark << QStringList() << QStringList() << false;
        // A note after the eighth column is shown as the teacher wrote it, but never compared.
        row("UTF-8 note after the eighth column")
            << exactly(utf8Note) << QString() << notedRows << utf8Held << true;
        row("Windows-1251 note after the eighth column")
            << exactly(windows1251Note) << QString() << notedRows << windows1251Held << true;
        row("a page of notes after the eighth column")
            << exactly(longNoteText) << QString() << longNotedRows << longNoteHeld << true;
        // A character other than 0 and 1 in a code would leave the picture unsolvable.
        row("a byte that is not UTF-8 in a code")
            << exactly(rowsText(foreignByteRows, "\n"))
            << QStringLiteral("в строке 5 на месте 1 стоит «я»") << QStringList() << QStringList()
            << false;
        row("a code grouped by a space") << exactly(rowsText(groupedRows, "\n"))
                                         << QStringLiteral("в строке 3 на месте 5 стоит пробел")
                                         << QStringList() << QStringList() << false;
        row("missing") << Placement(missing) << notFound << QStringList() << QStringList() << false;
        row("empty") << exactly(QByteArray()) << QStringLiteral("а их 0.") << QStringList()
                     << QStringList() << false;
        row("cut inside row 5") << exactly(rowsText(rows, "\n").left(40))
                                << QStringLiteral("а их 5.") << QStringList() << QStringList()
                                << false;
        row("cut inside row 8") << exactly(rowsText(rows, "\n").left(70))
                                << QStringLiteral("строка 8 короче 8 знаков") << QStringList()
                                << QStringList() << false;
        // Notepad's "Unicode".
        row("UTF-16 with its byte-order mark")
            << exactly(QStringEncoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom)(
                   QString::fromLatin1(rowsText(rows, "\r\n"))))
            << byteOrderMark << QStringList() << QStringList() << false;
        row("a picture under the name") << exactly(OnePixelGif) << QStringLiteral("а их 1.")
                                        << QStringList() << QStringList() << false;
        row("folder") << Placement(folder) << notAFile << QStringList() << QStringList() << false;
#ifdef Q_OS_UNIX
        row("FIFO") << Placement(fifo) << notAFile << QStringList() << QStringList() << false;
        row("link to an endless device") << Placement(linkToEndlessDevice) << notAFile
                                         << QStringList() << QStringList() << false;
#endif
#ifdef Q_OS_WIN
        row("locked by another program")
            << Placement(lockedByAnotherProgram) << QStringLiteral("файл не открывается для чтения")
            << QStringList() << QStringList() << false;
#endif
        row("a gigabyte") << sparseGigabyteAfter([](const QByteArray &) { return 0; }) << tooLarge
                          << QStringList() << QStringList() << false;
    }
}

void TestHostileFiles::codeRowFile()
{
    QFETCH(QString, fileName);
    QFETCH(Placement, placement);
    QFETCH(QString, error);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, held);
    QFETCH(bool, solvable);

    const CodeRowStep step = codeRowStep(fileName);
    step.reach();
    if (QTest::currentTestFailed())
        return;
    placement(fileName);

    ErrorBoxRecorder errors;
    step.read();

    if (error.isEmpty()) {
        QCOMPARE(errors.messages, QStringList());
        step.expectShown(shown, held);
        paint(step.validRows);
        click(Form5, "Button1");
        QCOMPARE(feedback(Form5), solvable ? Right : Wrong);
        return;
    }
    QCOMPARE(errors.messages.size(), 1);
    const QString &message = errors.messages.at(0);
    QVERIFY2(message.startsWith(
                 QStringLiteral("Не удалось прочитать коды рисунка из файла «%1»: ").arg(fileName)),
             qPrintable(message));
    QVERIFY2(message.contains(error), qPrintable(message));
    step.expectKept();
}

QTEST_MAIN(TestHostileFiles)
#include "tst_hostilefiles.moc"
