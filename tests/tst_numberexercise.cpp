#include "application.h"
#include "button.h"
#include "edit.h"
#include "forms.h"
#include "image.h"
#include "label.h"
#include "testsupport.h"
#include "unit1.h"
#include "unit4.h"

#include <QtTest>

namespace
{

const QString Final =
    QStringLiteral("Правильно! Ты выполнил все задания. Выбери другой тип кодирования");

const QString DesignedInstruction =
    "Откройте программу Калькулятор. Выберите ВИД- ПРОГРАММИСТ. Рассмотрите алгоритм перевода "
    "обычного числа в двоичный вид с помощью Калькулятора.";
const QString ReverseInstruction =
    "Рассмотрите алгоритм перевода числа из двоичного кода в обычный вид с помощью Калькулятора.";

const QStringList TaskTexts = {
    "С помощью программы Калькулятор закодируйте число 231 в двоичном виде. Запишите ответ",
    "С помощью программы Калькулятор закодируйте число 1023 в двоичном виде. Запишите ответ",
    "С помощью программы Калькулятор расшифруйте число по его двочному коду 10101010. Запишите "
    "ответ",
    "С помощью программы Калькулятор расшифруйте число по его двочному коду 1000001. Запишите "
    "ответ",
};
const QStringList Answers = {"11100111", "1111111111", "170", "65"};

const QString PictureFile = QStringLiteral("22.png");

QImage calculatorIllustration()
{
    return QImage(QStringLiteral(":/pictures/calculator.png"));
}

// The picture file as it lies in the working directory now.
QImage pictureFromFile()
{
    return QImage(PictureFile, "png");
}

void pressNext()
{
    QTest::mouseClick(control<TButton>(Form4, "Button2"), Qt::LeftButton);
}

// Answers the tasks before the given one right and moves on to it.
void goToTask(int task)
{
    for (int solved = 1; solved < task; ++solved) {
        answer(Form4, Answers.at(solved - 1));
        pressNext();
    }
}

// The number in binary digits, by repeated halving.
QString binaryDigits(int number)
{
    QString digits;
    do {
        digits.prepend(number % 2 ? u'1' : u'0');
        number /= 2;
    } while (number > 0);
    return digits;
}

int valueOfBinaryDigits(const QString &digits)
{
    int value = 0;
    for (const QChar digit : digits)
        value = value * 2 + (digit == u'1' ? 1 : 0);
    return value;
}

void expectTaskShown(int task)
{
    QCOMPARE(unit4::z, task);
    QCOMPARE(control<TLabel>(Form4, "Label3")->caption(), QStringLiteral("Задание %1").arg(task));
    QCOMPARE(control<TLabel>(Form4, "Label4")->caption(), TaskTexts.at(task - 1));
    QCOMPARE(control<TEdit>(Form4, "Edit1")->text(), QString());
    QCOMPARE(control<TLabel>(Form4, "Label5")->caption(), QString());
    QVERIFY(control<TButton>(Form4, "Button1")->isEnabled());
    QVERIFY(!control<TButton>(Form4, "Button2")->isEnabled());
}

void expectGuide(const QString &instruction, const QImage &picture)
{
    QCOMPARE(control<TLabel>(Form4, "Label2")->caption(), instruction);
    QVERIFY(!picture.isNull());
    QCOMPARE(control<TImage>(Form4, "Image1")->picture(), picture);
}

} // namespace

class TestNumberExercise : public QObject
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
    void illustrationShownAtItsOwnSize();
    void mainWindowButtonOpensIt();
    void taskNumberConvertsToTheAnswer_data();
    void taskNumberConvertsToTheAnswer();
    void pupilSolvesEveryTaskInTurn();
    void wrongAnswersKeepTheTask_data();
    void wrongAnswersKeepTheTask();
    void everyOpeningRestartsWithTheDesignedGuide_data();
    void everyOpeningRestartsWithTheDesignedGuide();
    void pictureFileReadOnlyOnTheStepToTaskThree();
    void unreadablePictureFileLeavesTaskThreeWithoutIt_data();
    void unreadablePictureFileLeavesTaskThreeWithoutIt();

private:
    std::unique_ptr<TApplication> application;
    std::unique_ptr<TemporaryWorkingDirectory> workingDirectory;
};

void TestNumberExercise::initTestCase()
{
    application = std::make_unique<TApplication>();
    CreateForms(*application);
}

void TestNumberExercise::init()
{
    workingDirectory = std::make_unique<TemporaryWorkingDirectory>();
    workingDirectory->copyDataFile(PictureFile);
    QVERIFY(Form4->open());
}

