// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
// The check of the task files, run as a teacher runs it: as a program of its own, on a folder.
#include "expected.h"
#include "pngbytes.h"
#include "testsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QPainter>
#include <QProcess>
#include <QtTest>

#include <algorithm>

using namespace expected;

namespace
{

// What the check printed, line by line, and its exit status.
struct Run {
    QStringList lines;
    int status = -1;
};

Run runCheck(const QStringList &arguments, const QString &workingFolder = QDir::currentPath())
{
    QProcess check;
    check.setWorkingDirectory(workingFolder);
    check.start(QStringLiteral(CHECK_PROGRAM), arguments);
    // Nothing is typed: a check that waited for Enter would end at once.
    check.closeWriteChannel();
    if (!check.waitForFinished(60000) || check.exitStatus() != QProcess::NormalExit)
        return {};
    // Lines end with CR LF on Windows.
    Run run{QString::fromUtf8(check.readAllStandardOutput()).remove(u'\r').split(u'\n'),
            check.exitCode()};
    if (run.lines.last().isEmpty())
        run.lines.removeLast();
    return run;
}

// A picture of 8 x 8 cells of 10 pixels, black where the row has "1".
QImage cellPicture(const QStringList &rows)
{
    QImage picture(80, 80, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            if (rows.at(row).at(column) == u'1')
                painter.fillRect(column * 10, row * 10, 10, 10, Qt::black);
        }
    }
    return picture;
}

QByteArray dataFile(const QString &name)
{
    QFile file(QDir(QStringLiteral(PROJECT_DATA_DIR)).filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read data file %s", qPrintable(name));
    return file.readAll();
}

// Every file under the folder with its content, to see that the check wrote nothing.
QMap<QString, QByteArray> contentOf(const QString &folder)
{
    QMap<QString, QByteArray> content;
    QDirIterator files(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        content[files.filePath()] = file.open(QIODevice::ReadOnly) ? file.readAll() : "";
    }
    return content;
}

// The line of the report that begins with the file's name, and the indented lines after it.
QStringList reportOn(const Run &run, const QString &fileName)
{
    const auto heading =
        std::find_if(run.lines.cbegin(), run.lines.cend(), [&fileName](const QString &line) {
            return line.startsWith(fileName + QStringLiteral(" ("));
        });
    if (heading == run.lines.cend())
        return {};
    const qsizetype first = heading - run.lines.cbegin();
    QStringList lines{run.lines.at(first)};
    for (qsizetype next = first + 1;
         next < run.lines.size() && run.lines.at(next).startsWith(QStringLiteral("    ")); ++next)
        lines << run.lines.at(next).trimmed();
    return lines;
}

} // namespace

class TestTaskCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void shippedFilesAreFine();
    void oneFaultPerFile_data();
    void oneFaultPerFile();
    void missingFolderIsNotChecked();

private:
    // A folder with one fault in each of the nine files, and the check's report on it.
    QTemporaryDir faultyFolder;
    Run faultyRun;
};

void TestTaskCheck::initTestCase()
{
    QVERIFY(faultyFolder.isValid());
    const QDir folder(faultyFolder.path());
    const auto write = [&folder](const QString &name, const QByteArray &content) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    };
    QStringList grouped = FirstRows;
    grouped[2] = QStringLiteral("0010 0100");
    write(QStringLiteral("1.txt"), grouped.join(u'\n').toLatin1() + '\n');
    write(QStringLiteral("2.txt"), SecondRows.mid(0, 7).join(u'\n').toLatin1() + '\n');
    QStringList oneCellOff = Task3Rows;
    oneCellOff[3][0] = u'0';
    write(QStringLiteral("13.png"), pngOf(cellPicture(oneCellOff)));
    // The picture of task 3 saved as that of task 4.
    write(QStringLiteral("14.png"), pngOf(cellPicture(Task3Rows)));
    // 15.png is missing.
    // The chart of task 2 saved as that of task 1.
    write(QStringLiteral("16.png"), dataFile(QStringLiteral("18.png")));
    write(QStringLiteral("17.png"), "GIF89a");
    // A chart without a scale or marked points.
    QImage blank(320, 280, QImage::Format_RGB32);
    blank.fill(Qt::white);
    write(QStringLiteral("18.png"), pngOf(blank));
    write(QStringLiteral("22.png"), dataFile(QStringLiteral("22.png")).left(200));
    if (QTest::currentTestFailed())
        return;

    const QMap<QString, QByteArray> before = contentOf(faultyFolder.path());
    faultyRun = runCheck({faultyFolder.path()});
    QCOMPARE(contentOf(faultyFolder.path()), before);
}

void TestTaskCheck::shippedFilesAreFine()
{
    // Run in the data folder itself, as a teacher runs it without naming a folder.
    const QString dataFolder = QStringLiteral(PROJECT_DATA_DIR);
    const QMap<QString, QByteArray> before = contentOf(dataFolder);
    const Run run = runCheck({}, dataFolder);
    QCOMPARE(contentOf(dataFolder), before);
    QCOMPARE(run.status, 0);
    for (const QString &fileName : DataFiles) {
        const QStringList report = reportOn(run, fileName);
        QCOMPARE(report.size(), 1);
        QVERIFY2(report.first().endsWith(QStringLiteral("): в порядке.")),
                 qPrintable(report.first()));
    }
    QCOMPARE(run.lines.first(),
             QStringLiteral("Проверка файлов заданий Битовичка в папке «%1»")
                 .arg(QDir::toNativeSeparators(QDir(dataFolder).absolutePath())));
    QCOMPARE(run.lines.last(), QStringLiteral("Итог: всё в порядке."));
}

