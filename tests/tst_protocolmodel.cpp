// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
// A model of the four exercise windows, written from the rules of the exercise protocol and of
// each exercise, and random runs of a pupil through the windows: openings and closings, right
// and wrong answers typed, Check, Next, Discretize, cell presses and typed code rows, buttons
// pressed also while disabled. After every step each window that has been opened, and the
// completion marks of the main window, must show what the model says.
//
// The run is the same for the same seed: BITOVICHOK_MODEL_SEED and BITOVICHOK_MODEL_STEPS
// change the seed and the number of steps; a failure names the seed, the step and the last
// actions.

#include "button.h"
#include "edit.h"
#include "image.h"
#include "label.h"
#include "memo.h"
#include "shape.h"
#include "trainerfixture.h"
#include "unit5.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QtTest>

#include <array>

using namespace expected;

namespace
{

constexpr quint32 DefaultSeed = 20261217;
constexpr int DefaultSteps = 5000;

// What one exercise window shows, as the rules say it must.
struct Exercise {
    // A new model stands for a window that was never opened: z is 0 until restart() runs, and
    // compareAll() then checks only the completion mark.
    explicit Exercise(Topic kind) : kind(kind), taskCount(facts(kind).taskCount) {}

    Topic kind;
    int taskCount;
    // Stays true after closing, so a closed window is still compared and must keep the state it
    // was closed with.
    bool everOpened = false;
    bool open = false;
    // Task number counted from 1. The lists of rows and pictures are indexed with z - 1, so
    // answers may be judged only after restart().
    int z = 0;
    QString feedback;
    // showTask() clears the feedback text but not this colour, so the colour means something only
    // while there is text.
    QColor feedbackColour;
    bool check = true;
    bool next = true;
    bool discretize = true;
    // Neither restart() nor showTask() resets it: once earned, the mark stays through later
    // openings.
    bool mark = false;
    QString answer;
    // The number exercise's instruction line; the picture on screen, by its file name.
    QString instruction;
    // Key into the test's table of loaded pictures, not the picture itself.
    QString picture;
    // The sound exercise: whether the wave of the task has been discretized.
    bool discretized = false;
    // The graphics exercise: b of each cell, and whether the cell is painted black. Painting
    // all cells white leaves b as it is.
    std::array<int, 64> b{};
    std::array<bool, 64> black{};
    QString memo;
    bool memoReadOnly = true;
    bool pictureOverGrid = false;

    // The namespace has to be named here: inside the struct, this member hides the function of the
    // same name.
    QString taskText() const { return expected::taskText(kind, z, discretized); }

    QString expectedAnswer() const { return rightAnswer(kind, z); }

    // Text answers must match exactly, blanks and letter case included. Graphics tasks 1 and 2 are
    // judged by the cells, the later ones by the typed rows.
    bool answerIsRight() const
    {
        if (kind != Topic::Graphics)
            return answer == expectedAnswer();
        const QStringList &rows = GraphicsRows.at(z - 1);
        // Judged by b, not by black. Cells are numbered row by row, so cell 10 is row 1, column 2.
        // b holds only 0 or 1, so its text is a single digit.
        if (z <= 2) {
            for (int cell = 0; cell < 64; ++cell) {
                if (rows.at(cell / 8).at(cell % 8) != QString::number(b[cell]).at(0))
                    return false;
            }
            return true;
        }
        // Only the first eight lines count: a ninth line does no harm, while seven lines fail at
        // row 7. The size is tested first, since an empty memo splits into just one empty line.
        const QStringList lines = memo.split(u'\n');
        for (int row = 0; row < 8; ++row) {
            if (row >= lines.size() || lines.at(row) != rows.at(row))
                return false;
        }
        return true;
    }

