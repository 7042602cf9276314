// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
// Reads the committed sound pictures back as a pupil would read them: the marked points, left to
// right, each on a level line of the amplitude scale, give the codes of the expected answer.

#include "expected.h"
#include "pngfile.h"
#include "soundchartcolors.h"
#include "testsupport.h"

#include <QPoint>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace
{

constexpr QSize PictureSize(320, 280);
constexpr int LevelCount = 8;

QImage readDataPicture(const QString &name)
{
    TemporaryWorkingDirectory directory;
    directory.copyDataFile(name);
    return readPngFile(name);
}

bool isColour(const QImage &picture, int x, int y, const QColor &colour)
{
    return picture.pixelColor(x, y) == colour;
}

// Rows, or columns, in which at least minimum pixels have the colour: the lines drawn in it.
QList<int> linesOf(const QImage &picture, const QColor &colour, Qt::Orientation orientation,
                   int minimum)
{
    const bool rows = orientation == Qt::Horizontal;
    const int lineCount = rows ? picture.height() : picture.width();
    const int length = rows ? picture.width() : picture.height();
    QList<int> lines;
    for (int line = 0; line < lineCount; ++line) {
        int count = 0;
        for (int along = 0; along < length; ++along)
            count += rows ? isColour(picture, along, line, colour)
                          : isColour(picture, line, along, colour);
        if (count >= minimum)
            lines << line;
    }
    return lines;
}

// The one distance between neighbouring lines, or 0 when they are not evenly spaced.
int evenSpacing(const QList<int> &lines)
{
    if (lines.size() < 2)
        return 0;
    const int spacing = lines.at(1) - lines.at(0);
    for (qsizetype i = 2; i < lines.size(); ++i) {
        if (lines.at(i) - lines.at(i - 1) != spacing)
            return 0;
    }
    return spacing;
}

struct Blob {
    QPointF centre;
    int size;
};

// The connected patches of the colour, left to right.
QList<Blob> blobsOf(const QImage &picture, const QColor &colour)
{
    QList<Blob> blobs;
    QList<bool> seen(picture.width() * picture.height(), false);
    const auto index = [&picture](const QPoint &p) { return p.y() * picture.width() + p.x(); };
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (seen[index({x, y})] || !isColour(picture, x, y, colour))
                continue;
            QList<QPoint> patch{{x, y}};
            seen[index({x, y})] = true;
            QPointF sum;
            for (qsizetype next = 0; next < patch.size(); ++next) {
                const QPoint p = patch.at(next);
                sum += p;
                for (const QPoint step :
                     {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + step;
                    if (picture.rect().contains(q) && !seen[index(q)] &&
                        isColour(picture, q.x(), q.y(), colour)) {
                        seen[index(q)] = true;
                        patch << q;
                    }
                }
            }
            blobs << Blob{sum / qreal(patch.size()), int(patch.size())};
        }
    }
    std::sort(blobs.begin(), blobs.end(),
              [](const Blob &a, const Blob &b) { return a.centre.x() < b.centre.x(); });
    return blobs;
}

// Whether the wave's own colour shows on both sides of the point just outside its white halo:
// the wave runs through the point rather than past it.
bool waveRunsThrough(const QImage &picture, const QPointF &centre)
{
    constexpr qreal inner = 8;
    constexpr qreal outer = 10;
    bool left = false;
    bool right = false;
    for (int y = int(centre.y() - outer); y <= int(centre.y() + outer); ++y) {
        for (int x = int(centre.x() - outer); x <= int(centre.x() + outer); ++x) {
            const qreal distance = std::hypot(x - centre.x(), y - centre.y());
            if (distance < inner || distance > outer || !picture.rect().contains(x, y) ||
                !isColour(picture, x, y, SoundChartColors::Wave))
                continue;
            left = left || x < centre.x() - 1;
            right = right || x > centre.x() + 1;
        }
    }
    return left && right;
}

QString codeOfLevel(int level)
{
    return QString::number(level, 2).rightJustified(3, u'0');
}

int greyAt(const QImage &picture, const QPoint &point)
{
    return picture.rect().contains(point) ? qGray(picture.pixel(point)) : 255;
}

