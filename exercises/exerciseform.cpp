// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "exerciseform.h"

#include "accessibility.h"
#include "announcer.h"
#include "button.h"
#include "colors.h"
#include "edit.h"
#include "fonts.h"
#include "image.h"
#include "label.h"
#include "livelabel.h"
#include "memo.h"

#include <QEvent>
#include <QTimer>

const QString ExerciseForm::WrongAnswer = QStringLiteral("Неверно! Попробуй еще");
const QString ExerciseForm::RightAnswer = QStringLiteral("Правильно! Нажми кнопку Далее");
const QString ExerciseForm::AllSolved =
    QStringLiteral("Правильно! Ты выполнил все задания. Выбери другой тип кодирования");

namespace
{

const QString TaskHeadings[] = {
    QStringLiteral("Задание 1"),
    QStringLiteral("Задание 2"),
    QStringLiteral("Задание 3"),
    QStringLiteral("Задание 4"),
};

const QString AnswerFieldName = QStringLiteral("Ответ");

// Where the keyboard focus is as a new task starts, said after the task.
const QString CaretInField = QStringLiteral("Курсор в поле %1.");

// The text as a sentence of an announcement that goes on after it: some instruction lines and
// task texts end without a full stop.
QString sentence(const QString &text)
{
    const bool ended = text.endsWith(u'.') || text.endsWith(u'!') || text.endsWith(u'?');
    return ended ? text : text + u'.';
}

// Long enough for a screen reader to take an announcement from its queue, short enough to be
// over before the pupil, who listens to the verdict, presses the next key.
constexpr std::chrono::milliseconds FocusAfterVerdictDelay{500};

} // namespace

ExerciseForm::ExerciseForm(const QRect &clientArea, int &counter, ExerciseRules rules)
    : TForm(QStringLiteral("Двоичное кодирование"), clientArea), z(counter), rules(std::move(rules))
{
    setAccessibleDescription(this->rules.kind);
    focusAfterVerdictTimer = new QTimer(this);
    focusAfterVerdictTimer->setSingleShot(true);
    focusAfterVerdictTimer->setInterval(FocusAfterVerdictDelay);
    connect(focusAfterVerdictTimer, &QTimer::timeout, this, &ExerciseForm::giveFocusAfterVerdict);
}

TLabel *ExerciseForm::newTitle(const QPoint &topLeft, const QString &caption)
{
    auto *title = new TLabel(this, "Label1", topLeft, caption);
    title->setLabelFont(arialFont(16, FontStyle::Bold), clBlue);
    return title;
}

TLabel *ExerciseForm::newHeading(const QPoint &topLeft)
{
    auto *heading = new TLabel(this, "Label3", topLeft, TaskHeadings[0]);
    heading->setLabelFont(arialFont(16, FontStyle::Bold));
    return heading;
}

TLiveLabel *ExerciseForm::newFeedbackLine(const QRect &box)
{
    auto *feedback = new TLiveLabel(this, "Label5", box);
    feedback->setLabelFont(arialFont(16, FontStyle::Bold));
    return feedback;
}

TButton *ExerciseForm::newCheckButton(const QRect &geometry)
{
    auto *check = new TButton(this, "Button1", geometry, QStringLiteral("Проверить"));
    check->setOnClick(this, &ExerciseForm::Button1Click);
    return check;
}

TButton *ExerciseForm::newNextButton(const QRect &geometry)
{
    auto *next = new TButton(this, "Button2", geometry, QStringLiteral("Далее"));
    next->setOnClick(this, &ExerciseForm::Button2Click);
    return next;
}

TEdit *ExerciseForm::newAnswerField(const QRect &geometry)
{
    auto *answer = new TEdit(this, "Edit1", geometry);
    answer->setAccessibleName(AnswerFieldName);
    return answer;
}

TImage *ExerciseForm::newPicture(const QRect &box, const QString &picture,
                                 const QString &description)
{
    auto *image = new TImage(this, "Image1", box, TImage::Fit::OwnSize);
    image->setBuiltinPicture(picture);
    image->setAccessibleName(description);
    return image;
}

void ExerciseForm::layOutTypedTask(const QPoint &taskText)
{
    const auto from = [&taskText](int right, int down) { return taskText + QPoint(right, down); };
    Label3 = newHeading(from(280, -32));
    Label4 = new TLabel(this, "Label4", QRect(taskText, QSize(664, 48)));
    Label6 = new TLabel(this, "Label6", from(0, 72), QStringLiteral("Ответ"));
    Edit1 = newAnswerField(QRect(from(56, 72), QSize(608, 26)));
    Label5 = newFeedbackLine(QRect(from(0, 120), QSize(661, 24)));
    Button1 = newCheckButton(QRect(from(208, 152), QSize(104, 25)));
    Button2 = newNextButton(QRect(from(360, 152), QSize(75, 25)));
    setTabOrder(Edit1, Button1);
    setTabOrder(Button1, Button2);
}

void ExerciseForm::relateControls()
{
    // Next changes the task text: Orca 43 leaves a label with a relation out of the window it
    // reads out, so that the task is heard once, in its announcement.
    setControlledBy(Button2, Button1);
    setControlledBy(Label4, Button2);
    if (Edit1)
        setControlledBy(Edit1, Button1);
}

void ExerciseForm::FormActivate()
{
    prepareTasks();
    showTask(1);
    startAnswering();
    // The instruction line is the window's own at the opening: Orca 43 reads it with the
    // window, and flat review reads it on request.
    heardInstruction = Label2->caption();
    // A screen reader presents the window as it becomes active; the task is announced after
    // that, so that the announcement is not dropped for the window's own events.
    taskAnnouncementPending = !isActiveWindow();
    if (!taskAnnouncementPending)
        announce(taskMessage());
}

