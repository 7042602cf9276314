// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "cellpicturereading.h"

#include "shownpicture.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace
{

constexpr int Cells = 8;
// Points read along each side at most.
constexpr int MostSamples = 512;
// Grey levels (0 black to 255 white) that count as black and as white; between them a point
// is neither, as in a gradient or a photograph.
constexpr int DarkAtMost = 85;
constexpr int LightAtLeast = 170;
// Shares as one part in so many. The middle of a cell leaves out this share of the cell at
// each edge.
constexpr int BorderShare = 6;
// The middle of a cell is in one shade when no more than this share of it is in another:
// scanner specks and a stray point do not change a cell.
constexpr int SpeckShare = 8;
// A margin is blank when no more than this share of it is dark.
constexpr int MarginSpeckShare = 100;
// A line of points belongs to the drawing when at least this share of it is not white.
constexpr int DrawingShare = 32;

const QString Overview = QStringLiteral("Рисунок из %1 строк по %1 клеток, строки сверху вниз");
const QString RowLine = QStringLiteral("Строка %1: %2");
const QString BlackCell = QStringLiteral("черная");
const QString WhiteCell = QStringLiteral("белая");
const QString UnreadableCells = QStringLiteral("Клетки на этом рисунке не удалось прочитать");

enum class Shade { Dark, Light, Between };

// The picture as shown, at most MostSamples points a side, each point black, white or between.
class Shades
{
public:
    Shades(const QImage &picture, const QColor &background)
        : shown(shownOver(picture.width() > MostSamples || picture.height() > MostSamples
                              ? picture.scaled(std::min(picture.width(), MostSamples),
                                               std::min(picture.height(), MostSamples),
                                               Qt::IgnoreAspectRatio, Qt::FastTransformation)
                              : picture,
                          background)),
          pointsAcross(qreal(picture.width()) / shown.width()),
          pointsDown(qreal(picture.height()) / shown.height())
    {
    }

    int width() const { return shown.width(); }
    int height() const { return shown.height(); }
    Shade at(int x, int y) const
    {
        const int grey = qGray(reinterpret_cast<const QRgb *>(shown.constScanLine(y))[x]);
        return grey <= DarkAtMost     ? Shade::Dark
               : grey >= LightAtLeast ? Shade::Light
                                      : Shade::Between;
    }
    // A length across, in points read, as the same length down, and the other way round.
    qreal acrossAsDown(qreal length) const { return length * pointsAcross / pointsDown; }
    qreal downAsAcross(qreal length) const { return length * pointsDown / pointsAcross; }

private:
    QImage shown;
    qreal pointsAcross;
    qreal pointsDown;
};

// Where the eight cells lie along one side, in points read: where the first begins, and the
// size of each.
struct Span {
    qreal start = 0;
    qreal cell = 0;

    qreal end() const { return start + Cells * cell; }
    bool operator==(const Span &other) const
    {
        return std::abs(start - other.start) < 0.01 && std::abs(cell - other.cell) < 0.01;
    }

    // The points of the middle of a cell, [first, end), on a side of that length; at least the
    // one at its centre.
    std::pair<int, int> middle(int index, int length) const
    {
        const qreal from = start + index * cell;
        const qreal border = cell / BorderShare;
        int first = int(std::ceil(from + border));
        int last = int(std::ceil(from + cell - border));
        if (first >= last) {
            first = int(std::floor(from + cell / 2));
            last = first + 1;
        }
        return {std::clamp(first, 0, length), std::clamp(last, 0, length)};
    }
};

// The points of a side that belong to the drawing, first and last; none on a blank picture.
std::optional<std::pair<int, int>> drawnRange(const QList<int> &drawnCounts, int across)
{
    const auto drawn = [across](int count) { return count * DrawingShare >= across; };
    const auto first = std::find_if(drawnCounts.cbegin(), drawnCounts.cend(), drawn);
    if (first == drawnCounts.cend())
        return std::nullopt;
    const auto last = std::find_if(drawnCounts.crbegin(), drawnCounts.crend(), drawn);
    return std::pair(int(first - drawnCounts.cbegin()), int(drawnCounts.crend() - last) - 1);
}

// Where the cells may lie along a side: over the whole side; over the drawing alone, inside a
// blank margin; or, as square cells of a size the other side gives, in the middle of the side.
QList<Span> possibleSpans(int length, const std::optional<std::pair<int, int>> &drawn,
                          const QList<qreal> &squareCells)
{
    QList<Span> spans{{0, qreal(length) / Cells}};
    const auto add = [&spans, length](const Span &span) {
        if (span.cell >= 1 && span.start > -0.5 && span.end() < length + 0.5 &&
            !spans.contains(span))
            spans << span;
    };
    if (drawn)
        add({qreal(drawn->first), qreal(drawn->second + 1 - drawn->first) / Cells});
    for (const qreal cell : squareCells)
        add({(length - Cells * cell) / 2, cell});
    return spans;
}

// The rows of the picture when its cells lie there, or nothing when a cell is not one shade
// through its middle or the margin around the cells is not blank.
std::optional<QStringList> rowsIn(const Shades &shades, const Span &across, const Span &down)
{
    if (across.cell < 1 || down.cell < 1)
        return std::nullopt;
    QStringList rows;
    for (int row = 0; row < Cells; ++row) {
        QString code;
        const auto [top, bottom] = down.middle(row, shades.height());
        for (int column = 0; column < Cells; ++column) {
            const auto [left, right] = across.middle(column, shades.width());
            int dark = 0;
            int light = 0;
            for (int y = top; y < bottom; ++y) {
                for (int x = left; x < right; ++x) {
                    const Shade shade = shades.at(x, y);
                    dark += shade == Shade::Dark;
                    light += shade == Shade::Light;
                }
            }
            const int points = (bottom - top) * (right - left);
            if (points == 0)
                return std::nullopt;
            if (dark * SpeckShare >= points * (SpeckShare - 1))
                code += u'1';
            else if (light * SpeckShare >= points * (SpeckShare - 1))
                code += u'0';
            else
                return std::nullopt;
        }
        rows << code;
    }

    const int left = int(std::floor(across.start));
    const int right = int(std::ceil(across.end()));
    const int top = int(std::floor(down.start));
    const int bottom = int(std::ceil(down.end()));
    int marginPoints = 0;
    int darkInMargin = 0;
    for (int y = 0; y < shades.height(); ++y) {
        for (int x = 0; x < shades.width(); ++x) {
            if (x >= left && x < right && y >= top && y < bottom)
                continue;
            ++marginPoints;
            darkInMargin += shades.at(x, y) == Shade::Dark;
        }
    }
    if (darkInMargin * MarginSpeckShare > marginPoints)
        return std::nullopt;
    return rows;
}

} // namespace

