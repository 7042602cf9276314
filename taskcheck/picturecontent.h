// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QImage>
#include <QStringList>

#include <optional>

// What the trainer reads off a task picture for a blind pupil, in the form of an answer: the
// check compares it with the answer the program holds. Nothing is returned where the trainer
// cannot read the picture either.

// The code rows of a picture of 8 x 8 cells, row 1 first, "1" for a black cell.
std::optional<QStringList> cellRowsOf(const QImage &picture);

// The codes of the levels that the marked points of a discretized sound chart lie on, left to
// right.
std::optional<QStringList> pointLevelsOf(const QImage &chart);
