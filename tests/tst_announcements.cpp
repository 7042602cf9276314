// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "button.h"
#include "graphicsgrid.h"
#include "keyboardpupil.h"
#include "label.h"
#include "shape.h"
#include "spokentextchanges.h"
#include "trainerfixture.h"
#include "unit1.h"
#include "unit3.h"
#include "unit4.h"
#include "unit5.h"
#include "unit6.h"

#include <QAccessible>
#include <QAccessibleBridgePlugin>
#include <QRegularExpression>
#include <QtPlugin>
#include <QtTest>

using namespace expected;

namespace
{

// An event as a screen reader's bridge receives it, with what the control said then.
struct HeardEvent {
    QAccessible::Event type;
    QObject *object;
    QAccessible::Role role;
    QString name;
    QVariant value;
    bool checkedChanged;
    // Of a text change: the text erased, and where.
    QString removed;
    int removedAt;
};

QList<HeardEvent> heard;

// Stands where Qt's AT-SPI or UI Automation bridge stands: Qt passes it every accessibility
// event of the program, whether or not a screen reader is running.
class EventRecorder : public QAccessibleBridge
{
public:
    void setRootObject(QAccessibleInterface *) override {}

    void notifyAccessibilityUpdate(QAccessibleEvent *event) override
    {
        // While a screen reader runs, Qt passes every event through the toolkit's handler
        // first, which gives the text changes in their spoken form; none runs here.
        const std::unique_ptr<QAccessibleEvent> spoken = spokenTextChange(event);
        if (spoken)
            event = spoken.get();
        QAccessibleInterface *accessible = event->accessibleInterface();
        if (!accessible)
            return;
        QVariant value;
        if (event->type() == QAccessible::ValueChanged)
            value = static_cast<QAccessibleValueChangeEvent *>(event)->value();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (event->type() == QAccessible::Announcement)
            value = static_cast<QAccessibleAnnouncementEvent *>(event)->message();
#endif
        const bool checkedChanged =
            event->type() == QAccessible::StateChanged &&
            static_cast<QAccessibleStateChangeEvent *>(event)->changedStates().checked;
        QString removed;
        int removedAt = -1;
        if (event->type() == QAccessible::TextRemoved) {
            const auto *change = static_cast<QAccessibleTextRemoveEvent *>(event);
            removed = change->textRemoved();
            removedAt = change->changePosition();
        } else if (event->type() == QAccessible::TextUpdated) {
            const auto *change = static_cast<QAccessibleTextUpdateEvent *>(event);
            removed = change->textRemoved();
            removedAt = change->changePosition();
        }
        heard.append({event->type(), event->object(), accessible->role(),
                      accessible->text(QAccessible::Name), value, checkedChanged, removed,
                      removedAt});
    }
};

// Whether Orca speaks the event as a message, whatever has the focus: an announcement (Qt 6.8
// passes it on to AT-SPI), or else a notification whose "showing" state turns on (Qt's AT-SPI
// bridge sends that for ObjectShow), by its name.
bool isOrcaAnnouncement(const HeardEvent &event)
{
    if (event.role != QAccessible::Notification)
        return false;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event.type == QAccessible::Announcement)
        return true;
#endif
    return event.type == QAccessible::ObjectShow;
}

// What screen readers speak whatever has the focus: Orca its announcements, NVDA a UI
// Automation notification, which Qt's bridge on Windows raises for a value change that
// carries a text.
QStringList announcements()
{
    QStringList spoken;
    for (const HeardEvent &event : std::as_const(heard)) {
        if (event.role != QAccessible::Notification)
            continue;
        // An announcement carries its message; a notification shown is read by its name.
        if (isOrcaAnnouncement(event))
            spoken << (event.value.isValid() ? event.value.toString() : event.name);
#ifdef Q_OS_WIN
        if (event.type == QAccessible::ValueChanged)
            spoken << QStringLiteral("UIA: ") + event.value.toString();
#endif
    }
    return spoken;
}

QStringList spokenEverywhere(const QStringList &messages)
{
    QStringList spoken;
    for (const QString &message : messages) {
        spoken << message;
#ifdef Q_OS_WIN
        spoken << QStringLiteral("UIA: ") + message;
#endif
    }
    return spoken;
}

// The announcement of a task as it starts: its heading and its text.
QString taskStart(Topic topic, int task)
{
    return heading(task) + QStringLiteral(". ") + taskText(topic, task, false);
}