CellPictureReading readCellPicture(const QImage &picture, const QColor &background)
{
    if (picture.isNull())
        return {};
    const Shades shades(picture, background);
    QList<int> drawnInColumn(shades.width(), 0);
    QList<int> drawnInRow(shades.height(), 0);
    for (int y = 0; y < shades.height(); ++y) {
        for (int x = 0; x < shades.width(); ++x) {
            if (shades.at(x, y) != Shade::Light) {
                ++drawnInColumn[x];
                ++drawnInRow[y];
            }
        }
    }
    const auto drawnColumns = drawnRange(drawnInColumn, shades.height());
    const auto drawnRows = drawnRange(drawnInRow, shades.width());

    // Square cells of the sizes that the other side's spans give.
    const QList<Span> acrossAlone = possibleSpans(shades.width(), drawnColumns, {});
    const QList<Span> downAlone = possibleSpans(shades.height(), drawnRows, {});
    QList<qreal> cellsAcrossAsDown;
    for (const Span &span : acrossAlone)
        cellsAcrossAsDown << shades.acrossAsDown(span.cell);
    QList<qreal> cellsDownAsAcross;
    for (const Span &span : downAlone)
        cellsDownAsAcross << shades.downAsAcross(span.cell);
    const QList<Span> across = possibleSpans(shades.width(), drawnColumns, cellsDownAsAcross);
    const QList<Span> down = possibleSpans(shades.height(), drawnRows, cellsAcrossAsDown);

    QList<QStringList> readings;
    for (const Span &columns : across) {
        for (const Span &rows : down) {
            const auto read = rowsIn(shades, columns, rows);
            if (read && !readings.contains(*read))
                readings << *read;
        }
    }
    if (readings.isEmpty())
        return {CellPictureProblem::NoCells, {}};
    if (readings.size() > 1)
        return {CellPictureProblem::SeveralGrids, {}};
    return {CellPictureProblem::None, readings.first()};
}

QStringList describeCellPicture(const CellPictureReading &reading)
{
    if (!reading.isRead())
        return {UnreadableCells};
    QStringList lines{Overview.arg(Cells)};
    for (int row = 0; row < reading.rows.size(); ++row) {
        QStringList cells;
        for (const QChar code : reading.rows.at(row))
            cells << (code == u'1' ? BlackCell : WhiteCell);
        lines << RowLine.arg(row + 1).arg(cells.join(QStringLiteral(", ")));
    }
    return lines;
}
