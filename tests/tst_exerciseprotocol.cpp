// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
// The protocol all four exercise windows run, one table over the windows: what a task shows,
// a wrong answer keeping the task, one Next moving one task on, the final message and the
// completion mark, the restart at every opening, and the main window's button opening the
// exercise. What an exercise shows beside the protocol is checked at every step too.

#include "button.h"
#include "edit.h"
#include "exerciseform.h"
#include "graphicsgrid.h"
#include "image.h"
#include "label.h"
#include "memo.h"
#include "pngfile.h"
#include "shape.h"
#include "trainerfixture.h"
#include "unit1.h"
#include "unit5.h"

#include <QApplication>
#include <QtTest>

using namespace expected;

namespace
{

// The graphics exercise's tasks 1 and 2 are answered on the grid, whose cells read as rows.
bool paintedAnswer(const ExerciseWindow &window)
{
    return window.topic == Topic::Graphics && *window.z <= 2;
}

QString blankAnswer(const ExerciseWindow &window)
{
    return paintedAnswer(window) ? AllWhite.join(u'\n') : QString();
}

// The grid as code rows, from the cells' colours and from b.
QString gridRows()
{
    QStringList rows;
    for (int row = 1; row <= 8; ++row) {
        QString digits;
        for (int column = 1; column <= 8; ++column)
            digits += cell(row, column)->brushColor() == QColor(Qt::black) ? u'1' : u'0';
        rows << digits;
    }
    return rows.join(u'\n');
}

QString rowsOfB()
{
    QStringList rows;
    for (const auto &row : unit5::b) {
        QString digits;
        for (const int digit : row)
            digits += QString::number(digit);
        rows << digits;
    }
    return rows.join(u'\n');
}

// Gives the answer where the pupil gives it, in place of the one given before: typed into the
// answer field or the memo, or painted on the grid.
void enterAnswer(const ExerciseWindow &window, const QString &answer)
{
    if (paintedAnswer(window)) {
        const QStringList rows = answer.split(u'\n');
        for (int row = 1; row <= 8; ++row) {
            const QString digits = rows.value(row - 1);
            for (int column = 1; column <= 8; ++column) {
                const bool black = column <= digits.size() && digits.at(column - 1) == u'1';
                if (black != (cell(row, column)->brushColor() == QColor(Qt::black)))
                    pressCell(row, column);
            }
        }
        return;
    }
    if (window.topic == Topic::Graphics) {
        control<TMemo>(window.form, "Memo1")->clear();
        typeIntoMemo(answer);
        return;
    }
    auto *field = control<TEdit>(window.form, "Edit1");
    field->clear();
    typeText(field, answer);
}

QString shownAnswer(const ExerciseWindow &window)
{
    if (paintedAnswer(window))
        return gridRows();
    if (window.topic == Topic::Graphics)
        return control<TMemo>(window.form, "Memo1")->toPlainText();
    return control<TEdit>(window.form, "Edit1")->text();
}

// The sound exercise checks the codes of a wave only once it is discretized.
void makeAnswerable(const ExerciseWindow &window)
{
    if (window.topic == Topic::Sound)
        click(window.form, "Button3");
}

void check(const ExerciseWindow &window)
{
    click(window.form, "Button1");
}

void next(const ExerciseWindow &window)
{
    click(window.form, "Button2");
}

TLabel *feedback(const ExerciseWindow &window)
{
    return control<TLabel>(window.form, "Label5");
}

bool enabled(const ExerciseWindow &window, const char *button)
{
    return control<TButton>(window.form, button)->isEnabled();
}

// Answers the tasks before the given one right and moves on to it.
void goToTask(const ExerciseWindow &window, int task)
{
    for (int solved = 1; solved < task; ++solved) {
        makeAnswerable(window);
        enterAnswer(window, rightAnswer(window.topic, solved));
        check(window);
        next(window);
    }
}

// What the exercise shows beside the protocol at the task: the number exercise's instruction
// and picture, the graphics exercise's memo, picture and grid, the sound exercise's
// instruction, wave and Discretize button.
void expectOwnState(const ExerciseWindow &window, int task, bool discretized)
{
    switch (window.topic) {
    case Topic::Text:
        return;
    case Topic::Numbers: {
        const bool reverse = task >= 3;
        QCOMPARE(control<TLabel>(window.form, "Label2")->caption(),
                 reverse ? ReverseInstruction : NumberInstruction);
        const QImage picture = reverse ? QImage(ReverseConversionPicture, "png")
                                       : QImage(QStringLiteral(":/pictures/calculator.png"));
        QVERIFY(!picture.isNull());
        QCOMPARE(control<TImage>(window.form, "Image1")->picture(), picture);
        return;
    }
    case Topic::Graphics: {
        auto *memo = control<TMemo>(window.form, "Memo1");
        auto *image = control<TImage>(window.form, "Image1");
        if (task <= 2) {
            QCOMPARE(memo->toPlainText(), GraphicsRows.at(task - 1).join(u'\n'));
            QVERIFY(memo->isReadOnly());
            QCOMPARE(rowsOfA(), GraphicsRows.at(task - 1));
            QVERIFY(image->isHidden());
            QCOMPARE(rowsOfB(), gridRows());
            return;
        }
        QVERIFY(!memo->isReadOnly());
        QVERIFY(image->isVisible());
        QCOMPARE(image->picture(), readPngFile(EncodingPictures.at(task - 3)));
        if (task == 3)
            QVERIFY(allCellsWhite());
        return;
    }
    case Topic::Sound:
        break;
    }
    QCOMPARE(control<TLabel>(window.form, "Label2")->caption(), discretized ? CodesLine : WaveLine);
    const QString picture = (discretized ? DiscretizedPictures : WavePictures).at(task - 1);
    QCOMPARE(control<TImage>(window.form, "Image1")->picture(), QImage(picture, "png"));
    QCOMPARE(enabled(window, "Button3"), !discretized);
}

// The task as Next or an opening shows it: nothing answered, no verdict, Next off, and Check
// on except in the sound exercise, whose wave is to be discretized first.
void expectTaskShown(const ExerciseWindow &window, int task)
{
    QCOMPARE(*window.z, task);
    QCOMPARE(control<TLabel>(window.form, "Label3")->caption(), heading(task));
    QCOMPARE(control<TLabel>(window.form, "Label4")->caption(),
             taskText(window.topic, task, false));
    QCOMPARE(feedback(window)->caption(), QString());
    QCOMPARE(shownAnswer(window), blankAnswer(window));
    QCOMPARE(enabled(window, "Button1"), window.topic != Topic::Sound);
    QVERIFY(!enabled(window, "Button2"));
    expectOwnState(window, task, false);
}

// The task waiting for its answer, none given yet or a wrong one: Check on, Next off, no mark.
void expectAwaitingAnswer(const ExerciseWindow &window, int task)
{
    QCOMPARE(*window.z, task);
    QCOMPARE(control<TLabel>(window.form, "Label3")->caption(), heading(task));
    QCOMPARE(control<TLabel>(window.form, "Label4")->caption(), taskText(window.topic, task, true));
    QVERIFY(enabled(window, "Button1"));
    QVERIFY(!enabled(window, "Button2"));
    QCOMPARE(window.mark->caption(), QString());
    expectOwnState(window, task, true);
}

// A picture's code rows with the digit of one cell turned over.
QString withCellTurned(const QStringList &rows, int row, int column)
{
    QStringList turned = rows;
    QChar &digit = turned[row - 1][column - 1];
    digit = digit == u'1' ? u'0' : u'1';
    return turned.join(u'\n');
}

void addTopicRows()
{
    QTest::addColumn<Topic>("topic");
    for (const Topic topic : Topics)
        QTest::newRow(facts(topic).name) << topic;
}

} // namespace