// Said after a new task, where the focus has come to the answer field.
const QString CaretInAnswer = QStringLiteral(" Курсор в поле Ответ.");

QStringList withoutSpaces(QStringList texts)
{
    for (QString &text : texts)
        text.remove(u' ');
    return texts;
}

QAccessibleTextInterface *focusedText()
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(focused());
    return accessible ? accessible->textInterface() : nullptr;
}

// The lines of the focused control as a screen reader reads them while the pupil moves the
// caret from the first line down to the last, with Ctrl+Home and the down arrow.
QStringList readLines()
{
    QAccessibleTextInterface *text = focusedText();
    if (!text)
        return {};
    key(Qt::Key_Home, Qt::ControlModifier);
    QStringList lines;
    int lastStart = -1;
    for (;;) {
        int start = 0;
        int end = 0;
        const QString line =
            text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end);
        // The down arrow on the last line leaves the caret on it.
        if (start == lastStart)
            return lines;
        lastStart = start;
        lines << QString(line).remove(u'\n');
        key(Qt::Key_Down);
    }
}

// The binary codes in what the pupil heard, spoken digit by digit.
QStringList codesIn(const QString &spoken)
{
    static const QRegularExpression code(QStringLiteral("[01](?: [01])+"));
    QStringList codes;
    for (const QRegularExpressionMatch &match : code.globalMatch(spoken))
        codes << match.captured().remove(u' ');
    return codes;
}

// The last thing the pupil heard, through Orca or through UI Automation.
QString lastHeard()
{
    const QStringList spoken = announcements();
    return spoken.isEmpty() ? QString() : QString(spoken.last()).remove(QStringLiteral("UIA: "));
}

// The answer to the task just heard, found as a blind pupil finds it: from what the screen
// reader said and what it reads of the window's controls, moved through with the keyboard.
QString textAnswer(const QString &task)
{
    tabTo(QStringLiteral("Image1"));
    const QStringList table = readLines();
    const auto lineOf = [&table](const std::function<bool(const QString &)> &is) {
        for (const QString &line : table) {
            if (is(line))
                return line;
        }
        return QString();
    };
    const QRegularExpression toEncode(QStringLiteral("зашифруйте слово (\\S+)\\."));
    const QRegularExpressionMatch word = toEncode.match(task);
    if (!word.hasMatch()) {
        QString letters;
        for (const QString &code : codesIn(task))
            letters += lineOf([&code](const QString &line) {
                           return codesIn(line).value(0) == code;
                       }).left(1);
        return letters;
    }
    QStringList codes;
    for (const QChar letter : word.captured(1))
        codes << codesIn(lineOf([letter](const QString &line) {
                     return line.startsWith(QString(letter) + u',');
                 })).value(0);
    return codes.join(u',');
}

QString numberAnswer(const QString &task)
{
    const QStringList codes = codesIn(task);
    if (!codes.isEmpty())
        return QString::number(codes.first().toInt(nullptr, 2));
    static const QRegularExpression number(QStringLiteral("число (\\d+)"));
    return QString::number(number.match(task).captured(1).toInt(), 2);
}

// The rows of the memo, or of the picture told as cells.
QStringList graphicsRows(int task)
{
    if (task <= 2) {
        tabTo(QStringLiteral("Memo1"));
        QStringList rows;
        for (const QString &line : readLines())
            rows << codesIn(line).value(0);
        return rows;
    }
    tabTo(QStringLiteral("Image1"));
    QStringList rows;
    for (const QString &line : readLines()) {
        if (!line.startsWith(QStringLiteral("Строка")))
            continue;
        QString row;
        for (const QString &cell : line.section(u':', 1).split(u','))
            row += cell.trimmed() == QStringLiteral("черная") ? u'1' : u'0';
        rows << row;
    }
    return rows;
}

QString soundAnswer()
{
    tabTo(QStringLiteral("Button3"));
    key(Qt::Key_Return);
    tabTo(QStringLiteral("Image1"));
    QStringList codes;
    for (const QString &line : readLines()) {
        if (line.startsWith(QStringLiteral("Точка")))
            codes << codesIn(line);
    }
    return codes.join(u',');
}

