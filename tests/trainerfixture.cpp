// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "trainerfixture.h"

#include "application.h"
#include "forms.h"
#include "label.h"
#include "unit1.h"
#include "unit3.h"
#include "unit4.h"
#include "unit5.h"
#include "unit6.h"

#include <QTest>

using expected::Topic;

// Starts the trainer inside a test program and gives the tests its windows, data files and typed
// tasks. The application object comes first, because CreateForms needs it. exerciseWindow reads
// the global forms, so it needs a fixture made before it, and workingFolder needs an earlier
// freshWorkingFolder.
TrainerFixture::TrainerFixture(Controls controls) : trainer(std::make_unique<TApplication>())
{
    CreateForms(*trainer);
    if (controls == Controls::AllMade)
        trainer->makeControlsOfEveryWindow();
}

// Defined here because the header merely declares TApplication, and unique_ptr needs the whole
// type to delete it.
TrainerFixture::~TrainerFixture() = default;

TemporaryWorkingDirectory &TrainerFixture::freshWorkingFolder(RowsInFiles rows)
{
    // The old folder goes first: its destructor sets the current directory back, which would
    // otherwise lead away from the new folder just entered.
    folder.reset();
    folder = std::make_unique<TemporaryWorkingDirectory>();
    for (const QString &name : expected::DataFiles)
        folder->copyDataFile(name);
    if (rows == RowsInFiles::OfTheTests) {
        // Written after the copying, since writeFile replaces a file that is there and
        // copyDataFile cannot.
        folder->writeFile(expected::CodeRowFiles.at(0), codeRowFileOf(expected::FirstRows));
        folder->writeFile(expected::CodeRowFiles.at(1), codeRowFileOf(expected::SecondRows));
    }
    return *folder;
}

void addTypedTaskRows(const QList<expected::TypedTask> &tasks)
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("answer");
    for (int task = 1; task <= tasks.size(); ++task)
        QTest::addRow("task %d", task) << tasks.at(task - 1).text << tasks.at(task - 1).answer;
}

QByteArray codeRowFileOf(const QStringList &rows)
{
    // join puts line feeds between rows, so the last row gets its own: "01" and "10" give
    // "01\n10\n".
    return rows.join(u'\n').toLatin1() + '\n';
}

ExerciseWindow exerciseWindow(Topic topic)
{
    const expected::TopicFacts facts = expected::facts(topic);
    auto *button = control<QWidget>(Form1, facts.topicButton);
    auto *mark = control<TLabel>(Form1, facts.markLabel);
    switch (topic) {
    case Topic::Text:
        return {topic, Form3, &unit3::z, button, mark};
    case Topic::Numbers:
        return {topic, Form4, &unit4::z, button, mark};
    case Topic::Graphics:
        return {topic, Form5, &unit5::z, button, mark};
    case Topic::Sound:
        // Sound leaves the switch for the return below, so that each path returns a value.
        break;
    }
    return {topic, Form6, &unit6::z, button, mark};
}

QList<ExerciseWindow> exerciseWindows()
{
    QList<ExerciseWindow> windows;
    for (const Topic topic : expected::Topics)
        windows << exerciseWindow(topic);
    return windows;
}
