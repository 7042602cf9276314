// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
// «Отмена» in the error box of a data file ends the program by itself, with the status 1,
// whichever file it was and whether the box came at an opening or at a later step: the
// program runs as a process of its own (cancellingpupil), as a pupil starts it.
#include "expected.h"
#include "testsupport.h"

#include <QProcess>
#include <QtTest>

class TestCancel : public QObject
{
    Q_OBJECT

private slots:
    void cancelEndsTheProgram_data();
    void cancelEndsTheProgram();
};

void TestCancel::cancelEndsTheProgram_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("answer");
    // 1.txt and 15.png are read as their window opens, the others at a later step.
    for (const QString &file : expected::DataFiles)
        QTest::newRow(qPrintable(file)) << file << QStringLiteral("click");
    QTest::newRow("15.png, Escape") << QStringLiteral("15.png") << QStringLiteral("escape");
    QTest::newRow("16.png, Escape") << QStringLiteral("16.png") << QStringLiteral("escape");
}

void TestCancel::cancelEndsTheProgram()
{
    QFETCH(QString, file);
    QFETCH(QString, answer);
    TemporaryWorkingDirectory folder;
    for (const QString &dataFile : expected::DataFiles) {
        if (dataFile != file)
            folder.copyDataFile(dataFile);
    }

    QProcess pupil;
    pupil.setWorkingDirectory(folder.path());
#ifdef Q_OS_WIN
    // On the platform a pupil has, not the tests' offscreen one: tearing down real windows
    // moves the focus as it goes.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    pupil.setProcessEnvironment(environment);
#endif
    pupil.start(QCoreApplication::applicationDirPath() + QStringLiteral("/cancellingpupil"),
                {file, answer});
    const bool ended = pupil.waitForFinished(60'000);
    if (!ended)
        pupil.kill();
    const QByteArray printed = pupil.readAllStandardOutput() + pupil.readAllStandardError();
    QVERIFY2(ended, printed.constData());
    // A crash ends a process on Linux by a signal; on Windows with an exception code as its
    // status (0xC0000005 for an access violation), which Wine also reports on its output.
    QVERIFY2(pupil.exitStatus() == QProcess::NormalExit, printed.constData());
    QVERIFY2(pupil.exitCode() == 1, qPrintable(QStringLiteral("status %1: %2")
                                                   .arg(QString::number(uint(pupil.exitCode()), 16),
                                                        QString::fromLocal8Bit(printed))));
    QVERIFY2(!printed.contains("Unhandled exception") && !printed.contains("page fault"),
             printed.constData());
}

QTEST_GUILESS_MAIN(TestCancel)
#include "tst_cancel.moc"