    // Puts the model at the start of a task. It only ever switches memoReadOnly off and
    // pictureOverGrid on, so going back to task 1 needs restart() to undo both first.
    void showTask(int task)
    {
        z = task;
        feedback.clear();
        answer.clear();
        // In the sound exercise Check stays disabled until pressDiscretize() enables it.
        check = kind != Topic::Sound;
        next = false;
        discretize = true;
        discretized = false;
        if (kind == Topic::Sound)
            picture = WavePictures.at(task - 1);
        // The change lasts: later tasks keep this instruction and picture until restart() brings
        // the designed ones back.
        if (kind == Topic::Numbers && task == 3) {
            instruction = ReverseInstruction;
            picture = ReverseConversionPicture;
        }
        if (kind == Topic::Graphics) {
            if (task <= 2) {
                black.fill(false);
                b.fill(0);
                memo = GraphicsRows.at(task - 1).join(u'\n');
            } else {
                // Only the paint is cleared on entering task 3. A cell painted in task 2 goes on
                // with b = 1 and black = false, and compareWindow() expects exactly that. Later
                // tasks have nothing to clear, since the picture over the grid blocks pressCell().
                if (task == 3)
                    black.fill(false);
                memo.clear();
                memoReadOnly = false;
                pictureOverGrid = true;
                picture = EncodingPictures.at(task - 3);
            }
        }
    }

    // The designed state is set before showTask(1), because the sound exercise replaces the
    // picture there; in the other order its wave picture would be lost.
    void restart()
    {
        everOpened = true;
        open = true;
        // The number exercise's designed instruction and picture come back; the other
        // exercises set their pictures with the task.
        instruction = NumberInstruction;
        picture = QStringLiteral(":/pictures/calculator.png");
        memoReadOnly = true;
        pictureOverGrid = false;
        showTask(1);
    }

    // A wrong answer leaves the buttons as they are, so the pupil can try again. A right one
    // disables Check until another task is shown or the window is reopened.
    void pressCheck()
    {
        if (!check)
            return;
        if (!answerIsRight()) {
            feedback = Wrong;
            feedbackColour = Red;
            return;
        }
        feedbackColour = Green;
        check = false;
        if (z < taskCount) {
            feedback = Right;
            next = true;
            return;
        }
        feedback = facts(kind).finalMessage;
        mark = true;
        // Next may be left enabled after the last task, depending on the exercise; pressNext()
        // then still does nothing.
        next = facts(kind).nextEnabledAtEnd;
    }

    void pressNext()
    {
        if (next && z < taskCount)
            showTask(z + 1);
    }

    // Works once per task. As it disables itself, it cannot enable Check again after the task has
    // been solved.
    void pressDiscretize()
    {
        if (!discretize)
            return;
        discretized = true;
        discretize = false;
        check = true;
        picture = DiscretizedPictures.at(z - 1);
    }

    // The new colour follows from b, not from the old colour: a press on b = 0 paints black and
    // sets 1, the next press paints white and sets 0.
    void pressCell(int cell)
    {
        if (pictureOverGrid)
            return;
        black[cell] = b[cell] == 0;
        b[cell] = black[cell] ? 1 : 0;
    }

