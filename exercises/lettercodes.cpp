// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "lettercodes.h"

namespace
{

// А..я are contiguous both in Unicode (U+0410..U+044F) and in Windows-1251 (0xC0..0xFF).
constexpr char16_t firstLetter = u'А';
constexpr int FirstLetterByte = 0xC0;
constexpr int LetterCount = 64;
constexpr int LettersPerCase = LetterCount / 2;
constexpr int PairsPerCase = LetterTablePairs / 2;

} // namespace

QList<LetterCode> letterCodes()
{
    QList<LetterCode> codes;
    codes.reserve(LetterCount);
    for (int i = 0; i < LetterCount; ++i) {
        const QString code = QString::number(FirstLetterByte + i, 2).rightJustified(8, u'0');
        codes.append({QChar(char16_t(firstLetter + i)), code});
    }
    return codes;
}

LetterTablePlace letterTablePlace(qsizetype index)
{
    // Each case fills its three pairs column by column, eleven rows at a time.
    const int caseIndex = int(index / LettersPerCase);
    const int inCase = int(index % LettersPerCase);
    return {caseIndex * PairsPerCase + inCase / LetterTableRows, inCase % LetterTableRows};
}
