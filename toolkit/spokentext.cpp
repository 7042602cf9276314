// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "spokentext.h"

#include <algorithm>

namespace
{

bool isBinaryDigit(QChar c)
{
    return c == u'0' || c == u'1';
}

// The length of the run of digits that starts at the position, or 0 when it is not a binary
// code: a number with any other digit in it is a number, and is read as one.
qsizetype binaryCodeAt(const QString &text, qsizetype from)
{
    qsizetype end = from;
    while (end < text.size() && text.at(end).isDigit())
        ++end;
    const qsizetype length = end - from;
    const bool binary = std::all_of(text.cbegin() + from, text.cbegin() + end, isBinaryDigit);
    return length >= 2 && binary ? length : 0;
}

// Whether a number may begin at the position: not inside one, nor marked as a count.
bool startsNumber(const QString &text, qsizetype position)
{
    return position == 0 ||
           (!text.at(position - 1).isDigit() && text.at(position - 1) != NumberMark);
}

} // namespace

SpokenText::SpokenText(const QString &shown)
{
    spokenAt.reserve(shown.size() + 1);
    qsizetype position = 0;
    while (position < shown.size()) {
        if (shown.at(position) == NumberMark) {
            spokenAt << int(spoken.size());
            ++position;
            continue;
        }
        const qsizetype code = startsNumber(shown, position) ? binaryCodeAt(shown, position) : 0;
        if (code == 0) {
            spokenAt << int(spoken.size());
            spoken += shown.at(position++);
            continue;
        }
        if (position > 0 && !shown.at(position - 1).isSpace())
            spoken += u' ';
        for (qsizetype digit = 0; digit < code; ++digit) {
            if (digit > 0)
                spoken += u' ';
            spokenAt << int(spoken.size());
            spoken += shown.at(position++);
        }
    }
    spokenAt << int(spoken.size());
}

int SpokenText::spokenPosition(int shownPosition) const
{
    return spokenAt.at(std::clamp<qsizetype>(shownPosition, 0, spokenAt.size() - 1));
}

int SpokenText::shownPosition(int spokenPosition) const
{
    const auto at = std::lower_bound(spokenAt.cbegin(), spokenAt.cend(), spokenPosition);
    return int(std::min(at - spokenAt.cbegin(), spokenAt.size() - 1));
}

QString spokenForm(const QString &shown)
{
    return SpokenText(shown).text();
}

QStringList binaryCodes(const QString &text)
{
    QStringList codes;
    for (qsizetype position = 0; position < text.size(); ++position) {
        if (!startsNumber(text, position))
            continue;
        if (const qsizetype code = binaryCodeAt(text, position)) {
            codes << text.mid(position, code);
            position += code - 1;
        }
    }
    return codes;
}

QString markedNumber(qint64 number)
{
    return NumberMark + QString::number(number);
}