bool isInk(const QImage &picture, const QPoint &point)
{
    return greyAt(picture, point) < 128;
}

// Whether the glyph between the columns encloses paper that cannot be reached from outside it
// without crossing ink: the counter of a 0, which a 1 has not.
bool enclosesPaper(const QImage &label, int firstColumn, int lastColumn)
{
    // The glyph's columns with a margin of paper all round, from whose edge the fill starts.
    const QRect box(firstColumn - 1, -1, lastColumn - firstColumn + 3, label.height() + 2);
    QList<bool> reached(box.width() * box.height(), false);
    const auto index = [&box](const QPoint &p) {
        return (p.y() - box.top()) * box.width() + p.x() - box.left();
    };
    QList<QPoint> paper;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const bool edge =
                x == box.left() || x == box.right() || y == box.top() || y == box.bottom();
            if (edge && !isInk(label, {x, y})) {
                reached[index({x, y})] = true;
                paper << QPoint(x, y);
            }
        }
    }
    for (qsizetype next = 0; next < paper.size(); ++next) {
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint q = paper.at(next) + step;
            if (box.contains(q) && !reached[index(q)] && !isInk(label, q)) {
                reached[index(q)] = true;
                paper << q;
            }
        }
    }
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            if (!reached[index({x, y})] && !isInk(label, {x, y}))
                return true;
        }
    }
    return false;
}

// The binary code of the label in the area, read as a pupil reads it: each run of columns with
// ink is a digit, 0 where it encloses paper and 1 where it does not. Another font of the same
// metrics, whose strokes fall a pixel otherwise, reads the same.
QString labelIn(const QImage &picture, const QRect &area)
{
    const QImage label = picture.copy(area);
    const auto columnHasInk = [&label](int x) {
        for (int y = 0; y < label.height(); ++y) {
            if (isInk(label, {x, y}))
                return true;
        }
        return false;
    };
    QString code;
    for (int x = 0; x < label.width(); ++x) {
        if (!columnHasInk(x))
            continue;
        const int first = x;
        while (x + 1 < label.width() && columnHasInk(x + 1))
            ++x;
        code += enclosesPaper(label, first, x) ? u'0' : u'1';
    }
    return code;
}

} // namespace

class TestSoundPictures : public QObject
{
    Q_OBJECT

private slots:
    void markedPointsGiveTheAnswer_data();
    void markedPointsGiveTheAnswer();
    void wavePictureShowsTheSameWave_data();
    void wavePictureShowsTheSameWave();
};

void TestSoundPictures::markedPointsGiveTheAnswer_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("answer");
    for (int task = 1; task <= 2; ++task)
        QTest::addRow("task %d", task)
            << expected::DiscretizedPictures.at(task - 1) << expected::SoundAnswers.at(task - 1);
}