void TestTaskCheck::oneFaultPerFile_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QStringList>("report");

    const QString errorBox = QStringLiteral("программа покажет ошибку:");
    QTest::newRow("1.txt, a grouped code")
        << "1.txt"
        << QStringList{errorBox, QStringLiteral("Не удалось прочитать коды рисунка из файла "
                                                "«1.txt»: в строке 3 на месте 5 стоит пробел, а "
                                                "первые 8 знаков строки должны быть цифрами 0 и "
                                                "1, без пробелов.")};
    QTest::newRow("2.txt, seven rows")
        << "2.txt"
        << QStringList{errorBox, QStringLiteral("Не удалось прочитать коды рисунка из файла "
                                                "«2.txt»: в файле должно быть ровно 8 строк из "
                                                "цифр 0 и 1, а их 7.")};
    QTest::newRow("13.png, one cell off")
        << "13.png"
        << QStringList{QStringLiteral("рисунок показывает не те клетки, которые программа "
                                      "проверяет: ученик, который верно зашифрует рисунок, "
                                      "получит «Неверно! Попробуй еще». Не совпадают строки 4:"),
                       QStringLiteral("строка 4: на рисунке 00100101, а программа ждёт 10100101")};
    QStringList task3AsTask4{QStringLiteral("рисунок показывает не те клетки, которые программа "
                                            "проверяет: ученик, который верно зашифрует рисунок, "
                                            "получит «Неверно! Попробуй еще». Не совпадают "
                                            "строки 1, 2, 3, 4, 5, 6, 8:")};
    for (const int row : {1, 2, 3, 4, 5, 6, 8})
        task3AsTask4 << QStringLiteral("строка %1: на рисунке %2, а программа ждёт %3")
                            .arg(row)
                            .arg(Task3Rows.at(row - 1), Task4Rows.at(row - 1));
    QTest::newRow("14.png, the picture of task 3") << "14.png" << task3AsTask4;
    QTest::newRow("15.png, missing")
        << "15.png"
        << QStringList{errorBox,
                       QStringLiteral("Не удалось загрузить рисунок «15.png»: файл не найден.")};
    QTest::newRow("16.png, the chart of task 2")
        << "16.png"
        << QStringList{QStringLiteral("выделенные точки лежат не на тех уровнях, которые "
                                      "программа проверяет: ученик, который верно прочитает "
                                      "график, получит «Неверно! Попробуй еще»."),
                       QStringLiteral("на рисунке: ") + SoundAnswers.at(1),
                       QStringLiteral("программа ждёт: ") + SoundAnswers.at(0)};
    QTest::newRow("17.png, not a PNG") << "17.png" << QStringList{errorBox, QString()};
    QTest::newRow("18.png, a blank chart")
        << "18.png"
        << QStringList{QStringLiteral("программа не смогла прочитать выделенные точки этого "
                                      "графика, и незрячий ученик их не услышит. Точки должны "
                                      "лежать, слева направо, на уровнях %1.")
                           .arg(SoundAnswers.at(1))};
    QTest::newRow("22.png, cut short") << "22.png" << QStringList{errorBox, QString()};
}

// Each file's line names the file and its problem, in the error box's own words where the
// trainer would show one; an empty expected line stands for any message that names the file.
void TestTaskCheck::oneFaultPerFile()
{
    QFETCH(QString, fileName);
    QFETCH(QStringList, report);

    const QStringList lines = reportOn(faultyRun, fileName);
    QCOMPARE(lines.size(), report.size());
    QVERIFY2(lines.first().startsWith(fileName + QStringLiteral(" (")), qPrintable(lines.first()));
    QVERIFY2(lines.first().endsWith(QStringLiteral("): ") + report.first()),
             qPrintable(lines.first()));
    for (qsizetype line = 1; line < lines.size(); ++line) {
        if (report.at(line).isEmpty())
            QVERIFY2(lines.at(line).contains(QStringLiteral("«%1»").arg(fileName)),
                     qPrintable(lines.at(line)));
        else
            QCOMPARE(lines.at(line), report.at(line));
    }
    QCOMPARE(faultyRun.lines.last(), QStringLiteral("Итог: найдено проблем: 9."));
    QCOMPARE(faultyRun.status, 1);
}

void TestTaskCheck::missingFolderIsNotChecked()
{
    const QString missing = QDir(faultyFolder.path()).filePath(QStringLiteral("нет такой"));
    const Run run = runCheck({missing});
    QCOMPARE(run.status, 2);
    QCOMPARE(run.lines,
             QStringList{
                 QStringLiteral("Папка «%1» не найдена.").arg(QDir::toNativeSeparators(missing))});
}

QTEST_MAIN(TestTaskCheck)
#include "tst_taskcheck.moc"