class TestExerciseProtocol : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void captionAndTitleColourShared_data();
    void captionAndTitleColourShared();
    void controlsEveryExerciseHas_data();
    void controlsEveryExerciseHas();
    void pupilSolvesEveryTaskInTurn_data();
    void pupilSolvesEveryTaskInTurn();
    void wrongAnswersKeepTheTask_data();
    void wrongAnswersKeepTheTask();
    void oneNextMovesOneTask_data();
    void oneNextMovesOneTask();
    void everyOpeningRestartsAtTaskOne_data();
    void everyOpeningRestartsAtTaskOne();
    void mainWindowButtonOpensIt_data();
    void mainWindowButtonOpensIt();
    void checkFromTheKeyboardHandsOnTheFocus_data();
    void checkFromTheKeyboardHandsOnTheFocus();

private:
    TrainerFixture trainer{TrainerFixture::Controls::AllMade};
};

void TestExerciseProtocol::init()
{
    trainer.freshWorkingFolder(RowsInFiles::OfTheTests);
    for (const ExerciseWindow &window : exerciseWindows())
        window.mark->setCaption(QString());
}

void TestExerciseProtocol::cleanup()
{
    for (const ExerciseWindow &window : exerciseWindows())
        window.form->close();
}

void TestExerciseProtocol::captionAndTitleColourShared_data()
{
    addTopicRows();
}

