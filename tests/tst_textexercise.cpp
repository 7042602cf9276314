#include "application.h"
#include "button.h"
#include "edit.h"
#include "forms.h"
#include "image.h"
#include "label.h"
#include "lettercodes.h"
#include "testsupport.h"
#include "unit1.h"
#include "unit3.h"
#include "windows1251.h"

#include <QtTest>

namespace
{

const QString Final =
    QStringLiteral("Правильно! Ты выполнил все задания. Выбери другой тип кодирования");

const QStringList TaskTexts = {
    "С помощью кодовой таблицы расшифруйте слово:11110001,11101101,11100101,11100011. "
    "Запишите ответ без запятых.",
    "С помощью кодовой таблицы расшифруйте слово:11010110,11001000,11010000,11001010. "
    "Запишите ответ без запятых.",
    "С помощью кодовой таблицы зашифруйте слово КОД. Двоичные коды, соответствующие буквам "
    "разделяйте запятыми.",
    "С помощью кодовой таблицы зашифруйте слово лом. Двоичные коды, соответствующие буквам "
    "разделяйте запятыми.",
};
const QStringList Answers = {"снег", "ЦИРК", "11001010,11001110,11000100",
                             "11101011,11101110,11101100"};

// Answers the tasks before the given one right and moves on to it.
void goToTask(int task)
{
    for (int solved = 1; solved < task; ++solved) {
        answer(Form3, Answers.at(solved - 1));
        QTest::mouseClick(control<TButton>(Form3, "Button2"), Qt::LeftButton);
    }
}

// The letters of the codes as the code table gives them; a code not in it reads as "?".
QString readOffTable(const QStringList &codes)
{
    QString letters;
    for (const QString &code : codes) {
        QChar letter = u'?';
        for (const LetterCode &entry : letterCodes()) {
            if (entry.code == code)
                letter = entry.letter;
        }
        letters += letter;
    }
    return letters;
}

// The eight binary digits of each letter's Windows-1251 byte.
QStringList windows1251Codes(const QString &letters)
{
    QStringList codes;
    for (const char byte : toWindows1251(letters))
        codes << QString::number(static_cast<unsigned char>(byte), 2).rightJustified(8, u'0');
    return codes;
}

void expectTaskShown(int task)
{
    QCOMPARE(unit3::z, task);
    QCOMPARE(control<TLabel>(Form3, "Label3")->caption(), QStringLiteral("Задание %1").arg(task));
    QCOMPARE(control<TLabel>(Form3, "Label4")->caption(), TaskTexts.at(task - 1));
    QCOMPARE(control<TEdit>(Form3, "Edit1")->text(), QString());
    QCOMPARE(control<TLabel>(Form3, "Label5")->caption(), QString());
    QVERIFY(control<TButton>(Form3, "Button1")->isEnabled());
    QVERIFY(!control<TButton>(Form3, "Button2")->isEnabled());
}

} // namespace

class TestTextExercise : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void windowAsDesigned();
    void controlsAsDesigned_data();
    void controlsAsDesigned();
    void pupilSolvesEveryTaskInTurn();
    void wrongAnswersKeepTheTask_data();
    void wrongAnswersKeepTheTask();
    void oneNextMovesOneTask();
    void everyOpeningRestartsAtTaskOne_data();
    void everyOpeningRestartsAtTaskOne();
    void enterAndEscapeDoNothing();
    void taskCodesAreTheLettersCodes_data();
    void taskCodesAreTheLettersCodes();

private:
    std::unique_ptr<TApplication> application;
};

void TestTextExercise::initTestCase()
{
    application = std::make_unique<TApplication>();
    CreateForms(*application);
}

void TestTextExercise::init()
{
    QVERIFY(Form3->open());
}

void TestTextExercise::cleanup()
{
    Form3->close();
}

void TestTextExercise::cleanupTestCase()
{
    application.reset();
}