void solveTask(Topic topic, int task)
{
    const QString heardTask = lastHeard();
    QVERIFY2(heardTask.contains(heading(task) + QStringLiteral(". ")), qPrintable(heardTask));
    switch (topic) {
    case Topic::Text: {
        const QString answer = textAnswer(heardTask);
        tabTo(QStringLiteral("Edit1"));
        typeText(focused(), answer);
        break;
    }
    case Topic::Numbers:
        tabTo(QStringLiteral("Edit1"));
        typeText(focused(), numberAnswer(heardTask));
        break;
    case Topic::Graphics: {
        const QStringList rows = graphicsRows(task);
        QCOMPARE(rows.size(), 8);
        tabTo(task <= 2 ? QStringLiteral("Shape") : QStringLiteral("Memo1"));
        if (task <= 2)
            paintByKeyboard(rows);
        else
            typeRows(rows);
        break;
    }
    case Topic::Sound: {
        const QString answer = soundAnswer();
        tabTo(QStringLiteral("Edit1"));
        typeText(focused(), answer);
        break;
    }
    }
}

} // namespace

class EventRecorderPlugin : public QAccessibleBridgePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QAccessibleBridgeFactoryInterface_iid FILE "eventrecorder.json")

public:
    // Qt keeps the bridge to the end and never deletes it.
    QAccessibleBridge *create(const QString &) override { return &recorder; }

private:
    EventRecorder recorder;
};

Q_IMPORT_PLUGIN(EventRecorderPlugin)

using PupilSteps = std::function<void()>;
Q_DECLARE_METATYPE(PupilSteps)

class AnnouncementsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void tasksAndVerdictsSpoken_data();
    void tasksAndVerdictsSpoken();
    void cellTellsItsFocusAndItsState();
    void verdictHeardBeforeTheFocusMovesOn();
    void blindPupilSolvesEveryTask_data();
    void blindPupilSolvesEveryTask();
    void erasedCodeHeardDigitByDigit_data();
    void erasedCodeHeardDigitByDigit();

private:
    TrainerFixture trainer{TrainerFixture::Controls::AllMade};
};

void AnnouncementsTest::initTestCase()
{
    trainer.freshWorkingFolder(RowsInFiles::Committed);
}

void AnnouncementsTest::tasksAndVerdictsSpoken_data()
{
    QTest::addColumn<TForm *>("exercise");
    QTest::addColumn<PupilSteps>("steps");
    QTest::addColumn<QStringList>("spoken");

    TForm *const text = exerciseWindow(Topic::Text).form;
    TForm *const graphics = exerciseWindow(Topic::Graphics).form;
    TForm *const sound = exerciseWindow(Topic::Sound).form;
    const QString snow = TextTasks.at(0).answer;
    const QString textTask1 = taskStart(Topic::Text, 1);
    QTest::newRow("wrong") << text << PupilSteps([snow] { answer(Form3, snow + u' '); })
                           << QStringList{textTask1, Wrong};
    QTest::newRow("wrong twice") << text << PupilSteps([snow] {
        answer(Form3, QStringLiteral("Снег"));
        answer(Form3, snow + u' ');
    }) << QStringList{textTask1, Wrong, Wrong};
    // Next empties the feedback line, which says nothing, and starts the next task, after
    // which the pupil hears where the focus is.
    QTest::newRow("right, then Next") << text << PupilSteps([snow] {
        answer(Form3, snow);
        click(Form3, "Button2");
    }) << QStringList{textTask1, Right, taskStart(Topic::Text, 2) + CaretInAnswer};
    // The line still shows the last verdict while the window opens, and is emptied at once.
    QTest::newRow("opening again") << text << PupilSteps([] {}) << QStringList{textTask1};
    QTest::newRow("numbers, right") << exerciseWindow(Topic::Numbers).form
                                    << PupilSteps([] { answer(Form4, NumberTasks.at(0).answer); })
                                    << QStringList{taskStart(Topic::Numbers, 1) + u'.', Right};
    // A new instruction line is said before the task it comes with; a task text without a
    // full stop gets one before what follows.
    QTest::newRow("numbers, to task 3")
        << exerciseWindow(Topic::Numbers).form << PupilSteps([] {
               for (int task = 0; task < 2; ++task) {
                   answer(Form4, NumberTasks.at(task).answer);
                   click(Form4, "Button2");
               }
           })
        << QStringList{taskStart(Topic::Numbers, 1) + u'.', Right,
                       taskStart(Topic::Numbers, 2) + u'.' + CaretInAnswer, Right,
                       ReverseInstruction + u' ' + taskStart(Topic::Numbers, 3) + u'.' +
                           CaretInAnswer};
    QTest::newRow("graphics, wrong") << graphics << PupilSteps([] { click(Form5, "Button1"); })
                                     << QStringList{taskStart(Topic::Graphics, 1) + u'.', Wrong};
    QTest::newRow("graphics, right") << graphics << PupilSteps([] {
        paint(rowsOfA());
        click(Form5, "Button1");
    }) << QStringList{taskStart(Topic::Graphics, 1) + u'.', Right};
    // The Discretize button starts the part of the task where the codes are written, with
    // an instruction line of its own; Next brings back the line of the wave.
    const auto codes = [](int task) {
        return CodesLine + QStringLiteral(". ") + heading(task) + QStringLiteral(". ") + CodesText +
               CaretInAnswer;
    };
    QTest::newRow("sound, to the end")
        << sound << PupilSteps([] {
               click(Form6, "Button3");
               answer(Form6, SoundAnswers.at(0));
               click(Form6, "Button2");
               click(Form6, "Button3");
               answer(Form6, SoundAnswers.at(1));
           })
        << QStringList{taskStart(Topic::Sound, 1),
                       codes(1),
                       Right,
                       WaveLine + u' ' + taskStart(Topic::Sound, 2) + CaretInAnswer,
                       codes(2),
                       AllSoundSolved};
}

