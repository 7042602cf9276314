// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "picturereading.h"

#include "cellpicturereading.h"
#include "colors.h"
#include "firstframe.h"
#include "graphicstasks.h"
#include "soundchartcolors.h"
#include "soundchartreading.h"
#include "statistics.h"

#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <functional>

namespace
{

// The largest picture the trainer loads: 33 554 432 points.
constexpr int LargestSide = 5792;
// The sound exercise's picture box.
constexpr QSize ChartBox(320, 280);

// Times how long it takes to put a picture into words, for a committed file and for a generated
// picture of the largest size. The two generators paint on the plain square made here, timed
// collects one sample per run, and compare prints both sets with the ratio of their medians.
// Pictures are loaded or painted before the timing starts, so the samples cover reading and
// describing alone.
QImage filled(const QColor &colour)
{
    QImage picture(LargestSide, LargestSide, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// Task 3's cells, each 724 points wide.
QImage largestCellPicture()
{
    QImage picture = filled(Qt::white);
    QPainter painter(&picture);
    // 5792 divides by 8 without a remainder, so the cells cover the picture to its edge.
    constexpr int Cell = LargestSide / 8;
    // Index 2 is task 3, as the list counts from zero.
    const QStringList &rows = GraphicsTasks.at(2).answerRows;
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            // Only the ones are painted; every other cell keeps the white of the fill.
            if (rows.at(row).at(column) == u'1')
                painter.fillRect(column * Cell, row * Cell, Cell, Cell, Qt::black);
        }
    }
    return picture;
}

// The point colour all over, and the eight level lines of a chart across it where the box shows
// them: the worst a chart may ask of the reader, one patch of the point colour as large as
// the box.
QImage hardestLargestChart()
{
    QImage picture = filled(SoundChartColors::MarkedPoint);
    QPainter painter(&picture);
    // The lines lie at heights 250, 220 and so on up to 40, all within the 280 points of
    // ChartBox's height.
    for (int level = 0; level < 8; ++level)
        painter.fillRect(0, 250 - 30 * level, LargestSide, 1, SoundChartColors::LevelLine);
    return picture;
}

Samples timed(int runs, const std::function<QStringList()> &describeInWords)
{
    Samples samples;
    for (int run = 0; run < runs; ++run) {
        const long long started = monotonicNanoseconds();
        const QStringList words = describeInWords();
        // Nanoseconds become milliseconds: 2500000 gives 2.5. The clock is read before the check
        // below, which therefore adds nothing to the sample.
        samples << (monotonicNanoseconds() - started) / 1e6;
        // An empty description ends the whole benchmark, so that the time of a reading that found
        // nothing never enters the medians.
        if (words.isEmpty())
            qFatal("a picture told in no words");
    }
    return samples;
}

void compare(QTextStream &out, const QString &what, const Samples &baseline, const Samples &largest)
{
    out << "  " << what << '\n';
    out << "    committed picture " << describe(baseline) << '\n';
    out << "    5792 x 5792       " << describe(largest) << '\n';
    // Largest over committed: medians of 500 ms and 2 ms print 250.0.
    out << "    ratio of medians: " << formatted(median(largest) / median(baseline), 1) << '\n';
}

} // namespace

void measurePictureReading(QTextStream &out, int runs)
{
    out << "Reading a picture for screen readers (" << runs << " runs), ms\n";
    const QColor background = clInfoBk();

    // The relative name depends on the working directory. QImage reports no error for a missing
    // file; it is just null.
    const QImage committedCells(QStringLiteral("13.png"));
    const QImage largestCells = largestCellPicture();
    // Binds a picture to a function without arguments, as timed expects. The picture is held by
    // reference, so pass a named image that outlives the timing, not a temporary.
    const auto readCells = [&background](const QImage &picture) {
        return [&picture, &background] {
            return describeCellPicture(readCellPicture(picture, background));
        };
    };
    compare(out, QStringLiteral("cells of 13.png"), timed(runs, readCells(committedCells)),
            timed(runs, readCells(largestCells)));

    const QImage committedChart(QStringLiteral("16.png"));
    const QImage largestChart = hardestLargestChart();
    const auto readChart = [&background](const QImage &picture) {
        return [&picture, &background] {
            return describeSoundChart(readSoundChart(picture, background, ChartBox));
        };
    };
    // The arguments are evaluated before compare runs, so nothing is printed for this pair until
    // both series are finished.
    compare(out,
            QStringLiteral(
                "points of 16.png; the large one in the point colour with level lines across"),
            timed(runs, readChart(committedChart)), timed(runs, readChart(largestChart)));
}
