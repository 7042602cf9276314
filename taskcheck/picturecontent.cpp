// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "picturecontent.h"

#include "cellpicturereading.h"
#include "colors.h"
#include "soundchartreading.h"

namespace
{

// The sound window's picture box: the chart is read as far as the box shows it.
constexpr QSize SoundChartBox(320, 280);

} // namespace

// Transparent points are read as the window shows them, over its usual light background.
std::optional<QStringList> cellRowsOf(const QImage &picture)
{
    const CellPictureReading reading = readCellPicture(picture, clInfoBkDefault);
    if (!reading.isRead())
        return std::nullopt;
    return reading.rows;
}

std::optional<QStringList> pointLevelsOf(const QImage &chart)
{
    const SoundChartReading reading = readSoundChart(chart, clInfoBkDefault, SoundChartBox);
    if (!reading.isRead())
        return std::nullopt;
    return reading.levels;
}
