// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "keyboardpupil.h"
#include "label.h"
#include "trainerfixture.h"
#include "unit1.h"

#include <QFile>
#include <QtTest>

using namespace expected;

namespace
{

// How a pupil gives the answer to one task with the keyboard.
struct KeyboardAnswer {
    enum class Way { Field, Grid, Memo };
    Way way;
    // The text for the answer field, or the code rows to paint on the grid or type into the
    // memo.
    QStringList text;
    // The sound exercise: "Дискретизировать" comes first.
    bool discretizeFirst = false;
};
using KeyboardAnswers = QList<KeyboardAnswer>;

KeyboardAnswer field(const QString &text, bool discretizeFirst = false)
{
    return {KeyboardAnswer::Way::Field, {text}, discretizeFirst};
}

KeyboardAnswers typedAnswers(const QList<TypedTask> &tasks)
{
    KeyboardAnswers answers;
    for (const TypedTask &task : tasks)
        answers << field(task.answer);
    return answers;
}

QStringList rowsOfFile(const QString &name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read %s", qPrintable(name));
    return QString::fromLatin1(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

void giveAnswer(const KeyboardAnswer &answer)
{
    if (answer.discretizeFirst) {
        tabTo(QStringLiteral("Button3"));
        key(Qt::Key_Return);
    }
    switch (answer.way) {
    case KeyboardAnswer::Way::Field:
        tabTo(QStringLiteral("Edit1"));
        typeText(focused(), answer.text.first());
        break;
    case KeyboardAnswer::Way::Grid:
        tabTo(QStringLiteral("Shape"));
        paintByKeyboard(answer.text);
        break;
    case KeyboardAnswer::Way::Memo:
        tabTo(QStringLiteral("Memo1"));
        typeRows(answer.text);
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(KeyboardAnswers)

class KeyboardTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void everyExerciseSolvedWithTheKeyboardAlone_data();
    void everyExerciseSolvedWithTheKeyboardAlone();

private:
    TrainerFixture trainer{TrainerFixture::Controls::AllMade};
};

void KeyboardTest::initTestCase()
{
    trainer.freshWorkingFolder(RowsInFiles::Committed);
    Form1->show();
}

void KeyboardTest::cleanupTestCase()
{
    Form1->close();
}

void KeyboardTest::everyExerciseSolvedWithTheKeyboardAlone_data()
{
    QTest::addColumn<Topic>("topic");
    QTest::addColumn<KeyboardAnswers>("answers");

    using Way = KeyboardAnswer::Way;
    QTest::newRow("text") << Topic::Text << typedAnswers(TextTasks);
    QTest::newRow("numbers") << Topic::Numbers << typedAnswers(NumberTasks);
    QTest::newRow("graphics") << Topic::Graphics
                              << KeyboardAnswers{{Way::Grid, rowsOfFile(CodeRowFiles.at(0))},
                                                 {Way::Grid, rowsOfFile(CodeRowFiles.at(1))},
                                                 {Way::Memo, Task3Rows},
                                                 {Way::Memo, Task4Rows}};
    QTest::newRow("sound") << Topic::Sound
                           << KeyboardAnswers{field(SoundAnswers.at(0), true),
                                              field(SoundAnswers.at(1), true)};
}

// From the main window to the completion mark with key presses only: Tab to a control, Enter
// on a button (Return for Check, the keypad's Enter for Next), typing, and on the grid the
// arrow keys and Space.
void KeyboardTest::everyExerciseSolvedWithTheKeyboardAlone()
{
    QFETCH(Topic, topic);
    QFETCH(KeyboardAnswers, answers);
    TForm *const exercise = exerciseWindow(topic).form;

    // The desktop gives the main window back its activation when an exercise closes.
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    auto *feedback = control<TLabel>(exercise, QStringLiteral("Label5"));
    bool walked = false;
    QTimer::singleShot(0, exercise, [&] {
        const auto close = qScopeGuard([exercise] { exercise->close(); });
        QVERIFY(QTest::qWaitForWindowActive(exercise));
        for (int task = 1; task <= answers.size(); ++task) {
            giveAnswer(answers.at(task - 1));
            if (QTest::currentTestFailed())
                return;
            tabTo(QStringLiteral("Button1"));
            key(Qt::Key_Return);
            if (task == answers.size())
                break;
            QCOMPARE(feedback->caption(), Right);
            tabTo(QStringLiteral("Button2"));
            key(Qt::Key_Enter, Qt::KeypadModifier);
            QCOMPARE(control<TLabel>(exercise, QStringLiteral("Label3"))->caption(),
                     heading(task + 1));
        }
        QCOMPARE(feedback->caption(), facts(topic).finalMessage);
        walked = true;
    });
    tabTo(facts(topic).topicButton);
    key(Qt::Key_Return);
    QVERIFY(walked);
    QVERIFY(!exercise->isVisible());
    QCOMPARE(exerciseWindow(topic).mark->caption(), CompletionMark);
}

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