void TestNumberExercise::cleanup()
{
    Form4->close();
    workingDirectory.reset();
}

void TestNumberExercise::cleanupTestCase()
{
    application.reset();
}

void TestNumberExercise::windowAsDesigned()
{
    QCOMPARE(Form4->windowTitle(), QStringLiteral("Двоичное кодирование"));
    QCOMPARE(Form4->geometry(), QRect(311, 54, 713, 573));
    QCOMPARE(tabOrder(Form4), QStringList({"Edit1", "Button1", "Button2"}));
    QCOMPARE(control<TLabel>(Form4, "Label1")->fontColor(), QColor(0, 0, 255));
}

void TestNumberExercise::controlsAsDesigned_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bold");

    // Autosized labels give only their top-left corner (an empty size).
    QTest::newRow("Label1") << "Label1" << QRect(160, 8, 0, 0)
                            << "Двоичное кодирование числовой информации" << true;
    QTest::newRow("Label2") << "Label2" << QRect(8, 32, 696, 40) << DesignedInstruction << false;
    QTest::newRow("Image1") << "Image1" << QRect(24, 72, 664, 272) << QString() << false;
    QTest::newRow("Label3") << "Label3" << QRect(304, 352, 0, 0) << "Задание 1" << true;
    QTest::newRow("Label4") << "Label4" << QRect(24, 384, 664, 48) << TaskTexts.at(0) << false;
    QTest::newRow("Label6") << "Label6" << QRect(24, 456, 0, 0) << "Ответ" << false;
    QTest::newRow("Edit1") << "Edit1" << QRect(80, 456, 608, 26) << QString() << false;
    QTest::newRow("Label5") << "Label5" << QRect(24, 504, 661, 24) << QString() << true;
    QTest::newRow("Button1") << "Button1" << QRect(232, 536, 104, 25) << "Проверить" << false;
    QTest::newRow("Button2") << "Button2" << QRect(384, 536, 75, 25) << "Далее" << false;
}

void TestNumberExercise::controlsAsDesigned()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(bool, bold);

    checkDesignedControl(Form4, name, geometry, text, bold);
}

void TestNumberExercise::illustrationShownAtItsOwnSize()
{
    auto *box = control<TImage>(Form4, "Image1");
    QCOMPARE(box->picture().size(), QSize(648, 271));
    QCOMPARE(box->picture(), calculatorIllustration());
    // Neither stretched nor centred: the box's last columns and last row show the window.
    const QImage shot = box->grab().toImage();
    const QColor background = Form4->palette().color(QPalette::Window);
    QCOMPARE(shot.pixelColor(0, 0), box->picture().pixelColor(0, 0));
    QCOMPARE(shot.pixelColor(655, 100), background);
    QCOMPARE(shot.pixelColor(300, 271), background);
}

void TestNumberExercise::mainWindowButtonOpensIt()
{
    Form4->close();
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    bool sawExercise = false;
    whenOpened(Form4,
               [&] { sawExercise = QApplication::activeModalWidget() == Form4 && unit4::z == 1; });
    QTest::mouseClick(Form1->windowHandle(), Qt::LeftButton, {}, centreOf(Form1->Button2));
    QVERIFY(sawExercise);
    QVERIFY(!Form4->isVisible());
    Form1->hide();
}

void TestNumberExercise::taskNumberConvertsToTheAnswer_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("answer");
    for (int task = 1; task <= 4; ++task)
        QTest::addRow("task %d", task) << TaskTexts.at(task - 1) << Answers.at(task - 1);
}

// The number a task gives, decimal or binary, is its answer in the other system.
void TestNumberExercise::taskNumberConvertsToTheAnswer()
{
    QFETCH(QString, text);
    QFETCH(QString, answer);
    static const QRegularExpression decimal(QStringLiteral("число (\\d+) в двоичном виде"));
    static const QRegularExpression binary(QStringLiteral("коду ([01]+)\\."));
    if (const QRegularExpressionMatch given = decimal.match(text); given.hasMatch()) {
        QCOMPARE(binaryDigits(given.captured(1).toInt()), answer);
        QCOMPARE(QString::number(valueOfBinaryDigits(answer)), given.captured(1));
    } else {
        const QString digits = binary.match(text).captured(1);
        QVERIFY(!digits.isEmpty());
        QCOMPARE(QString::number(valueOfBinaryDigits(digits)), answer);
        QCOMPARE(binaryDigits(answer.toInt()), digits);
    }
}

