// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "soundchart.h"

#include "axes.h"
#include "fonts.h"
#include "soundchartcolors.h"
#include "wavemodel.h"

#include <QPainter>

#include <algorithm>

using namespace SoundChartColors;

namespace
{

constexpr QSize PictureSize(320, 280);
// The pixel where the axes cross.
constexpr QPoint Origin(52, 268);
constexpr int LevelCount = 8;
constexpr int CodeDigits = 3;
constexpr int LowestLevelRow = 250;
constexpr int LevelSpacing = 30;
// The time that the slices cover together, in pixels.
constexpr int SlicedWidth = 240;
constexpr qreal WaveWidth = 3;
constexpr qreal PointRadius = 4.5;
constexpr qreal PointHaloRadius = 6.5;
constexpr int TickLength = 5;
constexpr int LabelGap = 8;
constexpr int SliceLineOverhang = 14;

// Lines and points sit on pixel centres, so one-pixel lines stay crisp and a marked point
// covers its pixels symmetrically about the level line.
qreal centre(int pixel)
{
    return pixel + 0.5;
}

int levelRow(int level)
{
    return LowestLevelRow - level * LevelSpacing;
}

qreal levelY(qreal level)
{
    return centre(LowestLevelRow) - level * LevelSpacing;
}

// The time axis of one task: its slices, equal and whole pixels wide.
struct Slices {
    explicit Slices(int count) : count(count), width(SlicedWidth / count) {}

    int boundaryColumn(int slice) const { return Origin.x() + slice * width; }
    qreal x(qreal position) const { return centre(Origin.x()) + position * width; }
    qreal sampleX(int slice) const { return x(slice + 0.5); }

    int count;
    int width;
};

int levelOfCode(const QString &code)
{
    return code.toInt(nullptr, 2);
}

QString codeOfLevel(int level)
{
    return QString::number(level, 2).rightJustified(CodeDigits, u'0');
}

WaveModel waveOf(const SoundWaveShape &shape, const Slices &slices)
{
    // (position, level) of every point the wave passes through, the marked points among them.
    QList<QPointF> passes = shape.shapingPoints;
    passes << QPointF(0, shape.startLevel) << QPointF(slices.count, shape.endLevel);
    for (int slice = 0; slice < slices.count; ++slice)
        passes << QPointF(slice + 0.5, levelOfCode(shape.sampleCodes.at(slice)));
    std::sort(passes.begin(), passes.end(),
              [](const QPointF &a, const QPointF &b) { return a.x() < b.x(); });

    QList<QPointF> knots;
    for (const QPointF &pass : passes)
        knots << QPointF(slices.x(pass.x()), levelY(pass.y()));
    return WaveModel(knots);
}

QImage blankChart()
{
    QImage image(PictureSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

void drawAxisNames(QPainter &painter)
{
    painter.setPen(Qt::black);
    QFont font = sansFont(16);
    font.setItalic(true);
    painter.setFont(font);
    painter.drawText(QPoint(Origin.x() + 12, 16), QStringLiteral("A"));
    painter.drawText(QPoint(PictureSize.width() - 14, Origin.y() - 10), QStringLiteral("t"));
}

void drawFrame(QPainter &painter)
{
    drawAxes(painter, QPointF(centre(Origin.x()), centre(Origin.y())), PictureSize);
    drawAxisNames(painter);
}

void drawWave(QPainter &painter, const WaveModel &model)
{
    painter.setPen(QPen(Wave, WaveWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(model.outline(0.5));
}

// Level lines across the slices, a tick on the amplitude axis and the code beside each level.
void drawScale(QPainter &painter, const Slices &slices)
{
    painter.setFont(sansFont(14, QFont::Bold));
    painter.setPen(Qt::black);
    const int capHeight = painter.fontMetrics().capHeight();
    for (int level = 0; level < LevelCount; ++level) {
        const int row = levelRow(level);
        painter.fillRect(Origin.x() + 2, row, slices.boundaryColumn(slices.count) - Origin.x() - 1,
                         1, LevelLine);
        painter.fillRect(Origin.x() - TickLength, row, TickLength, 1, Qt::black);

        const QString code = codeOfLevel(level);
        const int right = Origin.x() - TickLength - LabelGap;
        painter.drawText(right - painter.fontMetrics().horizontalAdvance(code),
                         row + (capHeight + 1) / 2, code);
    }
}

void drawSliceLines(QPainter &painter, const Slices &slices)
{
    QPen dashed(SliceLine, 1, Qt::CustomDashLine, Qt::FlatCap);
    dashed.setDashPattern({4, 3});
    painter.setPen(dashed);
    const qreal top = centre(levelRow(LevelCount - 1) - SliceLineOverhang);
    const qreal bottom = centre(Origin.y() - 2);
    for (int slice = 1; slice <= slices.count; ++slice) {
        const qreal x = centre(slices.boundaryColumn(slice));
        painter.drawLine(QPointF(x, top), QPointF(x, bottom));
    }
}

// Each point lies on the wave itself, where the wave crosses the middle of its slice.
void drawMarkedPoints(QPainter &painter, const WaveModel &model, const Slices &slices)
{
    painter.setPen(Qt::NoPen);
    for (int slice = 0; slice < slices.count; ++slice) {
        const qreal x = slices.sampleX(slice);
        const QPointF point(x, model.yAt(x));
        painter.setBrush(Qt::white);
        painter.drawEllipse(point, PointHaloRadius, PointHaloRadius);
        painter.setBrush(MarkedPoint);
        painter.drawEllipse(point, PointRadius, PointRadius);
    }
}

} // namespace

QImage drawSoundWave(const SoundWaveShape &shape)
{
    const Slices slices(int(shape.sampleCodes.size()));
    QImage image = blankChart();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawFrame(painter);
    drawWave(painter, waveOf(shape, slices));
    return image;
}

QImage drawDiscretizedSound(const SoundWaveShape &shape)
{
    const Slices slices(int(shape.sampleCodes.size()));
    const WaveModel model = waveOf(shape, slices);
    QImage image = blankChart();
    QPainter painter(&image);
    // The scale is drawn pixel-exact, so its lines keep their one colour.
    drawScale(painter, slices);
    drawSliceLines(painter, slices);
    painter.setRenderHint(QPainter::Antialiasing);
    drawFrame(painter);
    drawWave(painter, model);
    drawMarkedPoints(painter, model, slices);
    return image;
}