void TestExerciseProtocol::captionAndTitleColourShared()
{
    QFETCH(Topic, topic);
    const ExerciseWindow window = exerciseWindow(topic);
    QCOMPARE(window.form->windowTitle(), ExerciseCaption);
    QCOMPARE(control<TLabel>(window.form, "Label1")->fontColor(), TitleBlue);
}

void TestExerciseProtocol::controlsEveryExerciseHas_data()
{
    addDesignedControlColumns();
    QTest::addColumn<Topic>("topic");

    const auto row = [](Topic topic, const char *name, const QRect &geometry, const QString &text,
                        bool bold) {
        QTest::addRow("%s %s", facts(topic).name, name)
            << QString::fromLatin1(name) << geometry << text << bold << topic;
    };
    // The heading, sized to its text (an empty size: only its top-left corner counts), the
    // feedback line, and Check and Next side by side.
    const auto protocolControls = [&row](Topic topic, const QPoint &heading,
                                         const QRect &feedbackLine, const QPoint &check,
                                         int nextLeft) {
        row(topic, "Label3", QRect(heading.x(), heading.y(), 0, 0), expected::heading(1), true);
        row(topic, "Label5", feedbackLine, QString(), true);
        row(topic, "Button1", QRect(check, QSize(104, 25)), QStringLiteral("Проверить"), false);
        row(topic, "Button2", QRect(nextLeft, check.y(), 75, 25), QStringLiteral("Далее"), false);
    };
    // The answer field and its caption, sized to its text, where the answer is typed.
    const auto answerControls = [&row](Topic topic, const QPoint &caption, const QString &text,
                                       const QRect &field) {
        row(topic, "Label6", QRect(caption.x(), caption.y(), 0, 0), text, false);
        row(topic, "Edit1", field, QString(), false);
    };
    protocolControls(Topic::Text, {296, 280}, {16, 432, 661, 24}, {224, 464}, 376);
    answerControls(Topic::Text, {16, 384}, QStringLiteral("Ответ"), {72, 384, 608, 26});
    protocolControls(Topic::Numbers, {304, 352}, {24, 504, 661, 24}, {232, 536}, 384);
    answerControls(Topic::Numbers, {24, 456}, QStringLiteral("Ответ"), {80, 456, 608, 26});
    protocolControls(Topic::Graphics, {304, 32}, {27, 412, 661, 24}, {240, 452}, 392);
    protocolControls(Topic::Sound, {304, 32}, {368, 168, 280, 56}, {368, 280}, 544);
    answerControls(Topic::Sound, {16, 464}, QStringLiteral("Ответ:"), {88, 464, 560, 26});
}

void TestExerciseProtocol::controlsEveryExerciseHas()
{
    QFETCH(Topic, topic);
    const ExerciseWindow window = exerciseWindow(topic);
    QVERIFY(window.form->open());
    checkDesignedControlRow(window.form);
}

void TestExerciseProtocol::pupilSolvesEveryTaskInTurn_data()
{
    addTopicRows();
}

void TestExerciseProtocol::pupilSolvesEveryTaskInTurn()
{
    QFETCH(Topic, topic);
    const ExerciseWindow window = exerciseWindow(topic);
    const int last = facts(topic).taskCount;
    QVERIFY(window.form->open());
    for (int task = 1; task <= last; ++task) {
        expectTaskShown(window, task);
        makeAnswerable(window);
        expectAwaitingAnswer(window, task);
        enterAnswer(window, rightAnswer(topic, task));
        check(window);
        QCOMPARE(feedback(window)->fontColor(), Green);
        QVERIFY(!enabled(window, "Button1"));
        if (task < last) {
            QCOMPARE(feedback(window)->caption(), Right);
            QVERIFY(enabled(window, "Button2"));
            QCOMPARE(window.mark->caption(), QString());
            next(window);
        }
    }
    QCOMPARE(feedback(window)->caption(), facts(topic).finalMessage);
    QCOMPARE(enabled(window, "Button2"), facts(topic).nextEnabledAtEnd);
    for (const ExerciseWindow &other : exerciseWindows())
        QCOMPARE(other.mark->caption(), other.topic == topic ? CompletionMark : QString());

    // Next has nowhere to go after the last task, whether its button is on or off.
    const QString answer = shownAnswer(window);
    static_cast<ExerciseForm *>(window.form)->Button2Click();
    QCOMPARE(*window.z, last);
    QCOMPARE(control<TLabel>(window.form, "Label3")->caption(), heading(last));
    QCOMPARE(feedback(window)->caption(), facts(topic).finalMessage);
    QCOMPARE(feedback(window)->fontColor(), Green);
    QVERIFY(!enabled(window, "Button1"));
    QCOMPARE(enabled(window, "Button2"), facts(topic).nextEnabledAtEnd);
    QCOMPARE(shownAnswer(window), answer);
    expectOwnState(window, last, true);
}