void TestTextExercise::windowAsDesigned()
{
    QCOMPARE(Form3->windowTitle(), QStringLiteral("Двоичное кодирование"));
    QCOMPARE(Form3->geometry(), QRect(328, 118, 694, 498));
    QCOMPARE(tabOrder(Form3), QStringList({"Edit1", "Button1", "Button2"}));
    QCOMPARE(control<TLabel>(Form3, "Label1")->fontColor(), QColor(0, 0, 255));

    auto *table = control<TImage>(Form3, "Image1");
    QCOMPARE(table->picture().size(), QSize(668, 192));
    // Shown at its own size: the last column of the box is window background.
    const QImage shot = table->grab().toImage();
    QCOMPARE(shot.pixelColor(670, 100), Form3->palette().color(QPalette::Window));
}

void TestTextExercise::controlsAsDesigned_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bold");

    // Autosized labels give only their top-left corner (an empty size).
    QTest::newRow("Label1") << "Label1" << QRect(160, 8, 0, 0)
                            << "Двоичное кодирование текстовой информации" << true;
    QTest::newRow("Label2") << "Label2" << QRect(208, 40, 0, 0)
                            << "Таблица двоичных кодов русских букв" << false;
    QTest::newRow("Image1") << "Image1" << QRect(8, 64, 672, 202) << QString() << false;
    QTest::newRow("Label3") << "Label3" << QRect(296, 280, 0, 0) << "Задание 1" << true;
    QTest::newRow("Label4") << "Label4" << QRect(16, 312, 664, 48) << TaskTexts.at(0) << false;
    QTest::newRow("Label6") << "Label6" << QRect(16, 384, 0, 0) << "Ответ" << false;
    QTest::newRow("Edit1") << "Edit1" << QRect(72, 384, 608, 26) << QString() << false;
    QTest::newRow("Label5") << "Label5" << QRect(16, 432, 661, 24) << QString() << true;
    QTest::newRow("Button1") << "Button1" << QRect(224, 464, 104, 25) << "Проверить" << false;
    QTest::newRow("Button2") << "Button2" << QRect(376, 464, 75, 25) << "Далее" << false;
}

void TestTextExercise::controlsAsDesigned()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(bool, bold);

    checkDesignedControl(Form3, name, geometry, text, bold);
}

void TestTextExercise::pupilSolvesEveryTaskInTurn()
{
    Form1->Label4->setCaption(QString());
    for (int task = 1; task <= 4; ++task) {
        expectTaskShown(task);
        answer(Form3, Answers.at(task - 1));
        auto *feedback = control<TLabel>(Form3, "Label5");
        QCOMPARE(feedback->fontColor(), Green);
        QVERIFY(!control<TButton>(Form3, "Button1")->isEnabled());
        if (task < 4) {
            QCOMPARE(feedback->caption(), Right);
            QVERIFY(control<TButton>(Form3, "Button2")->isEnabled());
            QCOMPARE(Form1->Label4->caption(), QString());
            QTest::mouseClick(control<TButton>(Form3, "Button2"), Qt::LeftButton);
        }
    }
    QCOMPARE(control<TLabel>(Form3, "Label5")->caption(), Final);
    QVERIFY(!control<TButton>(Form3, "Button2")->isEnabled());
    QCOMPARE(Form1->Label4->caption(), QStringLiteral("+"));
    QCOMPARE(Form1->Label5->caption(), QString());
}

void TestTextExercise::wrongAnswersKeepTheTask_data()
{
    QTest::addColumn<int>("task");
    QTest::addColumn<QString>("typed");

    QTest::newRow("empty") << 1 << "";
    QTest::newRow("capital first letter") << 1 << "Снег";
    QTest::newRow("capitals") << 1 << "СНЕГ";
    QTest::newRow("leading space") << 1 << " снег";
    QTest::newRow("trailing space") << 1 << "снег ";
    QTest::newRow("letters with commas") << 1 << "с,н,е,г";
    QTest::newRow("small letters") << 2 << "цирк";
    QTest::newRow("only first capital") << 2 << "Цирк";
    QTest::newRow("space after commas") << 3 << "11001010, 11001110, 11000100";
    QTest::newRow("spaces for commas") << 3 << "11001010 11001110 11000100";
    QTest::newRow("no separator") << 3 << "110010101100111011000100";
    QTest::newRow("trailing comma") << 4 << "11101011,11101110,11101100,";
    QTest::newRow("other task's codes") << 4 << "11001010,11001110,11000100";
}

