// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QStringList>

// A discretized sound chart read from its own pixels, as the picture box shows it: only the
// part that the box of that size shows from the picture's top-left corner, transparent parts
// showing the box's background. The level lines of its amplitude scale and its marked points
// are found by their colours (soundchartcolors.h); the levels are coded 000 for the lowest
// line up to 111 for the highest, as the scale is labelled. A marked point is a patch of the
// point colour, whole even where a thin line of another colour crosses it; each one, left to
// right, lies on the level line nearest to its centre.
// The reader says that it cannot read a chart rather than guess: when a patch of the point
// colour is much smaller or larger than the others (a speck, or two points that touch), lies
// outside the scale (a legend), is cut by the edge of the box, or lies between two levels.

enum class SoundChartProblem {
    None,
    // There is no picture.
    Empty,
    // Not eight level lines.
    NoScale,
    // No marked point.
    NoPoints,
    // A patch of the point colour that is not one whole marked point.
    UnclearPoint,
    // A marked point to the left or right of the level lines.
    PointOutsideScale,
    // A marked point between two level lines rather than on one.
    PointBetweenLevels,
};

struct SoundChartReading {
    SoundChartProblem problem = SoundChartProblem::Empty;
    // The code of the level of each marked point, left to right, as "011"; empty unless the
    // chart was read.
    QStringList levels;

    bool isRead() const { return problem == SoundChartProblem::None; }
};

SoundChartReading readSoundChart(const QImage &picture, const QColor &background,
                                 const QSize &shownSize);

// The reading told in words for screen readers: the scale, the number of points, then the
// level of each point; or one line saying that the levels could not be read.
QStringList describeSoundChart(const SoundChartReading &reading);