void TestExerciseProtocol::wrongAnswersKeepTheTask_data()
{
    QTest::addColumn<Topic>("topic");
    QTest::addColumn<int>("task");
    QTest::addColumn<QString>("typed");

    const auto row = [](Topic topic, int task, const char *name, const QString &typed) {
        QTest::addRow("%s, task %d: %s", facts(topic).name, task, name) << topic << task << typed;
    };
    const Topic text = Topic::Text;
    row(text, 1, "empty", "");
    row(text, 1, "capital first letter", "Снег");
    row(text, 1, "capitals", "СНЕГ");
    row(text, 1, "leading space", " снег");
    row(text, 1, "trailing space", "снег ");
    row(text, 1, "letters with commas", "с,н,е,г");
    row(text, 2, "small letters", "цирк");
    row(text, 2, "only first capital", "Цирк");
    row(text, 3, "space after commas", "11001010, 11001110, 11000100");
    row(text, 3, "spaces for commas", "11001010 11001110 11000100");
    row(text, 3, "no separator", "110010101100111011000100");
    row(text, 4, "trailing comma", "11101011,11101110,11101100,");
    row(text, 4, "other task's codes", "11001010,11001110,11000100");

    const Topic numbers = Topic::Numbers;
    row(numbers, 1, "empty", "");
    row(numbers, 1, "decimal typed back", "231");
    row(numbers, 1, "leading zero", "011100111");
    row(numbers, 1, "inner space", "1110 0111");
    row(numbers, 1, "trailing space", "11100111 ");
    row(numbers, 2, "decimal typed back", "1023");
    row(numbers, 2, "nine ones", "111111111");
    row(numbers, 2, "leading zero", "01111111111");
    row(numbers, 2, "trailing space", "1111111111 ");
    row(numbers, 3, "binary typed back", "10101010");
    row(numbers, 3, "leading zero", "0170");
    row(numbers, 3, "inner space", "1 70");
    row(numbers, 3, "trailing space", "170 ");
    row(numbers, 4, "empty", "");
    row(numbers, 4, "binary typed back", "1000001");
    row(numbers, 4, "leading zero", "065");
    row(numbers, 4, "trailing space", "65 ");

    const Topic graphics = Topic::Graphics;
    row(graphics, 1, "a black cell left white", withCellTurned(FirstRows, 1, 1));
    row(graphics, 1, "a white cell painted", withCellTurned(FirstRows, 4, 1));
    row(graphics, 2, "a black cell left white", withCellTurned(SecondRows, 8, 8));
    row(graphics, 2, "a white cell painted", withCellTurned(SecondRows, 1, 5));
    const QString task3 = Task3Rows.join(u'\n');
    QStringList spaceInside = Task3Rows;
    spaceInside[2] = QStringLiteral("0100 0010");
    QStringList spaceAtEnd = Task3Rows;
    spaceAtEnd[7] += u' ';
    QStringList emptyLineBefore8 = Task3Rows;
    emptyLineBefore8.insert(7, QString());
    row(graphics, 3, "nothing typed", QString());
    row(graphics, 3, "space inside a row", spaceInside.join(u'\n'));
    row(graphics, 3, "space at the end of a row", spaceAtEnd.join(u'\n'));
    row(graphics, 3, "empty line before the eighth row", emptyLineBefore8.join(u'\n'));
    row(graphics, 3, "empty first line", u'\n' + task3);
    row(graphics, 3, "seven lines", Task3Rows.mid(0, 7).join(u'\n'));
    // Half the rows count 32: a count carried over from the first press would make 64.
    row(graphics, 3, "four lines, checked twice", Task3Rows.mid(0, 4).join(u'\n'));
    row(graphics, 3, "rows of task 4", Task4Rows.join(u'\n'));
    row(graphics, 4, "rows of task 3", task3);
    row(graphics, 3, "all in one line", Task3Rows.join(QString()));

    const Topic sound = Topic::Sound;
    row(sound, 1, "space after commas", "011, 010, 101, 101, 001, 010, 100, 010");
    row(sound, 1, "no commas", "011010101101001010100010");
    row(sound, 1, "trailing comma", "011,010,101,101,001,010,100,010,");
    row(sound, 1, "task 2's answer", SoundAnswers.at(1));
    row(sound, 1, "empty", "");
    row(sound, 1, "trailing space", "011,010,101,101,001,010,100,010 ");
    row(sound, 2, "space after commas", "111, 001, 000, 100, 110, 100, 001");
    row(sound, 2, "no commas", "111001000100110100001");
    row(sound, 2, "trailing comma", "111,001,000,100,110,100,001,");
    row(sound, 2, "task 1's answer", SoundAnswers.at(0));
    row(sound, 2, "empty", "");
}

