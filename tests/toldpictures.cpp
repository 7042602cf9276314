// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "toldpictures.h"

#include "spokentext.h"

// Builds the Russian lines that a screen reader is expected to be given for a picture. toldRows
// and toldChart both begin with fixed wording and then add a line for each row or point, numbered
// from 1 although the lists count from 0.
QStringList toldRows(const QStringList &rows)
{
    QStringList told{QStringLiteral("Рисунок из 8 строк по 8 клеток, строки сверху вниз")};
    for (int row = 0; row < rows.size(); ++row) {
        QStringList cells;
        // A row that begins with "10" is told as "черная, белая"; a character other than 1 counts
        // as white.
        for (const QChar digit : rows.at(row))
            cells << (digit == u'1' ? QStringLiteral("черная") : QStringLiteral("белая"));
        told << QStringLiteral("Строка %1: %2").arg(row + 1).arg(cells.join(QStringLiteral(", ")));
    }
    return told;
}

QStringList toldChart(const QStringList &codes)
{
    QStringList told{
        QStringLiteral(
            "Шкала амплитуды: 8 уровней, снизу вверх 000, 001, 010, 011, 100, 101, 110, 111"),
        QStringLiteral("Выделенных точек: %1, слева направо").arg(markedNumber(codes.size()))};
    // The codes go in as text, so "001" keeps its leading zeros.
    for (int point = 0; point < codes.size(); ++point)
        told << QStringLiteral("Точка %1 на уровне %2")
                    .arg(markedNumber(point + 1), codes.at(point));
    return told;
}

const QStringList ChartUnreadable{
    QStringLiteral("Уровни выделенных точек на этом рисунке не удалось прочитать")};
