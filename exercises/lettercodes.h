// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QChar>
#include <QList>
#include <QString>

// The Russian letter code table: every capital and small letter with the eight binary digits
// of its Windows-1251 byte. Ё and ё stand outside the contiguous byte range and are left out.
struct LetterCode {
    QChar letter;
    QString code;
};

// Where an entry is drawn: the column pair (0 to 5, left to right) and the row (0 to 10).
struct LetterTablePlace {
    int pair;
    int row;
};

constexpr int LetterTablePairs = 6;
constexpr int LetterTableRows = 11;

// А to Я, then а to я: 64 entries in table order.
QList<LetterCode> letterCodes();

// The place of letterCodes()[index] in the drawn table.
LetterTablePlace letterTablePlace(qsizetype index);