// Every task is spoken as it starts, its heading and its text, and every verdict as it
// appears, the same one again too; nothing else is. Binary codes are spoken digit by digit.
void AnnouncementsTest::tasksAndVerdictsSpoken()
{
    QFETCH(TForm *, exercise);
    QFETCH(PupilSteps, steps);
    QFETCH(QStringList, spoken);

    heard.clear();
    QVERIFY(exercise->open());
    // The opening's task is spoken once the window is active, after the screen reader has
    // presented the window.
    QVERIFY(QTest::qWaitForWindowActive(exercise));
    steps();
    exercise->close();
    const QStringList heardNow = announcements();
    for (const QString &message : heardNow)
        QVERIFY2(!hasBinaryCode(message), qPrintable(message));
    QCOMPARE(withoutSpaces(heardNow), withoutSpaces(spokenEverywhere(spoken)));
}

// Moving the focus frame and painting a cell reach screen readers as the focus event and the
// checked state's change, which they speak for the focused control.
void AnnouncementsTest::cellTellsItsFocusAndItsState()
{
    QVERIFY(Form5->open());
    const auto close = qScopeGuard([] { Form5->close(); });
    QVERIFY(QTest::qWaitForWindowActive(Form5));
    TShape *first = cell(1, 1);
    first->setFocus();
    heard.clear();
    QTest::keyClick(first, Qt::Key_Right);
    TShape *second = cell(1, 2);
    QVERIFY(second->hasFocus());
    QTest::keyClick(second, Qt::Key_Space);

    const auto firstIndex = [second](const std::function<bool(const HeardEvent &)> &is) {
        for (int index = 0; index < heard.size(); ++index) {
            if (heard.at(index).object == second && is(heard.at(index)))
                return index;
        }
        return -1;
    };
    const int focused = firstIndex([](const HeardEvent &event) {
        return event.type == QAccessible::Focus &&
               event.name == QStringLiteral("Строка 1, клетка 2");
    });
    const int checked = firstIndex([](const HeardEvent &event) { return event.checkedChanged; });
    QVERIFY(focused >= 0);
    QVERIFY(checked > focused);
    QVERIFY(QAccessible::queryAccessibleInterface(second)->state().checked);
}

// A right answer reaches screen readers as the verdict's announcement, renamed before it is
// shown, since AT-SPI's client library keeps a name until it hears of a change; the focus
// comes to Next only after that, from Check, which screen readers are told controls Next.
void AnnouncementsTest::verdictHeardBeforeTheFocusMovesOn()
{
    QVERIFY(Form3->open());
    const auto close = qScopeGuard([] { Form3->close(); });
    QVERIFY(QTest::qWaitForWindowActive(Form3));
    auto *next = control<TButton>(Form3, "Button2");
    heard.clear();
    answer(Form3, TextTasks.at(0).answer);
    QTRY_VERIFY(next->hasFocus());

    const auto indexOf = [](const std::function<bool(const HeardEvent &)> &is) {
        for (int index = 0; index < heard.size(); ++index) {
            if (is(heard.at(index)))
                return index;
        }
        return -1;
    };
    const int renamed = indexOf([](const HeardEvent &event) {
        return event.type == QAccessible::NameChanged && event.name == Right;
    });
    const int shown = indexOf([](const HeardEvent &event) {
        return isOrcaAnnouncement(event) && event.name == Right;
    });
    const int focused = indexOf([next](const HeardEvent &event) {
        return event.type == QAccessible::Focus && event.object == next;
    });
    QVERIFY(renamed >= 0);
    QVERIFY(shown > renamed);
    QVERIFY(focused > shown);
    const auto controllers =
        QAccessible::queryAccessibleInterface(next)->relations(QAccessible::Controller);
    QCOMPARE(controllers.size(), 1);
    QCOMPARE(controllers.first().first->object(), control<TButton>(Form3, "Button1"));
}

