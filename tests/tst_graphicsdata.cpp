// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "coderows.h"
#include "expected.h"
#include "pngfile.h"
#include "testsupport.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

using namespace expected;

namespace
{

// Checks the data of the graphics exercise: the code rows in 1.txt and 2.txt and the pictures
// 13.png and 14.png. Each test that reads a file first makes a working directory object and copies
// the file, then opens it by its bare name, so the copy has to come before the reading. Text files
// become lists of rows through committedCodeRows; pictures are sampled with shadeAt at the cell
// centres and turned back into digits, which are compared with the expected rows.
enum class Shade { Black, White, Other };

// Leaves a wide band between the two colours: lightness 0 to 39 is black, 216 to 255 is white, and
// 40 to 215, both ends included, is Other. A slightly softened black or white still passes, while
// a mid grey of 128 counts as neither.
Shade shadeAt(const QImage &picture, const QPoint &point)
{
    const int lightness = picture.pixelColor(point).lightness();
    if (lightness < 40)
        return Shade::Black;
    if (lightness > 215)
        return Shade::White;
    return Shade::Other;
}

QStringList committedCodeRows(const QString &fileName)
{
    QFile file(fileName);
    QStringList rows;
    for (const CodeRowLine &line : readCodeRows(file))
        rows << line.row;
    return rows;
}

} // namespace

class TestGraphicsData : public QObject
{
    Q_OBJECT

private slots:
    void codeRowFilesHoldEightRowsOfEightDigits_data();
    void codeRowFilesHoldEightRowsOfEightDigits();
    void codeRowFilesShowOtherPictures();
    void taskPictureShowsItsRows_data();
    void taskPictureShowsItsRows();
};

void TestGraphicsData::codeRowFilesHoldEightRowsOfEightDigits_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow("1.txt") << "1.txt";
    QTest::newRow("2.txt") << "2.txt";
}

void TestGraphicsData::codeRowFilesHoldEightRowsOfEightDigits()
{
    QFETCH(QString, fileName);
    TemporaryWorkingDirectory directory;
    directory.copyDataFile(fileName);
    const QStringList rows = committedCodeRows(fileName);
    const QRegularExpression eightDigits(QStringLiteral("^[01]{8}$"));
    for (const QString &row : rows)
        QVERIFY2(eightDigits.match(row).hasMatch(), qPrintable(row));
    // A picture to paint, not an empty grid or a full one.
    const int black = int(rows.join(QString()).count(u'1'));
    // Of the 64 digits of a full grid, 8 to 56 ones leave at least eight cells of each colour.
    QVERIFY(black >= 8 && black <= 56);
}

void TestGraphicsData::codeRowFilesShowOtherPictures()
{
    TemporaryWorkingDirectory directory;
    directory.copyDataFile(QStringLiteral("1.txt"));
    directory.copyDataFile(QStringLiteral("2.txt"));
    const QStringList first = committedCodeRows(QStringLiteral("1.txt"));
    const QStringList second = committedCodeRows(QStringLiteral("2.txt"));
    QVERIFY(first != second);
    for (const QStringList &taken : {Task3Rows, Task4Rows}) {
        QVERIFY(first != taken);
        QVERIFY(second != taken);
    }
}

void TestGraphicsData::taskPictureShowsItsRows_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("13.png") << "13.png" << Task3Rows;
    QTest::newRow("14.png") << "14.png" << Task4Rows;
}

void TestGraphicsData::taskPictureShowsItsRows()
{
    QFETCH(QString, fileName);
    QFETCH(QStringList, rows);
    TemporaryWorkingDirectory directory;
    directory.copyDataFile(fileName);
    // Read as the exercise reads it.
    const QImage picture = readPngFile(fileName);
    const qreal cellWidth = picture.width() / 8.0;
    const qreal cellHeight = picture.height() / 8.0;
    // Adding the half before scaling puts the point inside the cell, and int() cuts off the
    // fraction: in a picture 100 points wide a cell is 12.5 wide, so column 2 gives int(31.25),
    // which is 31.
    const auto centreOf = [&](int row, int column) {
        return QPoint(int((column + 0.5) * cellWidth), int((row + 0.5) * cellHeight));
    };

    QStringList found;
    for (int row = 0; row < 8; ++row) {
        QString digits;
        for (int column = 0; column < 8; ++column) {
            const Shade shade = shadeAt(picture, centreOf(row, column));
            QVERIFY(shade != Shade::Other);
            digits += shade == Shade::Black ? u'1' : u'0';
        }
        found << digits;
    }
    QCOMPARE(found, rows);

    // Between the centres of any two neighbouring cells lies an outline that is neither
    // black nor white, so that the pupil can count the cells also where black cells meet.
    const auto outlineBetween = [&](const QPoint &from, const QPoint &to) {
        // Each difference of two comparisons is -1, 0 or 1, so the walk moves one point at a time.
        // It ends only on reaching the target exactly, so both points must share a row or a
        // column, as the centres of neighbouring cells do.
        const QPoint step((to.x() > from.x()) - (to.x() < from.x()),
                          (to.y() > from.y()) - (to.y() < from.y()));
        for (QPoint point = from; point != to; point += step) {
            if (shadeAt(picture, point) == Shade::Other)
                return true;
        }
        return false;
    };
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            if (column < 7)
                QVERIFY(outlineBetween(centreOf(row, column), centreOf(row, column + 1)));
            if (row < 7)
                QVERIFY(outlineBetween(centreOf(row, column), centreOf(row + 1, column)));
        }
    }
}

QTEST_MAIN(TestGraphicsData)
#include "tst_graphicsdata.moc"
