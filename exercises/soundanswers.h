// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QStringList>

// The answers of the two sound tasks: the codes of the levels that the marked points of each
// discretized chart lie on, left to right, joined by commas. The sound exercise checks what the
// pupil types against them, and the check of the task files compares the charts with them.
inline const QStringList SoundAnswers = {
    QStringLiteral("011,010,101,101,001,010,100,010"),
    QStringLiteral("111,001,000,100,110,100,001"),
};
