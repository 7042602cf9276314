// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QStringList>

// The report on the nine task files of the current directory, as a teacher reads it before a
// lesson: for each file whether the trainer reads it, in the words of the trainer's own error
// box when it does not, and for the files that carry an answer whether they show what the
// trainer checks. Each file is read once, by the trainer's own readers; nothing is written.
struct TaskFilesReport {
    QStringList lines;
    int problems = 0;
};

TaskFilesReport checkTaskFiles();
