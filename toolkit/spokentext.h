// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QList>
#include <QString>

// A text as screen readers are given it. Speech synthesisers read a run of digits as one
// number, so that the code 11110001 would be heard as eleven million and more: in the spoken
// form every binary code (two or more digits, all of them 0 or 1) has its digits apart, and a
// code that follows a letter or a sign directly has a space before it. What is shown is left
// as it is; positions in the shown text map to positions in the spoken one and back.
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