void AnnouncementsTest::blindPupilSolvesEveryTask_data()
{
    QTest::addColumn<Topic>("topic");
    for (const Topic topic : Topics)
        QTest::newRow(facts(topic).name) << topic;
}

// From the main window to the completion mark with the keyboard alone, knowing only what the
// screen reader says: each task as it starts, the text of each control as the pupil moves
// through it (a picture by its words), and each verdict.
void AnnouncementsTest::blindPupilSolvesEveryTask()
{
    QFETCH(Topic, topic);
    const ExerciseWindow exercise = exerciseWindow(topic);
    const int tasks = topic == Topic::Sound ? 2 : 4;
    Form1->show();
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    heard.clear();
    bool solved = false;
    QTimer::singleShot(0, exercise.form, [&] {
        const auto close = qScopeGuard([&exercise] { exercise.form->close(); });
        QVERIFY(QTest::qWaitForWindowActive(exercise.form));
        for (int task = 1; task <= tasks; ++task) {
            solveTask(topic, task);
            if (QTest::currentTestFailed())
                return;
            tabTo(QStringLiteral("Button1"));
            key(Qt::Key_Return);
            const bool last = task == tasks;
            QCOMPARE(lastHeard(), last ? facts(topic).finalMessage : Right);
            if (last)
                break;
            tabTo(QStringLiteral("Button2"));
            key(Qt::Key_Return);
        }
        solved = true;
    });
    tabTo(facts(topic).topicButton);
    key(Qt::Key_Return);
    QVERIFY(solved);
    QCOMPARE(exercise.mark->caption(), CompletionMark);
    Form1->close();
}

// An answer erased reaches screen readers as it is spoken, every code digit by digit, at its
// place in the spoken text: however the pupil erases it.
void AnnouncementsTest::erasedCodeHeardDigitByDigit_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("removed");
    QTest::addColumn<int>("removedAt");

    QTest::addRow("BackSpace on all")
        << int(Qt::Key_Backspace) << Qt::KeyboardModifiers() << QStringLiteral("101,010")
        << QStringLiteral("1 0 1, 0 1 0") << 0;
    QTest::addRow("Delete on all")
        << int(Qt::Key_Delete) << Qt::KeyboardModifiers() << QStringLiteral("11111111,00000000")
        << QStringLiteral("1 1 1 1 1 1 1 1, 0 0 0 0 0 0 0 0") << 0;
    QTest::addRow("cut") << int(Qt::Key_X) << Qt::KeyboardModifiers(Qt::ControlModifier)
                         << QStringLiteral("0110") << QStringLiteral("0 1 1 0") << 0;
    QTest::addRow("a digit typed over") << int(Qt::Key_1) << Qt::KeyboardModifiers()
                                        << QStringLiteral("1001") << QStringLiteral("1 0 0 1") << 0;
}

void AnnouncementsTest::erasedCodeHeardDigitByDigit()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, typed);
    QFETCH(QString, removed);
    QFETCH(int, removedAt);
    QVERIFY(Form4->open());
    const auto close = qScopeGuard([] { Form4->close(); });
    QVERIFY(QTest::qWaitForWindowActive(Form4));
    QWidget *answer = control(Form4, "Edit1");
    answer->setFocus();
    typeText(answer, typed);
    QTest::keyClick(answer, Qt::Key_A, Qt::ControlModifier);
    heard.clear();
    QTest::keyClick(answer, Qt::Key(key), modifiers);

    QStringList erased;
    for (const HeardEvent &event : std::as_const(heard)) {
        if (event.object == answer && !event.removed.isEmpty()) {
            erased << event.removed;
            QCOMPARE(event.removedAt, removedAt);
        }
    }
    QCOMPARE(erased, QStringList{removed});
}

QTEST_MAIN(AnnouncementsTest)
#include "tst_announcements.moc"