void TestNumberExercise::pupilSolvesEveryTaskInTurn()
{
    Form1->Label4->setCaption(QString());
    Form1->Label5->setCaption(QString());
    for (int task = 1; task <= 4; ++task) {
        expectTaskShown(task);
        if (task < 3)
            expectGuide(DesignedInstruction, calculatorIllustration());
        else
            expectGuide(ReverseInstruction, pictureFromFile());
        answer(Form4, Answers.at(task - 1));
        auto *feedback = control<TLabel>(Form4, "Label5");
        QCOMPARE(feedback->fontColor(), Green);
        QVERIFY(!control<TButton>(Form4, "Button1")->isEnabled());
        if (task < 4) {
            QCOMPARE(feedback->caption(), Right);
            QVERIFY(control<TButton>(Form4, "Button2")->isEnabled());
            QCOMPARE(Form1->Label5->caption(), QString());
            pressNext();
        }
    }
    QCOMPARE(control<TLabel>(Form4, "Label5")->caption(), Final);
    QVERIFY(!control<TButton>(Form4, "Button2")->isEnabled());
    QCOMPARE(Form1->Label5->caption(), QStringLiteral("+"));
    QCOMPARE(Form1->Label4->caption(), QString());
    // The whole picture of tasks 3 and 4 fits the box.
    const QSize pictureSize = control<TImage>(Form4, "Image1")->picture().size();
    QVERIFY(pictureSize.width() <= 664 && pictureSize.height() <= 272);
}

void TestNumberExercise::wrongAnswersKeepTheTask_data()
{
    QTest::addColumn<int>("task");
    QTest::addColumn<QString>("typed");

    QTest::newRow("empty") << 1 << "";
    QTest::newRow("decimal typed back") << 1 << "231";
    QTest::newRow("leading zero") << 1 << "011100111";
    QTest::newRow("inner space") << 1 << "1110 0111";
    QTest::newRow("trailing space") << 1 << "11100111 ";
    QTest::newRow("task 2 decimal typed back") << 2 << "1023";
    QTest::newRow("task 2 nine ones") << 2 << "111111111";
    QTest::newRow("task 2 leading zero") << 2 << "01111111111";
    QTest::newRow("task 2 trailing space") << 2 << "1111111111 ";
    QTest::newRow("task 3 binary typed back") << 3 << "10101010";
    QTest::newRow("task 3 leading zero") << 3 << "0170";
    QTest::newRow("task 3 inner space") << 3 << "1 70";
    QTest::newRow("task 3 trailing space") << 3 << "170 ";
    QTest::newRow("task 4 empty") << 4 << "";
    QTest::newRow("task 4 binary typed back") << 4 << "1000001";
    QTest::newRow("task 4 leading zero") << 4 << "065";
    QTest::newRow("task 4 trailing space") << 4 << "65 ";
}

void TestNumberExercise::wrongAnswersKeepTheTask()
{
    QFETCH(int, task);
    QFETCH(QString, typed);
    Form1->Label5->setCaption(QString());
    goToTask(task);
    for (int attempt = 0; attempt < 2; ++attempt) {
        answer(Form4, typed);
        QCOMPARE(control<TLabel>(Form4, "Label5")->caption(), Wrong);
        QCOMPARE(control<TLabel>(Form4, "Label5")->fontColor(), Red);
        QCOMPARE(unit4::z, task);
        QCOMPARE(control<TEdit>(Form4, "Edit1")->text(), typed);
        QVERIFY(control<TButton>(Form4, "Button1")->isEnabled());
        QVERIFY(!control<TButton>(Form4, "Button2")->isEnabled());
        QCOMPARE(Form1->Label5->caption(), QString());
    }
    // After wrong answers the right one still counts.
    answer(Form4, Answers.at(task - 1));
    QCOMPARE(control<TLabel>(Form4, "Label5")->fontColor(), Green);
}

void TestNumberExercise::everyOpeningRestartsWithTheDesignedGuide_data()
{
    QTest::addColumn<int>("closedAt");
    QTest::newRow("task 1 with a typed answer") << 1;
    QTest::newRow("task 3") << 3;
    QTest::newRow("task 4") << 4;
    QTest::newRow("all solved") << 5;
}

void TestNumberExercise::everyOpeningRestartsWithTheDesignedGuide()
{
    QFETCH(int, closedAt);
    Form1->Label5->setCaption(QStringLiteral("+"));
    goToTask(qMin(closedAt, 4));
    if (closedAt > 4)
        answer(Form4, Answers.at(3));
    else
        typeText(control<TEdit>(Form4, "Edit1"), QStringLiteral("231"));
    Form4->close();

    // The real opening, through the modal loop.
    whileModal(Form4, [] {
        expectTaskShown(1);
        expectGuide(DesignedInstruction, calculatorIllustration());
    });
    QCOMPARE(Form1->Label5->caption(), QStringLiteral("+"));
}