    // The text replaces the whole earlier content. Feedback and buttons stay as they are, and a
    // read-only memo ignores typing.
    void type(const QString &text)
    {
        if (kind == Topic::Graphics) {
            if (!memoReadOnly)
                memo = text;
        } else {
            answer = text;
        }
    }
};

// Every difference between a window and its model, one per line.
class Comparison
{
public:
    // Both values must have the same type, which also picks the text() overload for the message. A
    // difference is recorded without stopping, so one failure can list several.
    template <class T> void same(const QString &what, const T &shown, const T &expected)
    {
        if (shown != expected)
            differences << QStringLiteral("%1: shown %2, expected %3")
                               .arg(what, text(shown), text(expected));
    }
    QStringList differences;

private:
    // The quotes make leading and trailing blanks visible, which are among the near answers typed.
    static QString text(const QString &value) { return QLatin1Char('"') + value + u'"'; }
    static QString text(bool value) { return value ? QStringLiteral("yes") : QStringLiteral("no"); }
    static QString text(int value) { return QString::number(value); }
    static QString text(const QColor &value) { return value.name(); }
};

// Valid only for a window opened at least once. The counter is the program's own task number, read
// apart from the heading that displays it.
void compareWindow(QWidget *form, int counter, const Exercise &model,
                   const QHash<QString, QImage> &pictures, Comparison &out)
{
    out.same("visible", form->isVisible(), model.open);
    out.same("z", counter, model.z);
    out.same("heading", control<TLabel>(form, "Label3")->caption(),
             QStringLiteral("Задание %1").arg(model.z));
    out.same("task text", control<TLabel>(form, "Label4")->caption(), model.taskText());
    auto *feedback = control<TLabel>(form, "Label5");
    out.same("feedback", feedback->caption(), model.feedback);
    if (!model.feedback.isEmpty())
        out.same("feedback colour", feedback->fontColor(), model.feedbackColour);
    out.same("Check enabled", control<TButton>(form, "Button1")->isEnabled(), model.check);
    out.same("Next enabled", control<TButton>(form, "Button2")->isEnabled(), model.next);
    if (model.kind != Topic::Graphics)
        out.same("answer", control<TEdit>(form, "Edit1")->text(), model.answer);
    if (model.kind == Topic::Numbers) {
        out.same("instruction", control<TLabel>(form, "Label2")->caption(), model.instruction);
        // Pictures are compared by content and reported as yes or no, with the expected file name
        // in the label, since an image has no text form here.
        out.same("picture is " + model.picture,
                 control<TImage>(form, "Image1")->picture() == pictures.value(model.picture), true);
    }
    if (model.kind == Topic::Sound) {
        out.same("Discretize enabled", control<TButton>(form, "Button3")->isEnabled(),
                 model.discretize);
        out.same("instruction", control<TLabel>(form, "Label2")->caption(),
                 model.discretized ? CodesLine : WaveLine);
        out.same("picture is " + model.picture,
                 control<TImage>(form, "Image1")->picture() == pictures.value(model.picture), true);
    }
    if (model.kind == Topic::Graphics) {
        auto *memo = control<TMemo>(form, "Memo1");
        out.same("memo", memo->toPlainText(), model.memo);
        out.same("memo read-only", memo->isReadOnly(), model.memoReadOnly);
        auto *image = control<TImage>(form, "Image1");
        // Asks isHidden() rather than isVisible(): in a closed window no child is visible, yet the
        // picture's own shown or hidden state must still match.
        out.same("picture over the grid", !image->isHidden(), model.pictureOverGrid);
        if (model.pictureOverGrid)
            out.same("picture is " + model.picture,
                     image->picture() == pictures.value(model.picture), true);
        QString cells;
        QString expectedCells;
        for (int cell = 0; cell < 64; ++cell) {
            // Shapes are numbered from 1 and cells from 0: cell 10 is Shape11 and unit5::b[1][2].
            const auto *shape = control<TShape>(form, QStringLiteral("Shape%1").arg(cell + 1));
            cells += shape->brushColor() == QColor(Qt::black) ? u'1' : u'0';
            expectedCells += model.black[cell] ? u'1' : u'0';
            if (unit5::b[cell / 8][cell % 8] != model.b[cell])
                out.differences << QStringLiteral("b of cell %1 differs").arg(cell + 1);
        }
        out.same("cells", cells, expectedCells);
    }
}

// An answer near the right one, as pupils type them; mostly wrong, and the model judges it.
QString nearAnswer(const QString &right, QRandomGenerator &random)
{
    // The six cases are equally likely. The right answer must not be empty, as one case cuts off
    // its last character.
    switch (random.bounded(6)) {
    case 0:
        return QString();
    case 1:
        return right + u' ';
    case 2:
        return u' ' + right;
    case 3:
        // Swaps the letter case. An answer without letters, such as "101", comes out unchanged and
        // is therefore still right.
        return right.toUpper() == right ? right.toLower() : right.toUpper();
    case 4:
        return right.chopped(1);
    default:
        // Doubles the last character: "101" becomes "1011".
        return right + right.right(1);
    }
}

} // namespace

// act() does the same thing to a real window and to its model, then compareAll() looks for
// differences. Both sides must be driven in every branch, or the next comparison fails.
class TestProtocolModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void windowsFollowTheModel();

private:
    // Ties a real window to its model. The pointers refer to the program's own form, counter and
    // label. initTestCase() fills the members by position, so their order matters.
    struct Window {
        QString name;
        TForm *form;
        int *counter;
        TLabel *markLabel;
        Exercise model;
    };

    void compareAll(Comparison &out);
    QString act(QRandomGenerator &random);
    void typeAnswer(Window &window, const QString &text);
    void typeRows(Window &window, const QString &text);

    TrainerFixture trainer{TrainerFixture::Controls::AtFirstOpening};
    QList<Window> windows;
    QHash<QString, QImage> pictures;
    // How often each window's last task was solved.
    QMap<QString, int> completions;
};

