// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "unit4.h"

#include "calculatorexamples.h"
#include "image.h"
#include "label.h"

int unit4::z = 0;
TForm4 *Form4 = nullptr;

namespace
{

// Text and answer; the task that turns to the conversion back to decimal also names the
// picture of it, read from the working directory.
const QList<ExerciseTask> NumberTasks = {
    {QStringLiteral("С помощью программы Калькулятор закодируйте число 231 в двоичном виде. "
                    "Запишите ответ"),
     QStringLiteral("11100111")},
    {QStringLiteral("С помощью программы Калькулятор закодируйте число 1023 в двоичном виде. "
                    "Запишите ответ"),
     QStringLiteral("1111111111")},
    {QStringLiteral("С помощью программы Калькулятор расшифруйте число по его двочному коду "
                    "10101010. Запишите ответ"),
     QStringLiteral("170"), QStringLiteral("22.png")},
    {QStringLiteral("С помощью программы Калькулятор расшифруйте число по его двочному коду "
                    "1000001. Запишите ответ"),
     QStringLiteral("65")},
};

// The instruction of tasks 1 and 2, decimal to binary.
const QString DesignedInstruction =
    QStringLiteral("Откройте программу Калькулятор. Выберите ВИД- ПРОГРАММИСТ. Рассмотрите "
                   "алгоритм перевода обычного числа в двоичный вид с помощью Калькулятора.");
// The instruction of tasks 3 and 4, binary to decimal.
const QString ReverseInstruction = QStringLiteral(
    "Рассмотрите алгоритм перевода числа из двоичного кода в обычный вид с помощью Калькулятора.");

const QString CalculatorIllustration = QStringLiteral(":/pictures/calculator.png");

// What the two pictures are and what they show, for screen readers.
const QString CalculatorIllustrationDescription =
    QStringLiteral("Два окна Калькулятора: перевод обычного числа в двоичный вид");
const QString ReverseConversionDescription =
    QStringLiteral("Два окна Калькулятора: перевод числа из двоичного кода в обычный вид");

// The four numbered steps of a conversion, as the captions in the picture give them.
QStringList conversionSteps(const QString &from, const QString &to, const QString &typed,
                            const QString &result)
{
    return {
        QStringLiteral(
            "Два окна Калькулятора в виде Программист, стрелка от левого окна к правому"),
        QStringLiteral("1. В левом окне установите переключатель %1").arg(from),
        QStringLiteral("2. Наберите число %1").arg(typed),
        QStringLiteral("3. В правом окне установите переключатель %1").arg(to),
        QStringLiteral("4. Ответ: %1").arg(result),
    };
}

const QStringList CalculatorIllustrationSteps =
    conversionSteps(QStringLiteral("Dec"), QStringLiteral("Bin"),
                    QString::number(CalculatorExamples::DecimalToBinary),
                    QString::number(CalculatorExamples::DecimalToBinary, 2));
const QStringList ReverseConversionSteps =
    conversionSteps(QStringLiteral("Bin"), QStringLiteral("Dec"),
                    QString::number(CalculatorExamples::BinaryToDecimal, 2),
                    QString::number(CalculatorExamples::BinaryToDecimal));

} // namespace

TForm4::TForm4()
    : ExerciseForm(QRect(311, 54, 713, 573), unit4::z,
                   {QStringLiteral("Кодирование чисел"), NumberTasks, AllSolved})
{
}

void TForm4::layOutControls()
{
    Label1 = newTitle(QPoint(160, 8), QStringLiteral("Двоичное кодирование числовой информации"));
    Label2 = new TLabel(this, "Label2", QRect(8, 32, 696, 40), DesignedInstruction);
    Image1 = newPicture(QRect(24, 72, 664, 272), CalculatorIllustration,
                        CalculatorIllustrationDescription);
    Image1->setTextAlternative(CalculatorIllustrationSteps);
    layOutTypedTask(QPoint(24, 384));
    setLastInTabOrder(Image1);
}

void TForm4::prepareTasks()
{
    Label2->setCaption(DesignedInstruction);
    Image1->setBuiltinPicture(CalculatorIllustration);
    Image1->setAccessibleName(CalculatorIllustrationDescription);
    Image1->setTextAlternative(CalculatorIllustrationSteps);
}

void TForm4::stepTo(int number)
{
    const QString &reverseConversion = task(number).file;
    if (reverseConversion.isEmpty()) {
        ExerciseForm::stepTo(number);
        return;
    }
    // A picture that cannot be read ends the step here: the task is shown with its
    // instruction, the old picture stays, and the feedback and buttons of the task before
    // remain.
    showTask(number);
    Label2->setCaption(ReverseInstruction);
    Image1->LoadFromFile(reverseConversion);
    Image1->setAccessibleName(ReverseConversionDescription);
    // The picture is a data file: its steps are told as the picture that comes with the
    // trainer shows them.
    Image1->setTextAlternative(ReverseConversionSteps);
    startAnswering();
}
