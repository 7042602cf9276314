// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A text as screen readers are given it. Speech synthesisers read a run of digits as one
// number, so that the code 11110001 would be heard as eleven million and more: in the spoken
// form every binary code (two or more digits, all of them 0 or 1) has its digits apart, and a
// code that follows a letter or a sign directly has a space before it. A number that is a count
// or an ordinal, marked with NumberMark, is read as one even when its digits are all 0 and 1
// (ten points, not "one zero"); the mark itself is not spoken. What is shown is left as it is;
// positions in the shown text map to positions in the spoken one and back.
class SpokenText
{
public:
    explicit SpokenText(const QString &shown);

    const QString &text() const { return spoken; }
    // Where the character at that position of the shown text is spoken; the end maps to the end.
    int spokenPosition(int shownPosition) const;
    // The position in the shown text of the character spoken there, or of the next one.
    int shownPosition(int spokenPosition) const;

private:
    QString spoken;
    // spokenAt[i]: where shown character i is spoken; one more entry for the end.
    QList<int> spokenAt;
};

// The spoken form of a text.
QString spokenForm(const QString &shown);

// The binary codes in a text, in their order, as the spoken form finds them.
QStringList binaryCodes(const QString &text);

// Put before a number that counts or orders things: an invisible word joiner.
inline constexpr QChar NumberMark = u'\u2060';

// The number with its mark, as a description in words writes a count.
QString markedNumber(qint64 number);
