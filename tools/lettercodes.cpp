#include "lettercodes.h"

namespace
{

// А..я are contiguous both in Unicode (U+0410..U+044F) and in Windows-1251 (0xC0..0xFF).
constexpr char16_t firstLetter = u'А';
constexpr int firstLetterByte = 0xC0;
constexpr int letterCount = 64;
constexpr int lettersPerCase = letterCount / 2;
constexpr int pairsPerCase = letterTablePairs / 2;

} // namespace

QList<LetterCode> letterCodes()
{
    QList<LetterCode> codes;
    codes.reserve(letterCount);
    for (int i = 0; i < letterCount; ++i) {
        const QString code = QString::number(firstLetterByte + i, 2).rightJustified(8, u'0');
        codes.append({QChar(char16_t(firstLetter + i)), code});
    }
    return codes;
}

LetterTablePlace letterTablePlace(qsizetype index)
{
    // Each case fills its three pairs column by column, eleven rows at a time.
    const int caseIndex = int(index / lettersPerCase);
    const int inCase = int(index % lettersPerCase);
    return {caseIndex * pairsPerCase + inCase / letterTableRows, inCase % letterTableRows};
}
