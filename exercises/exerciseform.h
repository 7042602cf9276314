// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include "exercisetask.h"
#include "form.h"

#include <QList>
#include <QPointer>
#include <QString>

class QTimer;
class TAnnouncer;
class TButton;
class TEdit;
class TImage;
class TLabel;
class TLiveLabel;

// What differs between the exercises in the shared protocol.
struct ExerciseRules {
    // The kind of coding, the window's description for screen readers: the caption is the
    // same in every exercise window.
    QString kind;
    QList<ExerciseTask> tasks;
    QString finalMessage;
    // The graphics exercise keeps Next enabled (and idle) after its last task.
    bool nextStaysEnabledAtEnd = false;
};

// The protocol every exercise window runs: a series of tasks counted by z, Check with its
// three outcomes, Next moving exactly one task on, the report of completion, and the restart
// at every opening. A window lays out its controls in their designed order and fills in only
// what it does differently.
class ExerciseForm : public TForm
{
    Q_OBJECT

public:
    void Button1Click();
    void Button2Click();

    // The controls of every exercise window: the title, a line of instructions, a picture,
    // the task's heading and text, the feedback line, the answer field with its caption
    // Label6 where the window has one, Check and Next.
    TLabel *Label1 = nullptr;
    TLabel *Label2 = nullptr;
    TImage *Image1 = nullptr;
    TLabel *Label3 = nullptr;
    TLabel *Label4 = nullptr;
    // Screen readers speak each verdict it shows.
    TLiveLabel *Label5 = nullptr;
    TLabel *Label6 = nullptr;
    TEdit *Edit1 = nullptr;
    TButton *Button1 = nullptr;
    TButton *Button2 = nullptr;

    // The exercise's task table; a row counted from 1.
    int taskCount() const { return int(rules.tasks.size()); }
    const ExerciseTask &task(int number) const { return rules.tasks.at(number - 1); }

    static const QString WrongAnswer;
    static const QString RightAnswer;
    // The final message of the text, number and graphics exercises.
    static const QString AllSolved;

signals:
    // The last task has been answered right; sent every time that happens.
    void completed();

protected:
    ExerciseForm(const QRect &clientArea, int &counter, ExerciseRules rules);

    // Check controls Next and the answer field, Next the task text.
    void relateControls() override;
    // Restart at task 1: the exercise's own preparation, then task 1 shown and answerable.
    void FormActivate() override;
    void changeEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

    // The exercise's own steps before task 1 is shown; they may fail and abandon the opening.
    virtual void prepareTasks() {}
    // Whether the answer to task z is right; by default the answer field, compared exactly.
    virtual bool answerIsRight();
    // The transition to the task; by default it shows it and makes it answerable.
    virtual void stepTo(int number);
    // The buttons as a task starts waiting for its answer: by default Check on, Next off.
    virtual void setButtonsForNewTask();
    // Disables the button; the keyboard focus it had goes to the answer field, where the
    // window has one, with the answer left as typed.
    void switchOff(TButton *button);

    // Controls every exercise window has, each at its designed place. The buttons run
    // Check and Next.
    TLabel *newTitle(const QPoint &topLeft, const QString &caption);
    TLabel *newHeading(const QPoint &topLeft);
    TLiveLabel *newFeedbackLine(const QRect &box);
    TButton *newCheckButton(const QRect &geometry);
    TButton *newNextButton(const QRect &geometry);
    // The answer field, named for screen readers.
    TEdit *newAnswerField(const QRect &geometry);
    // A built-in picture shown at its own size, described for screen readers.
    TImage *newPicture(const QRect &box, const QString &picture, const QString &description);
    // The text and number windows lay out their task alike below their picture: the heading
    // over the task text, "Ответ" and the answer field, the feedback line and the buttons,
    // each placed from the top-left corner of the task text.
    void layOutTypedTask(const QPoint &taskText);

    // z becomes the task; the heading and the task text show it.
    void showTask(int number);
    // The feedback line and the answer field are emptied and the buttons wait for an answer.
    void startAnswering();
    // Screen readers speak the task that has just started or changed after Next or another
    // button, its heading and its text, after the instruction line where that is new to the
    // pupil, and then the field where the keyboard focus is.
    void announceTask();
    int &z;

private:
    void reportRight();
    // The keyboard focus, let go by Check, comes to the control after the verdict.
    void handOnFocusAfterVerdict(QWidget *control);
    void giveFocusAfterVerdict();

    const ExerciseRules rules;
    // The task as it is announced: its heading and its text, ended as a sentence.
    QString taskMessage() const;
    void announce(const QString &message);

    TAnnouncer *announcer = nullptr;
    // The opening's task, announced once the window is active.
    bool taskAnnouncementPending = false;
    // The control that gets the keyboard focus after the verdict, while it waits for it.
    QPointer<QWidget> focusAfterVerdict;
    QTimer *focusAfterVerdictTimer = nullptr;
    // The instruction line as screen readers last read it out.
    QString heardInstruction;
};
