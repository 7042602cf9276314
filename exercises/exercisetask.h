// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QString>
#include <QStringList>

// Everything of one task of an exercise: a row of the exercise's task table. A table gives
// the fields in this order and leaves out those at the end that its tasks do not have.
struct ExerciseTask {
    // What the pupil reads.
    QString text;
    // Where the answer is typed into the answer field: the exact text that is right.
    QString answer = {};
    // The data file the task reads as it is shown, if any: code rows, or a picture.
    QString file = {};
    // The picture the task reads when the pupil asks for its second view (the sound
    // exercise's discretized wave), if any.
    QString secondViewFile = {};
    // Where the answer is the code rows of the picture in `file`: the rows that are right,
    // row 1 first.
    QStringList answerRows = {};
};
