// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "picturelikeness.h"

#include <algorithm>
#include <array>

namespace
{

// Levels by which a blended shade may pass its neighbours' range. Where a picture is stored as
// JPEG or scaled down, an edge a point away is blended and rounded anew, by up to 20 levels in
// the pictures here; a changed digit, letter or colour differs by a hundred and more.
constexpr int RoundingLevels = 32;

std::array<int, 4> channels(QRgb colour)
{
    return {qRed(colour), qGreen(colour), qBlue(colour), qAlpha(colour)};
}

// Whether the point of `shown` lies within the range of the points of `other` around it.
bool withinNeighbours(const QImage &shown, const QImage &other, int x, int y)
{
    std::array<int, 4> lowest = {255, 255, 255, 255};
    std::array<int, 4> highest = {0, 0, 0, 0};
    for (int ny = qMax(0, y - 1); ny <= qMin(other.height() - 1, y + 1); ++ny) {
        for (int nx = qMax(0, x - 1); nx <= qMin(other.width() - 1, x + 1); ++nx) {
            const std::array<int, 4> near = channels(other.pixel(nx, ny));
            for (std::size_t channel = 0; channel < near.size(); ++channel) {
                lowest[channel] = std::min(lowest[channel], near[channel]);
                highest[channel] = std::max(highest[channel], near[channel]);
            }
        }
    }
    const std::array<int, 4> point = channels(shown.pixel(x, y));
    for (std::size_t channel = 0; channel < point.size(); ++channel) {
        if (point[channel] < lowest[channel] - RoundingLevels ||
            point[channel] > highest[channel] + RoundingLevels)
            return false;
    }
    return true;
}

QString firstPointOutside(const QImage &shown, const QImage &other)
{
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (!withinNeighbours(shown, other, x, y))
                return QStringLiteral("%1,%2").arg(x).arg(y);
        }
    }
    return {};
}

} // namespace

QString firstUnlikePoint(const QImage &first, const QImage &second)
{
    const QImage a = first.convertToFormat(QImage::Format_ARGB32);
    const QImage b = second.convertToFormat(QImage::Format_ARGB32);
    const QString outsideSecond = firstPointOutside(a, b);
    return outsideSecond.isEmpty() ? firstPointOutside(b, a) : outsideSecond;
}