void TestExerciseProtocol::wrongAnswersKeepTheTask()
{
    QFETCH(Topic, topic);
    QFETCH(int, task);
    QFETCH(QString, typed);
    const ExerciseWindow window = exerciseWindow(topic);
    QVERIFY(window.form->open());
    goToTask(window, task);
    makeAnswerable(window);
    for (int attempt = 0; attempt < 2; ++attempt) {
        enterAnswer(window, typed);
        check(window);
        QCOMPARE(feedback(window)->caption(), Wrong);
        QCOMPARE(feedback(window)->fontColor(), Red);
        QCOMPARE(shownAnswer(window), typed);
        expectAwaitingAnswer(window, task);
    }
    // After wrong answers the right one still counts.
    enterAnswer(window, rightAnswer(topic, task));
    check(window);
    QCOMPARE(feedback(window)->fontColor(), Green);
}

void TestExerciseProtocol::oneNextMovesOneTask_data()
{
    addTopicRows();
}

void TestExerciseProtocol::oneNextMovesOneTask()
{
    QFETCH(Topic, topic);
    const ExerciseWindow window = exerciseWindow(topic);
    QVERIFY(window.form->open());
    makeAnswerable(window);
    enterAnswer(window, rightAnswer(topic, 1));
    check(window);
    QCOMPARE(*window.z, 1);
    next(window);
    expectTaskShown(window, 2);
    next(window);
    QCOMPARE(*window.z, 2);
}

void TestExerciseProtocol::everyOpeningRestartsAtTaskOne_data()
{
    QTest::addColumn<Topic>("topic");
    // The task the pupil is at when the window closes, what the pupil has typed or painted
    // there (nothing where it is null), and whether it was checked.
    QTest::addColumn<int>("closedAt");
    QTest::addColumn<QString>("given");
    QTest::addColumn<bool>("checked");

    const auto row = [](Topic topic, const char *name, int closedAt, const QString &given,
                        bool checked) {
        QTest::addRow("%s: %s", facts(topic).name, name) << topic << closedAt << given << checked;
    };
    const auto allSolved = [&row](Topic topic) {
        const int last = facts(topic).taskCount;
        row(topic, "all solved", last, rightAnswer(topic, last), true);
    };
    row(Topic::Text, "task 1 with a typed answer", 1, "снег", false);
    row(Topic::Text, "task 3", 3, "снег", false);
    allSolved(Topic::Text);
    row(Topic::Numbers, "task 1 with a typed answer", 1, "231", false);
    row(Topic::Numbers, "task 3", 3, "231", false);
    row(Topic::Numbers, "task 4", 4, "231", false);
    allSolved(Topic::Numbers);
    row(Topic::Graphics, "task 1 with painted cells", 1, SecondRows.join(u'\n'), false);
    row(Topic::Graphics, "task 2", 2, SecondRows.join(u'\n'), false);
    row(Topic::Graphics, "task 3 with typed rows", 3, "0001", false);
    allSolved(Topic::Graphics);
    row(Topic::Sound, "wave 1, answer typed", 1, SoundAnswers.at(0), false);
    row(Topic::Sound, "discretized 1, wrong answer", 1, "011", true);
    row(Topic::Sound, "wave 2", 2, "", false);
    row(Topic::Sound, "discretized 2, wrong answer", 2, "111", true);
    allSolved(Topic::Sound);
}

