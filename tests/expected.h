// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

// What the pupil must see and what counts as right: the texts, answers, code rows, files and
// colours of the trainer's design, written here once for every test. They are typed from the
// design, not taken from the program, so that a slip in the program's own copy fails a test.

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

namespace expected
{

// The four kinds of coding, in the order of the main window's topic buttons.
enum class Topic { Text, Numbers, Graphics, Sound };
inline const QList<Topic> Topics = {Topic::Text, Topic::Numbers, Topic::Graphics, Topic::Sound};

// The caption all four exercise windows share.
inline const QString ExerciseCaption = QStringLiteral("Двоичное кодирование");
// The colour of each exercise window's title.
inline const QColor TitleBlue(0, 0, 255);

// The feedback line after a wrong and after a right answer, in its colours, and the mark the
// main window shows beside a topic once its last task is solved.
inline const QString Wrong = QStringLiteral("Неверно! Попробуй еще");
inline const QString Right = QStringLiteral("Правильно! Нажми кнопку Далее");
inline const QColor Red(255, 0, 0);
inline const QColor Green(0, 128, 0);
inline const QString CompletionMark = QStringLiteral("+");

// After the last task: the text, number and graphics exercises, and the sound exercise.
inline const QString AllSolved =
    QStringLiteral("Правильно! Ты выполнил все задания. Выбери другой тип кодирования");
inline const QString AllSoundSolved = QStringLiteral("Правильно! Ты выполнил все задания!");

inline QString heading(int task)
{
    return QStringLiteral("Задание %1").arg(task);
}

// A task whose answer is typed into the answer field.
struct TypedTask {
    QString text;
    QString answer;
};

inline const QList<TypedTask> TextTasks = {
    {QStringLiteral("С помощью кодовой таблицы расшифруйте слово:"
                    "11110001,11101101,11100101,11100011. Запишите ответ без запятых."),
     QStringLiteral("снег")},
    {QStringLiteral("С помощью кодовой таблицы расшифруйте слово:"
                    "11010110,11001000,11010000,11001010. Запишите ответ без запятых."),
     QStringLiteral("ЦИРК")},
    {QStringLiteral("С помощью кодовой таблицы зашифруйте слово КОД. "
                    "Двоичные коды, соответствующие буквам разделяйте запятыми."),
     QStringLiteral("11001010,11001110,11000100")},
    {QStringLiteral("С помощью кодовой таблицы зашифруйте слово лом. "
                    "Двоичные коды, соответствующие буквам разделяйте запятыми."),
     QStringLiteral("11101011,11101110,11101100")},
};

inline const QList<TypedTask> NumberTasks = {
    {QStringLiteral("С помощью программы Калькулятор закодируйте число 231 "
                    "в двоичном виде. Запишите ответ"),
     QStringLiteral("11100111")},
    {QStringLiteral("С помощью программы Калькулятор закодируйте число 1023 "
                    "в двоичном виде. Запишите ответ"),
     QStringLiteral("1111111111")},
    {QStringLiteral("С помощью программы Калькулятор расшифруйте число "
                    "по его двочному коду 10101010. Запишите ответ"),
     QStringLiteral("170")},
    {QStringLiteral("С помощью программы Калькулятор расшифруйте число "
                    "по его двочному коду 1000001. Запишите ответ"),
     QStringLiteral("65")},
};
// The number exercise's instruction line: as designed (tasks 1 and 2), then for the reverse
// conversion (tasks 3 and 4), with the picture of that file.
inline const QString NumberInstruction =
    QStringLiteral("Откройте программу Калькулятор. Выберите ВИД- ПРОГРАММИСТ. "
                   "Рассмотрите алгоритм перевода обычного числа в двоичный вид "
                   "с помощью Калькулятора.");
inline const QString ReverseInstruction =
    QStringLiteral("Рассмотрите алгоритм перевода числа из двоичного кода в обычный вид "
                   "с помощью Калькулятора.");
inline const QString ReverseConversionPicture = QStringLiteral("22.png");

// The graphics exercise: the task text of the painting tasks 1 and 2 and of the encoding
// tasks 3 and 4.
inline const QString DecodingText =
    QStringLiteral("Расшифруйте изображение по его коду. "
                   "Щелкните на клетку, чтобы установить черный цвет");
inline const QString EncodingText = QStringLiteral("Зашифруйте изображение двоичным кодом. "
                                                   "0 и 1 записывайте без пробелов. "
                                                   "После каждой строки нажимайте Enter.");
// The files of the code rows of tasks 1 and 2, and of the pictures of tasks 3 and 4.
inline const QStringList CodeRowFiles = {QStringLiteral("1.txt"), QStringLiteral("2.txt")};
inline const QStringList EncodingPictures = {QStringLiteral("13.png"), QStringLiteral("14.png")};
// The code rows the tests write into "1.txt" and "2.txt" in place of the committed ones: a
// cross and four blocks, unlike each other and unlike the pictures of tasks 3 and 4.
inline const QStringList FirstRows = {
    "10000001", "01000010", "00100100", "00011000", "00011000", "00100100", "01000010", "10000001",
};
inline const QStringList SecondRows = {
    "11110000", "11110000", "11110000", "11110000", "00001111", "00001111", "00001111", "00001111",
};
// The rows of the pictures of tasks 3 and 4, row 1 first.
inline const QStringList Task3Rows = {
    "00011000", "00100100", "01000010", "10100101", "10000001", "01011010", "00100100", "00011000",
};
inline const QStringList Task4Rows = {
    "00000000", "00000000", "00100100", "01100110", "11111111", "01100110", "00100100", "00000000",
};
inline const QStringList AllWhite(8, QStringLiteral("00000000"));

// The sound exercise: the instruction line and text before and after the wave is discretized.
inline const QString WaveLine =
    QStringLiteral("Звук представляет собой звуковую волну с разной амплитудой.");
inline const QString WaveText =
    QStringLiteral("Чтобы закодировать его в двоичном коде, надо разбить волну на маленькие "
                   "временные участки, то есть дискретизировать. "
                   "Нажмите кнопку дискретизировать, чтобы увидеть разбиение.");
inline const QString CodesLine = QStringLiteral("Закодируй звук двоичным кодом");
inline const QString CodesText =
    QStringLiteral("Запишите коды выделенных точек звуковой волны по порядку слева направо."
                   "Группу кодов из трех цифр разделяйте запятой. "
                   "Так вы получите двоичное кодирование звука.");
inline const QStringList SoundAnswers = {
    QStringLiteral("011,010,101,101,001,010,100,010"),
    QStringLiteral("111,001,000,100,110,100,001"),
};
// The wave of each task, and the wave discretized.
inline const QStringList WavePictures = {QStringLiteral("15.png"), QStringLiteral("17.png")};
inline const QStringList DiscretizedPictures = {QStringLiteral("16.png"), QStringLiteral("18.png")};

// Every file the trainer reads from its working folder, and the pictures among them.
inline const QStringList PictureFiles = {"13.png", "14.png", "15.png", "16.png",
                                         "17.png", "18.png", "22.png"};
inline const QStringList DataFiles = CodeRowFiles + PictureFiles;

// The rows of the tests' "1.txt" and "2.txt", and the rows of the pictures of tasks 3 and 4.
inline const QList<QStringList> GraphicsRows = {FirstRows, SecondRows, Task3Rows, Task4Rows};

// The task text an exercise window shows at the task; the sound window shows another once
// the wave is discretized.
inline QString taskText(Topic topic, int task, bool discretized)
{
    switch (topic) {
    case Topic::Text:
        return TextTasks.at(task - 1).text;
    case Topic::Numbers:
        return NumberTasks.at(task - 1).text;
    case Topic::Graphics:
        return task <= 2 ? DecodingText : EncodingText;
    case Topic::Sound:
        break;
    }
    return discretized ? CodesText : WaveText;
}

// The right answer: the text to type, or the code rows of the picture, one to a line.
inline QString rightAnswer(Topic topic, int task)
{
    switch (topic) {
    case Topic::Text:
        return TextTasks.at(task - 1).answer;
    case Topic::Numbers:
        return NumberTasks.at(task - 1).answer;
    case Topic::Graphics:
        return GraphicsRows.at(task - 1).join(u'\n');
    case Topic::Sound:
        break;
    }
    return SoundAnswers.at(task - 1);
}

// What the main window and the protocol say of each topic.
struct TopicFacts {
    // The name of the topic in test rows.
    const char *name;
    // The main window's button that opens the exercise, and its label for the mark.
    QString topicButton;
    QString markLabel;
    int taskCount;
    QString finalMessage;
    // The graphics exercise leaves Next enabled, and idle, after its last task.
    bool nextEnabledAtEnd;
};

inline TopicFacts facts(Topic topic)
{
    switch (topic) {
    case Topic::Text:
        return {"text", QStringLiteral("Button1"), QStringLiteral("Label4"), 4, AllSolved, false};
    case Topic::Numbers:
        return {"numbers", QStringLiteral("Button2"), QStringLiteral("Label5"), 4, AllSolved,
                false};
    case Topic::Graphics:
        return {"graphics", QStringLiteral("Button3"), QStringLiteral("Label6"), 4, AllSolved,
                true};
    case Topic::Sound:
        break;
    }
    return {"sound", QStringLiteral("Button4"), QStringLiteral("Label7"), 2, AllSoundSolved, false};
}

} // namespace expected
