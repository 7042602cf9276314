// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "soundchartreading.h"

#include "soundchartcolors.h"

#include <QPoint>

#include <algorithm>
#include <cmath>

namespace
{

constexpr int LevelCount = 8;
constexpr int CodeDigits = 3;
// A row is a level line when a quarter of its width is drawn in the level colour.
constexpr int LevelLineShare = 4;
// Smaller patches of the point colour are the blended edges of something else.
constexpr int SmallestPoint = 5;

const QString ScaleLine = QStringLiteral("Шкала амплитуды: %1 уровней, снизу вверх %2");
const QString PointsLine = QStringLiteral("Выделенных точек: %1, слева направо");
const QString PointLine = QStringLiteral("Точка %1 на уровне %2");
const QString Unreadable =
    QStringLiteral("Уровни выделенных точек на этом рисунке не удалось прочитать");

QString codeOfLevel(int level)
{
    return QString::number(level, 2).rightJustified(CodeDigits, u'0');
}

// The rows of each level line from the top, a line drawn several pixels thick counted once at
// its middle.
QList<qreal> levelLines(const QImage &chart)
{
    const QRgb level = SoundChartColors::LevelLine.rgb();
    QList<qreal> lines;
    int runStart = -1;
    for (int y = 0; y <= chart.height(); ++y) {
        bool isLine = false;
        if (y < chart.height()) {
            const auto *row = reinterpret_cast<const QRgb *>(chart.constScanLine(y));
            isLine = std::count(row, row + chart.width(), level) * LevelLineShare >= chart.width();
        }
        if (isLine && runStart < 0)
            runStart = y;
        if (!isLine && runStart >= 0) {
            lines << (runStart + y - 1) / 2.0;
            runStart = -1;
        }
    }
    return lines;
}

// The centre of every patch of the point colour, left to right.
QList<QPointF> markedPoints(const QImage &chart)
{
    const QRgb colour = SoundChartColors::MarkedPoint.rgb();
    const auto isPoint = [&chart, colour](const QPoint &p) {
        return chart.rect().contains(p) && chart.pixel(p) == colour;
    };
    QList<bool> seen(qsizetype(chart.width()) * chart.height(), false);
    const auto index = [&chart](const QPoint &p) {
        return qsizetype(p.y()) * chart.width() + p.x();
    };
    QList<QPointF> centres;
    for (int y = 0; y < chart.height(); ++y) {
        for (int x = 0; x < chart.width(); ++x) {
            if (seen[index({x, y})] || !isPoint({x, y}))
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
                    if (isPoint(q) && !seen[index(q)]) {
                        seen[index(q)] = true;
                        patch << q;
                    }
                }
            }
            if (patch.size() >= SmallestPoint)
                centres << sum / qreal(patch.size());
        }
    }
    std::sort(centres.begin(), centres.end(),
              [](const QPointF &a, const QPointF &b) { return a.x() < b.x(); });
    return centres;
}

// The level whose line is nearest to the row, counted from the lowest line; -1 when the row
// lies between two lines rather than on one.
int levelAt(qreal row, const QList<qreal> &lines)
{
    const qreal spacing = (lines.last() - lines.first()) / (lines.size() - 1);
    const auto nearest = std::min_element(lines.cbegin(), lines.cend(), [row](qreal a, qreal b) {
        return std::abs(a - row) < std::abs(b - row);
    });
    if (std::abs(*nearest - row) > spacing / 4)
        return -1;
    return int(lines.cend() - nearest) - 1;
}

} // namespace

QStringList describeSoundChart(const QImage &picture)
{
    const QImage chart = picture.convertToFormat(QImage::Format_RGB32);
    const QList<qreal> lines = levelLines(chart);
    const QList<QPointF> points = markedPoints(chart);
    if (lines.size() != LevelCount || points.isEmpty())
        return {Unreadable};

    QStringList codes;
    for (int level = 0; level < LevelCount; ++level)
        codes << codeOfLevel(level);
    QStringList description{ScaleLine.arg(LevelCount).arg(codes.join(QStringLiteral(", "))),
                            PointsLine.arg(points.size())};
    for (qsizetype number = 0; number < points.size(); ++number) {
        const int level = levelAt(points.at(number).y(), lines);
        if (level < 0)
            return {Unreadable};
        description << PointLine.arg(number + 1).arg(codeOfLevel(level));
    }
    return description;
}
