// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "soundchartreading.h"

#include "shownpicture.h"
#include "soundchartcolors.h"
#include "spokentext.h"

#include <QPoint>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace
{

constexpr int LevelCount = 8;
constexpr int CodeDigits = 3;
// A row is a level line when a quarter of its width is drawn in the level colour.
constexpr int LevelLineShare = 4;
// Parts of the point colour this many points apart or nearer make one patch: a line of another
// colour, one or two points wide, may cross a marked point.
constexpr int BridgedGap = 2;
// A patch smaller than this is a speck, not a marked point.
constexpr int SmallestPoint = 5;
// The marked points of a chart are drawn alike: a patch whose area, width or height is more
// than this many times another's, or whose width is that many times its height or the other
// way round, is not one marked point.
constexpr qreal AlikeFactor = 1.6;

const QString ScaleLine = QStringLiteral("Шкала амплитуды: %1 уровней, снизу вверх %2");
const QString PointsLine = QStringLiteral("Выделенных точек: %1, слева направо");
const QString PointLine = QStringLiteral("Точка %1 на уровне %2");
const QString UnreadableChart =
    QStringLiteral("Уровни выделенных точек на этом рисунке не удалось прочитать");

QString codeOfLevel(int level)
{
    return QString::number(level, 2).rightJustified(CodeDigits, u'0');
}

// A level line: its row from the top, a line drawn several pixels thick counted at its middle,
// and the columns where it begins and ends.
struct LevelLine {
    qreal row = 0;
    int left = 0;
    int right = 0;
};

// The level lines from the top.
QList<LevelLine> levelLines(const QImage &chart)
{
    const QRgb level = SoundChartColors::LevelLine.rgb();
    QList<LevelLine> lines;
    int runStart = -1;
    LevelLine line;
    for (int y = 0; y <= chart.height(); ++y) {
        const QRgb *row =
            y < chart.height() ? reinterpret_cast<const QRgb *>(chart.constScanLine(y)) : nullptr;
        const bool isLine =
            row && std::count(row, row + chart.width(), level) * LevelLineShare >= chart.width();
        if (isLine) {
            const int left = int(std::find(row, row + chart.width(), level) - row);
            const int right = int(std::find(std::make_reverse_iterator(row + chart.width()),
                                            std::make_reverse_iterator(row), level) -
                                  std::make_reverse_iterator(row + chart.width()));
            if (runStart < 0) {
                runStart = y;
                line = {0, left, chart.width() - 1 - right};
            } else {
                line.left = std::min(line.left, left);
                line.right = std::max(line.right, chart.width() - 1 - right);
            }
        }
        if (!isLine && runStart >= 0) {
            line.row = (runStart + y - 1) / 2.0;
            lines << line;
            runStart = -1;
        }
    }
    return lines;
}

// A patch of the point colour: its centre, its size in pixels and the rectangle round it.
struct Patch {
    QPointF centre;
    int area = 0;
    QRect bounds;
};

// The patches of the point colour, left to right.
QList<Patch> pointPatches(const QImage &chart)
{
    const QRgb colour = SoundChartColors::MarkedPoint.rgb();
    const auto isPoint = [&chart, colour](const QPoint &p) {
        return chart.rect().contains(p) &&
               reinterpret_cast<const QRgb *>(chart.constScanLine(p.y()))[p.x()] == colour;
    };
    QList<bool> seen(qsizetype(chart.width()) * chart.height(), false);
    const auto index = [&chart](const QPoint &p) {
        return qsizetype(p.y()) * chart.width() + p.x();
    };
    constexpr int Reach = BridgedGap + 1;
    QList<Patch> patches;
    for (int y = 0; y < chart.height(); ++y) {
        for (int x = 0; x < chart.width(); ++x) {
            if (seen[index({x, y})] || !isPoint({x, y}))
                continue;
            QList<QPoint> patch{{x, y}};
            seen[index({x, y})] = true;
            QPointF sum;
            QRect bounds(x, y, 1, 1);
            for (qsizetype next = 0; next < patch.size(); ++next) {
                const QPoint p = patch.at(next);
                sum += p;
                bounds |= QRect(p, QSize(1, 1));
                for (int dy = -Reach; dy <= Reach; ++dy) {
                    for (int dx = -Reach; dx <= Reach; ++dx) {
                        const QPoint q = p + QPoint(dx, dy);
                        if (isPoint(q) && !seen[index(q)]) {
                            seen[index(q)] = true;
                            patch << q;
                        }
                    }
                }
            }
            patches << Patch{sum / qreal(patch.size()), int(patch.size()), bounds};
        }
    }
    std::sort(patches.begin(), patches.end(),
              [](const Patch &a, const Patch &b) { return a.centre.x() < b.centre.x(); });
    return patches;
}

bool alike(qreal a, qreal b)
{
    return a <= b * AlikeFactor && b <= a * AlikeFactor;
}

// Every patch is one whole marked point: none is a speck or cut by the edge of what is shown,
// each is about as wide as it is high, and all are about the same size.
bool areWholePoints(const QList<Patch> &patches, const QSize &shown)
{
    const QRect inner = QRect(QPoint(0, 0), shown).adjusted(1, 1, -1, -1);
    const Patch &first = patches.first();
    return std::all_of(patches.cbegin(), patches.cend(), [&](const Patch &patch) {
        return patch.area >= SmallestPoint && inner.contains(patch.bounds) &&
               alike(patch.bounds.width(), patch.bounds.height()) &&
               alike(patch.area, first.area) && alike(patch.bounds.width(), first.bounds.width()) &&
               alike(patch.bounds.height(), first.bounds.height());
    });
}

// The level whose line is nearest to the row, counted from the lowest line; -1 when the row
// lies between two lines rather than on one.
int levelAt(qreal row, const QList<LevelLine> &lines)
{
    const qreal spacing = (lines.last().row - lines.first().row) / (lines.size() - 1);
    const auto nearest =
        std::min_element(lines.cbegin(), lines.cend(), [row](const auto &a, const auto &b) {
            return std::abs(a.row - row) < std::abs(b.row - row);
        });
    if (std::abs(nearest->row - row) > spacing / 4)
        return -1;
    return int(lines.cend() - nearest) - 1;
}

} // namespace

