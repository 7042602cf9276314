// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
// The trainer started as the program starts it, with a pupil who goes to the step that reads
// one data file and answers the error box it shows with «Отмена»: a click on the button, or
// Escape. tst_cancel starts it in a folder where that file is missing.
//
//   cancellingpupil FILE click|escape
#include "application.h"
#include "expected.h"
#include "forms.h"
#include "graphicsgrid.h"
#include "memo.h"
#include "qtapplicationwithoutoptions.h"
#include "testsupport.h"
#include "trainerfixture.h"
#include "unit1.h"
#include "unit4.h"
#include "unit5.h"
#include "unit6.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace expected;

namespace
{

struct Step {
    Topic topic;
    // What the pupil does in the open window before the file is read.
    std::function<void()> toTheStep;
};

void solveGraphicsTask()
{
    paint(Form5->Memo1->lines().mid(0, 8));
    click(Form5, "Button1");
    click(Form5, "Button2");
}

Step stepThatReads(const QString &fileName)
{
    const auto untilSoundTask2 = [] {
        click(Form6, "Button3");
        answer(Form6, SoundAnswers.at(0));
        click(Form6, "Button2");
    };
    if (fileName == "1.txt")
        return {Topic::Graphics, [] {}};
    if (fileName == "2.txt")
        return {Topic::Graphics, solveGraphicsTask};
    if (fileName == "13.png")
        return {Topic::Graphics, [] {
                    solveGraphicsTask();
                    solveGraphicsTask();
                }};
    if (fileName == "14.png")
        return {Topic::Graphics, [] {
                    solveGraphicsTask();
                    solveGraphicsTask();
                    typeIntoMemo(Task3Rows.join(u'\n') + u'\n');
                    click(Form5, "Button1");
                    click(Form5, "Button2");
                }};
    if (fileName == "15.png")
        return {Topic::Sound, [] {}};
    if (fileName == "16.png")
        return {Topic::Sound, [] { click(Form6, "Button3"); }};
    if (fileName == "17.png")
        return {Topic::Sound, untilSoundTask2};
    if (fileName == "18.png")
        return {Topic::Sound, [untilSoundTask2] {
                    untilSoundTask2();
                    click(Form6, "Button3");
                }};
    return {Topic::Numbers, [] {
                for (int task = 0; task < 2; ++task) {
                    answer(Form4, NumberTasks.at(task).answer);
                    click(Form4, "Button2");
                }
            }};
}

// Answers the error box as soon as it is shown.
void answerWithCancel(bool byEscape)
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    if (byEscape)
        QTest::keyClick(box, Qt::Key_Escape);
    else
        QTest::mouseClick(box->button(QMessageBox::Cancel), Qt::LeftButton);
}

} // namespace

int main(int argc, char *argv[])
{
    const QString fileName = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const bool byEscape = argc > 2 && qstrcmp(argv[2], "escape") == 0;
    const QtApplicationWithoutOptions qtApplication(argc, argv);
    TApplication application;
    CreateForms(application);

    QTimer boxWatch;
    boxWatch.callOnTimeout([byEscape] { answerWithCancel(byEscape); });
    boxWatch.start(20);
    QTimer::singleShot(0, Form1, [fileName] {
        const Step step = stepThatReads(fileName);
        const ExerciseWindow exercise = exerciseWindow(step.topic);
        whenOpened(exercise.form, step.toTheStep);
        QTest::mouseClick(exercise.topicButton, Qt::LeftButton);
        // No box came: the pupil ends the program as usual, and the test sees the status 0.
        if (!Application->Terminated())
            Form1->close();
    });
    return application.Run();
}