void TestProtocolModel::initTestCase()
{
    trainer.freshWorkingFolder(RowsInFiles::OfTheTests);
    for (const QString &name : PictureFiles)
        pictures.insert(name, QImage(name, "png"));
    pictures.insert(QStringLiteral(":/pictures/calculator.png"),
                    QImage(QStringLiteral(":/pictures/calculator.png")));

    for (const ExerciseWindow &window : exerciseWindows())
        windows.append({QString::fromLatin1(facts(window.topic).name), window.form, window.z,
                        window.mark, Exercise(window.topic)});
}

// Qt Test calls this after the test function even when it failed, so no window stays open.
void TestProtocolModel::cleanup()
{
    for (const Window &window : windows)
        window.form->close();
}

void TestProtocolModel::compareAll(Comparison &out)
{
    for (const Window &window : windows) {
        // Marks where this window's differences begin, so that its name is put only before its own
        // lines and not before those of windows already compared.
        const qsizetype before = out.differences.size();
        out.same("completion mark", window.markLabel->caption(),
                 window.model.mark ? QStringLiteral("+") : QString());
        if (window.model.everOpened)
            compareWindow(window.form, *window.counter, window.model, pictures, out);
        for (qsizetype at = before; at < out.differences.size(); ++at)
            out.differences[at].prepend(window.name + u' ');
    }
}

void TestProtocolModel::typeAnswer(Window &window, const QString &text)
{
    auto *edit = control<TEdit>(window.form, "Edit1");
    // The old text is deleted explicitly, because typing an empty answer would send no keys and
    // leave it in place.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    typeText(edit, text);
    window.model.type(text);
}

void TestProtocolModel::typeRows(Window &window, const QString &text)
{
    auto *memo = control<TMemo>(window.form, "Memo1");
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    // Any typed character replaces the selected text, but empty text sends none, so the selection
    // has to be deleted.
    if (text.isEmpty())
        QTest::keyClick(memo, Qt::Key_Delete);
    for (const QChar character : text) {
        if (character == u'\n')
            QTest::keyClick(memo, Qt::Key_Return);
        else
            QTest::keyClick(memo, character.toLatin1());
    }
    window.model.type(text);
}

// One action of the pupil, done on the windows and on the model; returns what it was.
QString TestProtocolModel::act(QRandomGenerator &random)
{
    // At most one window is open at a time, because another is opened only when this search finds
    // none.
    Window *openWindow = nullptr;
    for (Window &window : windows) {
        if (window.model.open)
            openWindow = &window;
    }
    if (!openWindow) {
        Window &window = windows[random.bounded(int(windows.size()))];
        window.form->open();
        window.model.restart();
        return QStringLiteral("open %1").arg(window.name);
    }

    Window &window = *openWindow;
    Exercise &model = window.model;
    const auto press = [&window](const char *button) {
        QTest::mouseClick(control<TButton>(window.form, button), Qt::LeftButton);
    };
    // Shares of 100: 2 close, 23 Check, 15 Next. Of the remaining 60, the sound exercise gives 15
    // to Discretize. Text exercises type the right answer below 75 and a near one from there on.
    const int choice = random.bounded(100);
    if (choice < 2) {
        window.form->close();
        model.open = false;
        return QStringLiteral("close");
    }
    if (choice < 25) {
        press("Button1");
        // True whenever Check was disabled, so also in a sound task not yet discretized. A
        // completion is counted only when this press turns Check from enabled to disabled on the
        // last task.
        const bool solvedBefore = !model.check;
        model.pressCheck();
        if (!solvedBefore && !model.check && model.z == model.taskCount)
            ++completions[window.name];
        return QStringLiteral("Check");
    }
    if (choice < 40) {
        press("Button2");
        model.pressNext();
        return QStringLiteral("Next");
    }
    if (model.kind == Topic::Sound && choice < 55) {
        press("Button3");
        model.pressDiscretize();
        return QStringLiteral("Discretize");
    }
    if (model.kind != Topic::Graphics) {
        const QString right = model.expectedAnswer();
        const QString typed = choice < 75 ? right : nearAnswer(right, random);
        typeAnswer(window, typed);
        return QStringLiteral("type \"%1\"").arg(typed);
    }
    if (choice < 65) {
        const int cell = random.bounded(64);
        const QPoint centre = Form5->shape(cell + 1)->geometry().center();
        // The click goes to the window, not to the shape, so Qt delivers it to whatever lies on
        // top there. From task 3 on that is the picture, and pressCell() ignores the press too.
        QTest::mouseClick(Form5->windowHandle(), Qt::LeftButton, {}, centre);
        model.pressCell(cell);
        return QStringLiteral("press Shape%1").arg(cell + 1);
    }
    const QStringList &rows = GraphicsRows.at(model.z - 1);
    if (choice < 80) {
        // The pupil paints the cells that still differ from the picture of the task.
        for (int cell = 0; cell < 64; ++cell) {
            // Each differing cell is pressed once, so tasks 1 and 2 end up solved and wait for
            // Check. In later tasks the presses change nothing.
            if ((rows.at(cell / 8).at(cell % 8) == u'1') != model.black[cell]) {
                const QPoint centre = Form5->shape(cell + 1)->geometry().center();
                QTest::mouseClick(Form5->windowHandle(), Qt::LeftButton, {}, centre);
                model.pressCell(cell);
            }
        }
        return QStringLiteral("paint the picture of task %1").arg(model.z);
    }
    // Mostly the rows of the picture on screen, sometimes those of the other picture.
    const bool ofThisTask = model.z >= 3 && random.bounded(3) > 0;
    // Index 2 or 3 means the rows of task 3 or 4, so the random pick may still be the task's own.
    QStringList typed = GraphicsRows.at(ofThisTask ? model.z - 1 : 2 + random.bounded(2));
    // A trailing blank or a missing row makes right rows wrong, while an extra ninth row leaves
    // them right. Half of the draws change nothing.
    switch (random.bounded(6)) {
    case 0:
        typed[random.bounded(8)] += u' ';
        break;
    case 1:
        typed.removeLast();
        break;
    case 2:
        typed << QStringLiteral("11111111");
        break;
    default:
        break;
    }
    typeRows(window, typed.join(u'\n'));
    return QStringLiteral("type rows %1").arg(typed.join(u'/'));
}