void TestTextExercise::wrongAnswersKeepTheTask()
{
    QFETCH(int, task);
    QFETCH(QString, typed);
    goToTask(task);
    for (int attempt = 0; attempt < 2; ++attempt) {
        answer(Form3, typed);
        QCOMPARE(control<TLabel>(Form3, "Label5")->caption(), Wrong);
        QCOMPARE(control<TLabel>(Form3, "Label5")->fontColor(), Red);
        QCOMPARE(unit3::z, task);
        QCOMPARE(control<TEdit>(Form3, "Edit1")->text(), typed);
        QVERIFY(control<TButton>(Form3, "Button1")->isEnabled());
        QVERIFY(!control<TButton>(Form3, "Button2")->isEnabled());
    }
    // After wrong answers the right one still counts.
    answer(Form3, Answers.at(task - 1));
    QCOMPARE(control<TLabel>(Form3, "Label5")->fontColor(), Green);
}

void TestTextExercise::oneNextMovesOneTask()
{
    answer(Form3, Answers.at(0));
    QCOMPARE(unit3::z, 1);
    QTest::mouseClick(control<TButton>(Form3, "Button2"), Qt::LeftButton);
    expectTaskShown(2);
    QTest::mouseClick(control<TButton>(Form3, "Button2"), Qt::LeftButton);
    QCOMPARE(unit3::z, 2);
}

void TestTextExercise::everyOpeningRestartsAtTaskOne_data()
{
    QTest::addColumn<int>("closedAt");
    QTest::newRow("task 1 with a typed answer") << 1;
    QTest::newRow("task 3") << 3;
    QTest::newRow("all solved") << 5;
}

void TestTextExercise::everyOpeningRestartsAtTaskOne()
{
    QFETCH(int, closedAt);
    Form1->Label4->setCaption(QStringLiteral("+"));
    goToTask(qMin(closedAt, 4));
    if (closedAt > 4)
        answer(Form3, Answers.at(3));
    else
        typeText(control<TEdit>(Form3, "Edit1"), QStringLiteral("снег"));
    Form3->close();

    // The real opening, through the modal loop.
    whileModal(Form3, [] { expectTaskShown(1); });
    QCOMPARE(Form1->Label4->caption(), QStringLiteral("+"));
}

void TestTextExercise::enterAndEscapeDoNothing()
{
    auto *edit = control<TEdit>(Form3, "Edit1");
    edit->setFocus();
    typeText(edit, Answers.at(0));
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Escape);
    QCOMPARE(control<TLabel>(Form3, "Label5")->caption(), QString());
    QVERIFY(Form3->isVisible());
}

void TestTextExercise::taskCodesAreTheLettersCodes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("answer");
    for (int task = 1; task <= 4; ++task)
        QTest::addRow("task %d", task) << TaskTexts.at(task - 1) << Answers.at(task - 1);
}

// A word and its codes, one given by the task and the other its answer, agree through the
// letter code table the pupil reads, and through Windows-1251 itself.
void TestTextExercise::taskCodesAreTheLettersCodes()
{
    QFETCH(QString, text);
    QFETCH(QString, answer);
    static const QRegularExpression givenWord(QStringLiteral("слово ([^.]+)\\."));
    static const QRegularExpression givenCodes(QStringLiteral("[01]{8}(,[01]{8})*"));
    const QRegularExpressionMatch word = givenWord.match(text);
    const QString letters = word.hasMatch() ? word.captured(1) : answer;
    const QStringList codes =
        (word.hasMatch() ? answer : givenCodes.match(text).captured()).split(u',');
    QVERIFY(!letters.isEmpty());

    QCOMPARE(readOffTable(codes), letters);
    QCOMPARE(windows1251Codes(letters), codes);
}

QTEST_MAIN(TestTextExercise)
#include "tst_textexercise.moc"
