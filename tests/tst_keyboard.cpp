#include "application.h"
#include "forms.h"
#include "label.h"
#include "testsupport.h"
#include "unit1.h"
#include "unit3.h"
#include "unit4.h"
#include "unit5.h"
#include "unit6.h"

#include <QApplication>
#include <QFile>
#include <QtTest>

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

QStringList rowsOfFile(const QString &name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read %s", qPrintable(name));
    return QString::fromLatin1(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

QWidget *focused()
{
    return QApplication::focusWidget();
}

void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QVERIFY2(focused(), "nothing has the keyboard focus");
    QTest::keyClick(focused(), key, modifiers);
}

// Presses Tab until the control has the focus; a control that Tab does not reach fails.
void tabTo(const QString &name)
{
    QStringList passed;
    for (int presses = 0; presses < 20; ++presses) {
        QVERIFY2(focused(), "nothing has the keyboard focus");
        if (focused()->objectName().startsWith(name))
            return;
        passed << focused()->objectName();
        key(Qt::Key_Tab);
    }
    QFAIL(
        qPrintable(QStringLiteral("Tab does not reach %1, only %2").arg(name, passed.join(u' '))));
}

// From whichever cell the focus came to, to the top left cell, then row by row: Space on every
// cell whose digit is 1.
void paintByKeyboard(const QStringList &rows)
{
    for (int step = 0; step < 7; ++step) {
        key(Qt::Key_Up);
        key(Qt::Key_Left);
    }
    for (const QString &row : rows) {
        for (int column = 0; column < 8; ++column) {
            if (row.at(column) == u'1')
                key(Qt::Key_Space);
            key(Qt::Key_Right);
        }
        key(Qt::Key_Down);
        for (int column = 0; column < 8; ++column)
            key(Qt::Key_Left);
    }
}

void typeRows(const QStringList &rows)
{
    for (const QString &row : rows) {
        typeText(focused(), row);
        key(Qt::Key_Return);
    }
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
    std::unique_ptr<TApplication> application;
    std::unique_ptr<TemporaryWorkingDirectory> workingDirectory;
};

void KeyboardTest::initTestCase()
{
    application = std::make_unique<TApplication>();
    CreateForms(*application);
    application->makeControlsOfEveryWindow();
    workingDirectory = std::make_unique<TemporaryWorkingDirectory>();
    for (const char *file :
         {"1.txt", "2.txt", "13.png", "14.png", "15.png", "16.png", "17.png", "18.png", "22.png"})
        workingDirectory->copyDataFile(QString::fromLatin1(file));
    Form1->show();
}

void KeyboardTest::cleanupTestCase()
{
    Form1->close();
    workingDirectory.reset();
    application.reset();
}

void KeyboardTest::everyExerciseSolvedWithTheKeyboardAlone_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<TForm *>("exercise");
    QTest::addColumn<KeyboardAnswers>("answers");
    QTest::addColumn<QString>("finalMessage");
    QTest::addColumn<QString>("completionLabel");

    const QString allSolved =
        QStringLiteral("Правильно! Ты выполнил все задания. Выбери другой тип кодирования");
    QTest::newRow("text") << "Button1" << static_cast<TForm *>(Form3)
                          << KeyboardAnswers{field(QStringLiteral("снег")),
                                             field(QStringLiteral("ЦИРК")),
                                             field(QStringLiteral("11001010,11001110,11000100")),
                                             field(QStringLiteral("11101011,11101110,11101100"))}
                          << allSolved << "Label4";
    QTest::newRow("numbers") << "Button2" << static_cast<TForm *>(Form4)
                             << KeyboardAnswers{field(QStringLiteral("11100111")),
                                                field(QStringLiteral("1111111111")),
                                                field(QStringLiteral("170")),
                                                field(QStringLiteral("65"))}
                             << allSolved << "Label5";
    using Way = KeyboardAnswer::Way;
    QTest::newRow("graphics") << "Button3" << static_cast<TForm *>(Form5)
                              << KeyboardAnswers{{Way::Grid, rowsOfFile(QStringLiteral("1.txt"))},
                                                 {Way::Grid, rowsOfFile(QStringLiteral("2.txt"))},
                                                 {Way::Memo,
                                                  {"00011000", "00100100", "01000010", "10100101",
                                                   "10000001", "01011010", "00100100", "00011000"}},
                                                 {Way::Memo,
                                                  {"00000000", "00000000", "00100100", "01100110",
                                                   "11111111", "01100110", "00100100", "00000000"}}}
                              << allSolved << "Label6";
    QTest::newRow("sound")
        << "Button4" << static_cast<TForm *>(Form6)
        << KeyboardAnswers{field(QStringLiteral("011,010,101,101,001,010,100,010"), true),
                           field(QStringLiteral("111,001,000,100,110,100,001"), true)}
        << QStringLiteral("Правильно! Ты выполнил все задания!") << "Label7";
}

// From the main window to the completion mark with key presses only: Tab to a control, Enter
// on a button (Return for Check, the keypad's Enter for Next), typing, and on the grid the
// arrow keys and Space.
void KeyboardTest::everyExerciseSolvedWithTheKeyboardAlone()
{
    QFETCH(QString, topic);
    QFETCH(TForm *, exercise);
    QFETCH(KeyboardAnswers, answers);
    QFETCH(QString, finalMessage);
    QFETCH(QString, completionLabel);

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
                     QStringLiteral("Задание %1").arg(task + 1));
        }
        QCOMPARE(feedback->caption(), finalMessage);
        walked = true;
    });
    tabTo(topic);
    key(Qt::Key_Return);
    QVERIFY(walked);
    QVERIFY(!exercise->isVisible());
    QCOMPARE(control<TLabel>(Form1, completionLabel)->caption(), QStringLiteral("+"));
}

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
