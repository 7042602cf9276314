// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

// The trainer as its start-up leaves it, for the tests of its windows. Only here do the tests
// call the program's start-up: the windows created in the program's order, and their controls
// made.

#include "expected.h"
#include "form.h"
#include "testsupport.h"

#include <QMetaType>

#include <memory>

class TApplication;
class TLabel;

Q_DECLARE_METATYPE(expected::Topic)

// Which code rows "1.txt" and "2.txt" hold: the committed ones, or the tests' own
// (expected::FirstRows and expected::SecondRows).
enum class RowsInFiles { Committed, OfTheTests };

// A member of a test object: the trainer lives as long as the test program runs.
class TrainerFixture
{
public:
    // When the windows' controls are made: by each window's first opening, as before the main
    // window's first frame, or all at once, as the program has them after that frame.
    enum class Controls { AtFirstOpening, AllMade };

    explicit TrainerFixture(Controls controls);
    ~TrainerFixture();

    TApplication &application() const { return *trainer; }

    // A fresh temporary working folder, made the current one in place of the last, holding
    // every data file.
    TemporaryWorkingDirectory &freshWorkingFolder(RowsInFiles rows);
    TemporaryWorkingDirectory &workingFolder() const { return *folder; }

private:
    std::unique_ptr<TApplication> trainer;
    std::unique_ptr<TemporaryWorkingDirectory> folder;
};

// The columns text and answer, and a row for each task.
void addTypedTaskRows(const QList<expected::TypedTask> &tasks);

// The content of a code-row file: the rows, each ended by a line feed.
QByteArray codeRowFileOf(const QStringList &rows);

// An exercise window of the trainer with what belongs to it on the main window.
struct ExerciseWindow {
    expected::Topic topic;
    TForm *form;
    // The window's task counter.
    int *z;
    QWidget *topicButton;
    TLabel *mark;
};

ExerciseWindow exerciseWindow(expected::Topic topic);
QList<ExerciseWindow> exerciseWindows();