void TestExerciseProtocol::everyOpeningRestartsAtTaskOne()
{
    QFETCH(Topic, topic);
    QFETCH(int, closedAt);
    QFETCH(QString, given);
    QFETCH(bool, checked);
    const ExerciseWindow window = exerciseWindow(topic);
    window.mark->setCaption(CompletionMark);
    QVERIFY(window.form->open());
    goToTask(window, closedAt);
    if (checked)
        makeAnswerable(window);
    if (!given.isNull())
        enterAnswer(window, given);
    if (checked)
        check(window);
    window.form->close();

    // The real opening, through the modal loop.
    whileModal(window.form, [&window] { expectTaskShown(window, 1); });
    QCOMPARE(window.mark->caption(), CompletionMark);
}

void TestExerciseProtocol::mainWindowButtonOpensIt_data()
{
    addTopicRows();
}

void TestExerciseProtocol::mainWindowButtonOpensIt()
{
    QFETCH(Topic, topic);
    const ExerciseWindow window = exerciseWindow(topic);
    // Left at the last task by an earlier run.
    *window.z = facts(topic).taskCount;
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    bool sawExercise = false;
    whenOpened(window.form, [&] {
        sawExercise = QApplication::activeModalWidget() == window.form && window.form->isVisible();
        expectTaskShown(window, 1);
    });
    QTest::mouseClick(Form1->windowHandle(), Qt::LeftButton, {}, centreOf(window.topicButton));
    QVERIFY(sawExercise);
    QVERIFY(!window.form->isVisible());
    Form1->hide();
}

void TestExerciseProtocol::checkFromTheKeyboardHandsOnTheFocus_data()
{
    QTest::addColumn<Topic>("topic");
    QTest::addColumn<bool>("lastTask");
    QTest::addColumn<bool>("anotherWindowMeanwhile");
    QTest::addColumn<QString>("focused");
    for (const Topic topic : Topics) {
        QTest::addRow("%s, first task", facts(topic).name) << topic << false << false << "Button2";
        // Next stays enabled after the graphics exercise's last task, and takes the focus.
        QTest::addRow("%s, last task", facts(topic).name)
            << topic << true << false << (topic == Topic::Graphics ? "Button2" : "Edit1");
    }
    // Another window takes the activation for a moment while the focus waits for the verdict;
    // back in the exercise window, Qt would give the focus to its first control, the answer
    // field.
    QTest::addRow("text, first task, another window meanwhile")
        << Topic::Text << false << true << "Button2";
}

// Check, pressed from the keyboard, disables itself, and the focus goes on: to Next after a
// right answer, to the answer field when nothing is left to press. The pupil's answer stays
// as typed, nothing of it selected.
void TestExerciseProtocol::checkFromTheKeyboardHandsOnTheFocus()
{
    QFETCH(Topic, topic);
    QFETCH(bool, lastTask);
    QFETCH(bool, anotherWindowMeanwhile);
    QFETCH(QString, focused);
    const ExerciseWindow window = exerciseWindow(topic);
    QVERIFY(window.form->open());
    QVERIFY(QTest::qWaitForWindowActive(window.form));
    const int task = lastTask ? facts(topic).taskCount : 1;
    goToTask(window, task);
    makeAnswerable(window);
    enterAnswer(window, rightAnswer(topic, task));
    auto *checkButton = control<TButton>(window.form, "Button1");
    checkButton->setFocus();
    QTest::keyClick(checkButton, Qt::Key_Return);

    QCOMPARE(feedback(window)->caption(), lastTask ? facts(topic).finalMessage : Right);
    // The focus arrives only after the verdict has gone to screen readers.
    QVERIFY(!QApplication::focusWidget());
    if (anotherWindowMeanwhile) {
        QWidget other(window.form, Qt::Window);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        window.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.form));
    }
    QTRY_VERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), focused);
    QCOMPARE(shownAnswer(window), rightAnswer(topic, task));
    if (topic == Topic::Graphics)
        QVERIFY(!control<TMemo>(window.form, "Memo1")->textCursor().hasSelection());
    else
        QCOMPARE(control<TEdit>(window.form, "Edit1")->selectedText(), QString());
}

QTEST_MAIN(TestExerciseProtocol)
#include "tst_exerciseprotocol.moc"
