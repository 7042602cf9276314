// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "picturecontent.h"

#include "cellpicturereading.h"
#include "soundchartreading.h"

#include <QRegularExpression>

namespace
{

constexpr int GridSize = 8;

} // namespace

// The readers tell a picture in words: a line for the whole picture, then "Строка N: черная,
// белая, ..." for each row from the top.
std::optional<QStringList> cellRowsOf(const QImage &picture)
{
    const QStringList description = describeCellPicture(picture, GridSize, GridSize);
    if (description.size() != GridSize + 1)
        return std::nullopt;
    static const QRegularExpression rowLine(QStringLiteral("^Строка (\\d+): (.*)$"));
    QStringList rows;
    for (const QString &line : description.mid(1)) {
        const QRegularExpressionMatch match = rowLine.match(line);
        if (!match.hasMatch() || match.captured(1).toInt() != rows.size() + 1)
            return std::nullopt;
        QString row;
        for (const QString &cell : match.captured(2).split(QStringLiteral(", ")))
            row += cell == QStringLiteral("черная") ? u'1' : u'0';
        if (row.size() != GridSize)
            return std::nullopt;
        rows << row;
    }
    return rows;
}

// The reader tells each marked point as "Точка N на уровне 011", after a line for the scale
// and one for the number of points; a chart it cannot read is told in one line.
std::optional<QStringList> pointLevelsOf(const QImage &chart)
{
    static const QRegularExpression pointLine(QStringLiteral("^Точка (\\d+) на уровне ([01]{3})$"));
    QStringList levels;
    for (const QString &line : describeSoundChart(chart)) {
        const QRegularExpressionMatch match = pointLine.match(line);
        if (match.hasMatch())
            levels << match.captured(2);
    }
    if (levels.isEmpty())
        return std::nullopt;
    return levels;
}