void TestProtocolModel::windowsFollowTheModel()
{
    // A value that is not a number reads as 0. For the steps that means no actions at all, and the
    // check at the end then fails.
    const quint32 seed = qEnvironmentVariableIsSet("BITOVICHOK_MODEL_SEED")
                             ? quint32(qEnvironmentVariableIntValue("BITOVICHOK_MODEL_SEED"))
                             : DefaultSeed;
    const int steps = qEnvironmentVariableIsSet("BITOVICHOK_MODEL_STEPS")
                          ? qEnvironmentVariableIntValue("BITOVICHOK_MODEL_STEPS")
                          : DefaultSteps;
    // Every choice is drawn from this one generator, so adding or removing a draw anywhere changes
    // all later actions of a known seed.
    QRandomGenerator random(seed);
    ErrorBoxRecorder errors;
    QStringList recent;
    QElapsedTimer clock;
    clock.start();

    for (int step = 1; step <= steps; ++step) {
        recent << act(random);
        if (recent.size() > 12)
            recent.removeFirst();
        Comparison comparison;
        compareAll(comparison);
        if (!errors.messages.isEmpty())
            comparison.differences << QStringLiteral("error box: ") + errors.messages.join(u'|');
        // Stops at the first step that differs, because once window and model have parted, later
        // differences would only follow from this one.
        if (!comparison.differences.isEmpty())
            QFAIL(qPrintable(
                QStringLiteral("seed %1, step %2\nlast actions: %3\n%4")
                    .arg(seed)
                    .arg(step)
                    .arg(recent.join(QStringLiteral(", ")), comparison.differences.join(u'\n'))));
    }
    // Lists only windows solved at least once; the others have no entry in completions and are
    // caught by the loop below.
    QStringList solved;
    for (auto count = completions.cbegin(); count != completions.cend(); ++count)
        solved << QStringLiteral("%1 %2 times").arg(count.key()).arg(count.value());
    qInfo("seed %u: %d steps in %lld ms; last task solved in %s", seed, steps, clock.elapsed(),
          qPrintable(solved.join(QStringLiteral(", "))));
    // The run went through every exercise to its end: windows and model stuck together at an
    // early task would agree at every step and prove nothing.
    for (const Window &window : std::as_const(windows))
        QVERIFY2(completions.value(window.name) > 0,
                 qPrintable(QStringLiteral("seed %1, %2 steps: %3 never reached its end")
                                .arg(seed)
                                .arg(steps)
                                .arg(window.name)));
}

QTEST_MAIN(TestProtocolModel)
#include "tst_protocolmodel.moc"