SoundChartReading readSoundChart(const QImage &picture, const QColor &background,
                                 const QSize &shownSize)
{
    if (picture.isNull())
        return {};
    // Only what the box shows is read, which also bounds the time that reading takes.
    const QImage chart =
        shownOver(picture.copy(QRect(QPoint(0, 0), shownSize) & picture.rect()), background);
    const QList<LevelLine> lines = levelLines(chart);
    if (lines.size() != LevelCount)
        return {SoundChartProblem::NoScale, {}};
    const QList<Patch> points = pointPatches(chart);
    if (points.isEmpty())
        return {SoundChartProblem::NoPoints, {}};
    if (!areWholePoints(points, chart.size()))
        return {SoundChartProblem::UnclearPoint, {}};

    const auto leftmost = std::min_element(lines.cbegin(), lines.cend(),
                                           [](auto &a, auto &b) { return a.left < b.left; });
    const auto rightmost = std::max_element(lines.cbegin(), lines.cend(),
                                            [](auto &a, auto &b) { return a.right < b.right; });
    QStringList levels;
    for (const Patch &point : points) {
        if (point.centre.x() < leftmost->left || point.centre.x() > rightmost->right)
            return {SoundChartProblem::PointOutsideScale, {}};
        const int level = levelAt(point.centre.y(), lines);
        if (level < 0)
            return {SoundChartProblem::PointBetweenLevels, {}};
        levels << codeOfLevel(level);
    }
    return {SoundChartProblem::None, levels};
}

QStringList describeSoundChart(const SoundChartReading &reading)
{
    if (!reading.isRead())
        return {UnreadableChart};
    QStringList codes;
    for (int level = 0; level < LevelCount; ++level)
        codes << codeOfLevel(level);
    QStringList description{ScaleLine.arg(LevelCount).arg(codes.join(QStringLiteral(", "))),
                            PointsLine.arg(markedNumber(reading.levels.size()))};
    for (qsizetype number = 0; number < reading.levels.size(); ++number)
        description << PointLine.arg(markedNumber(number + 1), reading.levels.at(number));
    return description;
}