void ExerciseForm::changeEvent(QEvent *event)
{
    TForm::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    if (taskAnnouncementPending) {
        taskAnnouncementPending = false;
        announce(taskMessage());
    }
    // Active again while the focus waits for the verdict (another window took it for a moment):
    // Qt would put the focus on the window's first control, the answer field, right after this
    // event; it goes where the verdict sends it instead.
    if (focusAfterVerdictTimer->isActive()) {
        focusAfterVerdictTimer->stop();
        giveFocusAfterVerdict();
    }
}

void ExerciseForm::hideEvent(QHideEvent *event)
{
    taskAnnouncementPending = false;
    focusAfterVerdictTimer->stop();
    TForm::hideEvent(event);
}

void ExerciseForm::Button1Click()
{
    if (!answerIsRight()) {
        Label5->setFontColor(clRed);
        Label5->setCaption(WrongAnswer);
        return;
    }
    reportRight();
}

void ExerciseForm::reportRight()
{
    const bool last = z >= taskCount();
    Label5->setFontColor(clGreen);
    Label5->setCaption(last ? rules.finalMessage : RightAnswer);
    // Check, about to be switched off, lets the keyboard focus go only now, so that the verdict
    // comes first in a screen reader's queue, and hands it on after the verdict: see
    // handOnFocusAfterVerdict.
    const bool checkHadFocus = Button1->hasFocus();
    if (checkHadFocus)
        Button1->clearFocus();
    if (!last) {
        Button2->setEnabled(true);
        Button1->setEnabled(false);
    } else {
        emit completed();
        if (rules.nextStaysEnabledAtEnd)
            Button2->setEnabled(true);
        else
            switchOff(Button2);
        switchOff(Button1);
    }
    // The focus goes on to Next, which the pupil presses next, or to the answer field when
    // nothing is left to press.
    if (checkHadFocus)
        handOnFocusAfterVerdict(Button2->isEnabled() ? static_cast<QWidget *>(Button2) : Edit1);
}

void ExerciseForm::handOnFocusAfterVerdict(QWidget *control)
{
    // Orca 48 presents a focus move ahead of every other event waiting in its queue, the
    // verdict's announcement too: the focus arrives once the screen reader has had time to take
    // the verdict, and Orca, told that Check controls the control (see relateControls), lets the
    // verdict finish.
    if (!control)
        return;
    focusAfterVerdict = control;
    focusAfterVerdictTimer->start();
}

void ExerciseForm::giveFocusAfterVerdict()
{
    // Unless the pupil has moved the focus meanwhile.
    if (focusAfterVerdict && !focusWidget() && focusAfterVerdict->isEnabled())
        focusAfterVerdict->setFocus(Qt::OtherFocusReason);
}

void ExerciseForm::Button2Click()
{
    // From the highest transition down: a transition raises z, so no lower test can match
    // again in the same press, and one press moves exactly one task on.
    for (int from = taskCount() - 1; from >= 1; --from) {
        if (z == from) {
            stepTo(from + 1);
            announceTask();
        }
    }
}

bool ExerciseForm::answerIsRight()
{
    return Edit1->text() == task(z).answer;
}

void ExerciseForm::stepTo(int number)
{
    showTask(number);
    startAnswering();
}

void ExerciseForm::setButtonsForNewTask()
{
    Button1->setEnabled(true);
    switchOff(Button2);
}

void ExerciseForm::switchOff(TButton *button)
{
    // Qt passes the keyboard focus of a control being disabled on as a Tab press would, and a
    // Tab into the answer field selects the whole answer: the field takes it as it is.
    if (button->hasFocus() && Edit1)
        Edit1->setFocus(Qt::OtherFocusReason);
    button->setEnabled(false);
}

void ExerciseForm::showTask(int number)
{
    z = number;
    Label3->setCaption(TaskHeadings[number - 1]);
    Label4->setCaption(task(number).text);
    // The heading, a line of its own on the screen, is read with the text it heads, by
    // whoever reads the task again: Orca's flat review reads a line at a time.
    Label4->setSpokenHeading(TaskHeadings[number - 1] + QStringLiteral(". "));
}

void ExerciseForm::announceTask()
{
    QString message = taskMessage();
    if (Label2->caption() != heardInstruction) {
        heardInstruction = Label2->caption();
        message = sentence(heardInstruction) + u' ' + message;
    }
    // The focus has come to a field of the task as its text was emptied. Orca 43 takes that
    // move in silence: the caret's move in the emptied field reaches it after the field has
    // the focus, and makes the field its focus without a word. Orca 48 speaks the move,
    // but before the task, which the pupil then listens to.
    QWidget *focus = focusWidget();
    if (qobject_cast<TEdit *>(focus) || qobject_cast<TMemo *>(focus))
        message += QLatin1Char(' ') + CaretInField.arg(focus->accessibleName());
    announce(message);
}

QString ExerciseForm::taskMessage() const
{
    return sentence(Label4->spokenName());
}

void ExerciseForm::announce(const QString &message)
{
    if (!announcer) {
        announcer = new TAnnouncer(this);
        announcer->setObjectName(QStringLiteral("taskAnnouncer"));
    }
    announcer->announce(message);
}

void ExerciseForm::startAnswering()
{
    Label5->setCaption(QString());
    if (Edit1)
        Edit1->reset();
    setButtonsForNewTask();
}
