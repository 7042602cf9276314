// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "button.h"
#include "edit.h"
#include "image.h"
#include "label.h"
#include "trainerfixture.h"
#include "unit1.h"
#include "unit4.h"

#include <QtTest>

using namespace expected;

namespace
{

const QString PictureFile = ReverseConversionPicture;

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
    click(Form4, "Button2");
}

// Answers the tasks before the given one right and moves on to it.
void goToTask(int task)
{
    for (int solved = 1; solved < task; ++solved) {
        answer(Form4, NumberTasks.at(solved - 1).answer);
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
    QCOMPARE(control<TLabel>(Form4, "Label3")->caption(), heading(task));
    QCOMPARE(control<TLabel>(Form4, "Label4")->caption(), NumberTasks.at(task - 1).text);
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
    void init();
    void cleanup();

    void windowAsDesigned();
    void controlsAsDesigned_data();
    void controlsAsDesigned();
    void illustrationShownAtItsOwnSize();
    void taskNumberConvertsToTheAnswer_data();
    void taskNumberConvertsToTheAnswer();
    void pictureOfTheReverseConversionFitsTheBox();
    void calculatorPicturesToldStepByStep();
    void pictureFileReadOnlyOnTheStepToTaskThree();
    void unreadablePictureFileLeavesTaskThreeWithoutIt_data();
    void unreadablePictureFileLeavesTaskThreeWithoutIt();

private:
    TrainerFixture trainer{TrainerFixture::Controls::AtFirstOpening};
};

void TestNumberExercise::init()
{
    trainer.freshWorkingFolder(RowsInFiles::Committed);
    QVERIFY(Form4->open());
}

void TestNumberExercise::cleanup()
{
    Form4->close();
}

void TestNumberExercise::windowAsDesigned()
{
    QCOMPARE(Form4->geometry(), QRect(311, 54, 713, 573));
    // The calculator picture told in words comes last.
    QCOMPARE(tabOrder(Form4), QStringList({"Edit1", "Button1", "Button2", "Image1"}));
}

void TestNumberExercise::controlsAsDesigned_data()
{
    addDesignedControlColumns();

    // Autosized labels give only their top-left corner (an empty size). The controls of the
    // protocol are checked with those of the other exercise windows.
    QTest::newRow("Label1") << "Label1" << QRect(160, 8, 0, 0)
                            << "Двоичное кодирование числовой информации" << true;
    QTest::newRow("Label2") << "Label2" << QRect(8, 32, 696, 40) << NumberInstruction << false;
    QTest::newRow("Image1") << "Image1" << QRect(24, 72, 664, 272) << QString() << false;
    QTest::newRow("Label4") << "Label4" << QRect(24, 384, 664, 48) << NumberTasks.at(0).text
                            << false;
}

void TestNumberExercise::controlsAsDesigned()
{
    checkDesignedControlRow(Form4);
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

void TestNumberExercise::taskNumberConvertsToTheAnswer_data()
{
    addTypedTaskRows(NumberTasks);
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

// The picture read for tasks 3 and 4 is seen whole.
void TestNumberExercise::pictureOfTheReverseConversionFitsTheBox()
{
    goToTask(3);
    expectGuide(ReverseInstruction, pictureFromFile());
    const QSize pictureSize = control<TImage>(Form4, "Image1")->picture().size();
    QVERIFY(pictureSize.width() <= 664 && pictureSize.height() <= 272);
}

// The four numbered captions of each picture, with the numbers the Calculator shows.
void TestNumberExercise::calculatorPicturesToldStepByStep()
{
    const auto steps = [](const char *from, const char *typed, const char *to, const char *result) {
        return QStringList{
            QStringLiteral(
                "Два окна Калькулятора в виде Программист, стрелка от левого окна к правому"),
            QStringLiteral("1. В левом окне установите переключатель %1").arg(from),
            QStringLiteral("2. Наберите число %1").arg(typed),
            QStringLiteral("3. В правом окне установите переключатель %1").arg(to),
            QStringLiteral("4. Ответ: %1").arg(result)};
    };
    auto *image = control<TImage>(Form4, "Image1");
    QCOMPARE(image->textAlternative(), steps("Dec", "147", "Bin", "10010011"));
    for (int task = 1; task <= 2; ++task) {
        answer(Form4, NumberTasks.at(task - 1).answer);
        click(Form4, "Button2");
    }
    QCOMPARE(image->textAlternative(), steps("Bin", "11001101", "Dec", "205"));
    Form4->close();
    QVERIFY(Form4->open());
    QCOMPARE(image->textAlternative(), steps("Dec", "147", "Bin", "10010011"));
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
    trainer.workingFolder().writeFile(PictureFile, otherPng);

    answer(Form4, NumberTasks.at(2).answer);
    pressNext();
    expectTaskShown(4);
    expectGuide(ReverseInstruction, firstPicture);

    Form4->close();
    QVERIFY(QFile::remove(PictureFile));
    QVERIFY(Form4->open());
    expectGuide(NumberInstruction, calculatorIllustration());
    QCOMPARE(errors.messages, QStringList());

    trainer.workingFolder().writeFile(PictureFile, otherPng);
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
        trainer.workingFolder().writeFile(PictureFile, png.left(png.size() / 2));

    Form1->Label5->setCaption(QString());
    ErrorBoxRecorder errors;
    goToTask(2);
    answer(Form4, NumberTasks.at(1).answer);
    pressNext();

    QCOMPARE(errors.messages.size(), 1);
    QVERIFY2(errors.messages.at(0).contains(PictureFile), qPrintable(errors.messages.at(0)));
    QVERIFY(Form4->isVisible());
    // The steps before the read have been taken, the rest of the step has not.
    QCOMPARE(unit4::z, 3);
    QCOMPARE(control<TLabel>(Form4, "Label3")->caption(), heading(3));
    QCOMPARE(control<TLabel>(Form4, "Label4")->caption(), NumberTasks.at(2).text);
    expectGuide(ReverseInstruction, calculatorIllustration());
    QCOMPARE(control<TLabel>(Form4, "Label5")->caption(), Right);
    QCOMPARE(control<TLabel>(Form4, "Label5")->fontColor(), Green);
    QCOMPARE(control<TEdit>(Form4, "Edit1")->text(), NumberTasks.at(1).answer);
    QVERIFY(!control<TButton>(Form4, "Button1")->isEnabled());
    QVERIFY(control<TButton>(Form4, "Button2")->isEnabled());

    // The next Next passes task 3 over; task 4 reads no file and can be solved.
    pressNext();
    expectTaskShown(4);
    expectGuide(ReverseInstruction, calculatorIllustration());
    answer(Form4, NumberTasks.at(3).answer);
    QCOMPARE(control<TLabel>(Form4, "Label5")->caption(), AllSolved);
    QCOMPARE(Form1->Label5->caption(), CompletionMark);
    QCOMPARE(errors.messages.size(), 1);

    // Once the file is good again, the next run shows it at task 3.
    trainer.workingFolder().writeFile(PictureFile, png);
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