void TestSoundPictures::markedPointsGiveTheAnswer()
{
    QFETCH(QString, name);
    QFETCH(QString, answer);
    const QStringList codes = answer.split(u',');
    const QImage picture = readDataPicture(name);
    QCOMPARE(picture.size(), PictureSize);

    // The scale: eight evenly spaced level lines, bottom to top 000 to 111.
    QList<int> levelRows =
        linesOf(picture, SoundChartColors::LevelLine, Qt::Horizontal, picture.width() / 3);
    QCOMPARE(levelRows.size(), LevelCount);
    QVERIFY(evenSpacing(levelRows) > 0);
    std::reverse(levelRows.begin(), levelRows.end());

    // The slices: equal, one per code, the first starting at the amplitude axis.
    const QList<int> sliceEnds =
        linesOf(picture, SoundChartColors::SliceLine, Qt::Vertical, picture.height() / 4);
    QCOMPARE(sliceEnds.size(), codes.size());
    const int sliceWidth = evenSpacing(sliceEnds);
    QVERIFY(sliceWidth > 0);
    const int firstSliceStart = sliceEnds.first() - sliceWidth;
    QCOMPARE(picture.pixelColor(firstSliceStart, levelRows.at(3)), QColor(Qt::black));

    // Each level carries its code to the left of the axis, centred on the level line.
    const int levelSpacing = levelRows.at(0) - levelRows.at(1);
    for (int level = 0; level < LevelCount; ++level) {
        const int row = levelRows.at(level);
        int inkRows = 0;
        int inkRowSum = 0;
        for (int y = row - levelSpacing / 2; y < row + levelSpacing / 2; ++y) {
            bool ink = false;
            for (int x = 0; x < firstSliceStart - 8; ++x)
                ink = ink || picture.pixelColor(x, y).lightness() < 100;
            inkRows += ink;
            inkRowSum += ink ? y : 0;
        }
        QVERIFY2(inkRows >= 8, qPrintable(QStringLiteral("no code beside level %1").arg(level)));
        QVERIFY(qAbs(qreal(inkRowSum) / inkRows - row) <= 2);
        // And the code it carries is the level's own.
        const QRect labelArea(0, row - levelSpacing / 2, firstSliceStart - 8, levelSpacing);
        QCOMPARE(labelIn(picture, labelArea), codeOfLevel(level));
    }

    const QList<Blob> points = blobsOf(picture, SoundChartColors::MarkedPoint);
    QCOMPARE(points.size(), codes.size());
    QStringList read;
    for (qsizetype i = 0; i < points.size(); ++i) {
        const Blob &point = points.at(i);
        const QString where = QStringLiteral("point %1 at %2,%3")
                                  .arg(i + 1)
                                  .arg(point.centre.x())
                                  .arg(point.centre.y());
        QVERIFY2(point.size >= 30, qPrintable(where + " is too small to see"));
        const auto level = std::find_if(levelRows.cbegin(), levelRows.cend(), [&](int row) {
            return qAbs(point.centre.y() - row) <= 0.5;
        });
        QVERIFY2(level != levelRows.cend(), qPrintable(where + " lies between levels"));
        read << codeOfLevel(int(level - levelRows.cbegin()));

        const qreal slice = (point.centre.x() - firstSliceStart) / sliceWidth;
        QVERIFY2(slice > i + 0.25 && slice < i + 0.75,
                 qPrintable(where + " is not inside its slice"));
        QVERIFY2(waveRunsThrough(picture, point.centre), qPrintable(where + " is off the wave"));
    }
    QCOMPARE(read.join(u','), answer);
}

void TestSoundPictures::wavePictureShowsTheSameWave_data()
{
    QTest::addColumn<QString>("wave");
    QTest::addColumn<QString>("discretized");
    QTest::newRow("task 1") << "15.png"
                            << "16.png";
    QTest::newRow("task 2") << "17.png"
                            << "18.png";
}

void TestSoundPictures::wavePictureShowsTheSameWave()
{
    QFETCH(QString, wave);
    QFETCH(QString, discretized);
    const QImage whole = readDataPicture(wave);
    const QImage divided = readDataPicture(discretized);
    QCOMPARE(whole.size(), PictureSize);

    const QList<Blob> points = blobsOf(divided, SoundChartColors::MarkedPoint);
    const auto underAPoint = [&points](int x, int y) {
        return std::any_of(points.cbegin(), points.cend(), [x, y](const Blob &point) {
            return std::hypot(x - point.centre.x(), y - point.centre.y()) <= 8;
        });
    };
    int waveInWhole = 0;
    for (int y = 0; y < whole.height(); ++y) {
        for (int x = 0; x < whole.width(); ++x) {
            const QColor colour = whole.pixelColor(x, y);
            // Not yet divided: no scale, no slices, no points.
            QVERIFY(colour != SoundChartColors::MarkedPoint);
            QVERIFY(colour != SoundChartColors::LevelLine);
            QVERIFY(colour != SoundChartColors::SliceLine);

            // The same wave in both, except where a marked point covers it.
            const bool inWhole = colour == SoundChartColors::Wave;
            const bool inDivided = isColour(divided, x, y, SoundChartColors::Wave);
            QVERIFY2(inWhole == inDivided || (inWhole && underAPoint(x, y)),
                     qPrintable(QStringLiteral("the waves differ at %1,%2").arg(x).arg(y)));
            waveInWhole += inWhole;
        }
    }
    QVERIFY(waveInWhole > 500);
}

QTEST_MAIN(TestSoundPictures)
#include "tst_soundpictures.moc"
