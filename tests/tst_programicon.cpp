// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "programicon.h"

#include <QtTest>

// The window icon of every window of the program, built in from the generated icon files in
// the sizes title bars and task bars show.
class ProgramIconTest : public QObject
{
    Q_OBJECT

private slots:
    void hasEverySizeDrawn_data();
    void hasEverySizeDrawn();
};

void ProgramIconTest::hasEverySizeDrawn_data()
{
    QTest::addColumn<int>("size");
    for (const int size : {16, 24, 32, 48, 64})
        QTest::addRow("%dx%d", size, size) << size;
}

// Each size is drawn for itself, not scaled from another: a tile with a transparent corner.
// It is the picture installed for the desktops in that size.
void ProgramIconTest::hasEverySizeDrawn()
{
    QFETCH(int, size);
    const QIcon icon = programIcon();
    QVERIFY(icon.availableSizes().contains(QSize(size, size)));
    const QImage image = icon.pixmap(QSize(size, size), 1.0).toImage();
    QCOMPARE(image.size(), QSize(size, size));
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(size / 2, size / 2)), 255);
    const QImage installed(QStringLiteral(PROJECT_PICTURES_DIR "/icon/%1.png").arg(size));
    QCOMPARE(image.convertToFormat(QImage::Format_ARGB32_Premultiplied),
             installed.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

QTEST_MAIN(ProgramIconTest)
#include "tst_programicon.moc"
