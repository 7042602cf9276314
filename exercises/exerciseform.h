#pragma once

#include "form.h"

#include <QList>
#include <QString>

class TButton;
class TEdit;
class TForm1;
class TLabel;
class TLiveLabel;

// One task of an exercise: the text the pupil reads and, where the answer is typed into the
// answer field, the exact text that is right.
struct ExerciseTask {
    QString text;
    QString answer;
};

// What differs between the exercises in the shared protocol.
struct ExerciseRules {
    // The kind of coding, the window's description for screen readers: the caption is the
    // same in all four windows.
    QString kind;
    QList<ExerciseTask> tasks;
    QString finalMessage;
    // The main window's label that shows "+" once the last task is solved.
    TLabel *TForm1::*completionLabel;
    // The graphics exercise keeps Next enabled (and idle) after its last task.
    bool nextStaysEnabledAtEnd = false;
};

// The protocol every exercise window runs: a series of tasks counted by z, Check with its
// three outcomes, Next moving exactly one task on, the completion mark on the main window,
// and the restart at every opening. A window builds its controls in its designed order and
// fills in only what it does differently.
class ExerciseForm : public TForm
{
public:
    void Button1Click();
    void Button2Click();

    static const QString WrongAnswer;
    static const QString RightAnswer;
    // The final message of the text, number and graphics exercises.
    static const QString AllSolved;

protected:
    ExerciseForm(const QString &caption, const QRect &clientArea, int &counter,
                 ExerciseRules rules);

    // Restart at task 1: the exercise's own preparation, then task 1 shown and answerable.
    void FormActivate() override;

    // The exercise's own steps before task 1 is shown; they may fail and abandon the opening.
    virtual void PrepareTasks() {}
    // Whether the answer to task z is right; by default the answer field, compared exactly.
    virtual bool AnswerIsRight();
    // The transition to the task; by default it shows it and makes it answerable.
    virtual void StepTo(int task);
    // Button states while a task waits for its answer: Check on, Next off.
    virtual void EnableAnswering();

    // Controls every exercise window has, each at its designed place. The buttons run
    // Check and Next.
    TLabel *newTitle(const QPoint &topLeft, const QString &caption);
    TLabel *newHeading(const QPoint &topLeft);
    TLiveLabel *newFeedbackLine(const QRect &box);
    TButton *newCheckButton(const QRect &geometry);
    TButton *newNextButton(const QRect &geometry);
    // The answer field, named for screen readers.
    TEdit *newAnswerField(const QRect &geometry);

    // z becomes the task; the heading and the task text show it.
    void ShowTask(int task);
    // The feedback line and the answer field are emptied and the buttons wait for an answer.
    void StartAnswering();
    int taskCount() const { return int(rules.tasks.size()); }

    int &z;
    TLabel *Label3 = nullptr;
    TLabel *Label4 = nullptr;
    // Screen readers speak each verdict it shows.
    TLiveLabel *Label5 = nullptr;
    TEdit *Edit1 = nullptr;
    TButton *Button1 = nullptr;
    TButton *Button2 = nullptr;

private:
    void reportRight();

    const ExerciseRules rules;
};