void TestNumberExercise::pictureFileReadOnlyOnTheStepToTaskThree()
{
    ErrorBoxRecorder errors;
    goToTask(3);
    const QImage firstPicture = pictureFromFile();
    expectGuide(ReverseInstruction, firstPicture);

    // Another picture in the file's place: the step to task 4 and the next opening keep
    // away from it, the next step to task 3 shows it.
    QImage otherPicture(40, 30, QImage::Format_RGB32);
    otherPicture.fill(Qt::green);
    QByteArray otherPng;
    QBuffer buffer(&otherPng);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(otherPicture.save(&buffer, "png"));
    workingDirectory->writeFile(PictureFile, otherPng);

    answer(Form4, Answers.at(2));
    pressNext();
    expectTaskShown(4);
    expectGuide(ReverseInstruction, firstPicture);

    Form4->close();
    QVERIFY(QFile::remove(PictureFile));
    QVERIFY(Form4->open());
    expectGuide(DesignedInstruction, calculatorIllustration());
    QCOMPARE(errors.messages, QStringList());

    workingDirectory->writeFile(PictureFile, otherPng);
    goToTask(3);
    expectGuide(ReverseInstruction, pictureFromFile());
    QCOMPARE(control<TImage>(Form4, "Image1")->picture().size(), QSize(40, 30));
    QCOMPARE(errors.messages, QStringList());
}

void TestNumberExercise::unreadablePictureFileLeavesTaskThreeWithoutIt_data()
{
    QTest::addColumn<bool>("missing");
    QTest::newRow("missing") << true;
    QTest::newRow("truncated") << false;
}

void TestNumberExercise::unreadablePictureFileLeavesTaskThreeWithoutIt()
{
    QFETCH(bool, missing);
    QFile committed(PictureFile);
    QVERIFY(committed.open(QIODevice::ReadOnly));
    const QByteArray png = committed.readAll();
    committed.close();
    if (missing)
        QVERIFY(QFile::remove(PictureFile));
    else
        workingDirectory->writeFile(PictureFile, png.left(png.size() / 2));

    Form1->Label5->setCaption(QString());
    ErrorBoxRecorder errors;
    goToTask(2);
    answer(Form4, Answers.at(1));
    pressNext();

    QCOMPARE(errors.messages.size(), 1);
    QVERIFY2(errors.messages.at(0).contains(PictureFile), qPrintable(errors.messages.at(0)));
    QVERIFY(Form4->isVisible());
    // The steps before the read have been taken, the rest of the step has not.
    QCOMPARE(unit4::z, 3);
    QCOMPARE(control<TLabel>(Form4, "Label3")->caption(), QStringLiteral("Задание 3"));
    QCOMPARE(control<TLabel>(Form4, "Label4")->caption(), TaskTexts.at(2));
    expectGuide(ReverseInstruction, calculatorIllustration());
    QCOMPARE(control<TLabel>(Form4, "Label5")->caption(), Right);
    QCOMPARE(control<TLabel>(Form4, "Label5")->fontColor(), Green);
    QCOMPARE(control<TEdit>(Form4, "Edit1")->text(), Answers.at(1));
    QVERIFY(!control<TButton>(Form4, "Button1")->isEnabled());
    QVERIFY(control<TButton>(Form4, "Button2")->isEnabled());

    // The next Next passes task 3 over; task 4 reads no file and can be solved.
    pressNext();
    expectTaskShown(4);
    expectGuide(ReverseInstruction, calculatorIllustration());
    answer(Form4, Answers.at(3));
    QCOMPARE(control<TLabel>(Form4, "Label5")->caption(), Final);
    QCOMPARE(Form1->Label5->caption(), QStringLiteral("+"));
    QCOMPARE(errors.messages.size(), 1);

    // Once the file is good again, the next run shows it at task 3.
    workingDirectory->writeFile(PictureFile, png);
    Form4->close();
    QVERIFY(Form4->open());
    expectTaskShown(1);
    goToTask(3);
    expectTaskShown(3);
    expectGuide(ReverseInstruction, pictureFromFile());
    QCOMPARE(errors.messages.size(), 1);
}

QTEST_MAIN(TestNumberExercise)
#include "tst_numberexercise.moc"
