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

constexpr QSize pictureSize(320, 280);
// The pixel where the axes cross.
constexpr QPoint origin(52, 268);
constexpr int levelCount = 8;
constexpr int codeDigits = 3;
constexpr int lowestLevelRow = 250;
constexpr int levelSpacing = 30;
// The time that the slices cover together, in pixels.
constexpr int slicedWidth = 240;
constexpr qreal waveWidth = 3;
constexpr qreal pointRadius = 4.5;
constexpr qreal pointHaloRadius = 6.5;
constexpr int tickLength = 5;
constexpr int labelGap = 8;
constexpr int sliceLineOverhang = 14;

// Lines and points sit on pixel centres, so one-pixel lines stay crisp and a marked point
// covers its pixels symmetrically about the level line.
qreal centre(int pixel)
{
    return pixel + 0.5;
}

int levelRow(int level)
{
    return lowestLevelRow - level * levelSpacing;
}

qreal levelY(qreal level)
{
    return centre(lowestLevelRow) - level * levelSpacing;
}

// The time axis of one task: its slices, equal and whole pixels wide.
struct Slices {
    explicit Slices(int count) : count(count), width(slicedWidth / count) {}

    int boundaryColumn(int slice) const { return origin.x() + slice * width; }
    qreal x(qreal position) const { return centre(origin.x()) + position * width; }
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
    return QString::number(level, 2).rightJustified(codeDigits, u'0');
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
    QImage image(pictureSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

void drawAxisNames(QPainter &painter)
{
    painter.setPen(Qt::black);
    QFont font = sansFont(16);
    font.setItalic(true);
    painter.setFont(font);
    painter.drawText(QPoint(origin.x() + 12, 16), QStringLiteral("A"));
    painter.drawText(QPoint(pictureSize.width() - 14, origin.y() - 10), QStringLiteral("t"));
}

void drawFrame(QPainter &painter)
{
    drawAxes(painter, QPointF(centre(origin.x()), centre(origin.y())), pictureSize);
    drawAxisNames(painter);
}

void drawWave(QPainter &painter, const WaveModel &model)
{
    painter.setPen(QPen(wave, waveWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(model.outline(0.5));
}

// Level lines across the slices, a tick on the amplitude axis and the code beside each level.
void drawScale(QPainter &painter, const Slices &slices)
{
    painter.setFont(sansFont(14, QFont::Bold));
    painter.setPen(Qt::black);
    const int capHeight = painter.fontMetrics().capHeight();
    for (int level = 0; level < levelCount; ++level) {
        const int row = levelRow(level);
        painter.fillRect(origin.x() + 2, row, slices.boundaryColumn(slices.count) - origin.x() - 1,
                         1, levelLine);
        painter.fillRect(origin.x() - tickLength, row, tickLength, 1, Qt::black);

        const QString code = codeOfLevel(level);
        const int right = origin.x() - tickLength - labelGap;
        painter.drawText(right - painter.fontMetrics().horizontalAdvance(code),
                         row + (capHeight + 1) / 2, code);
    }
}

void drawSliceLines(QPainter &painter, const Slices &slices)
{
    QPen dashed(sliceLine, 1, Qt::CustomDashLine, Qt::FlatCap);
    dashed.setDashPattern({4, 3});
    painter.setPen(dashed);
    const qreal top = centre(levelRow(levelCount - 1) - sliceLineOverhang);
    const qreal bottom = centre(origin.y() - 2);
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
        painter.drawEllipse(point, pointHaloRadius, pointHaloRadius);
        painter.setBrush(markedPoint);
        painter.drawEllipse(point, pointRadius, pointRadius);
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
