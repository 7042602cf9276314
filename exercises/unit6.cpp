// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "unit6.h"

#include "button.h"
#include "edit.h"
#include "image.h"
#include "label.h"
#include "soundanswers.h"
#include "soundchartreading.h"

int unit6::z = 0;
TForm6 *Form6 = nullptr;

namespace
{

// The instruction line and the task text, which change together.
struct Instructions {
    QString line;
    QString text;
};

const Instructions WaveShown = {
    QStringLiteral("Звук представляет собой звуковую волну с разной амплитудой."),
    QStringLiteral("Чтобы закодировать его в двоичном коде, надо разбить волну на маленькие "
                   "временные участки, то есть дискретизировать. Нажмите кнопку "
                   "дискретизировать, чтобы увидеть разбиение."),
};

const Instructions WaveDiscretized = {
    QStringLiteral("Закодируй звук двоичным кодом"),
    QStringLiteral("Запишите коды выделенных точек звуковой волны по порядку слева направо."
                   "Группу кодов из трех цифр разделяйте запятой. Так вы получите двоичное "
                   "кодирование звука."),
};

// Text, answer, the wave shown with the task and the discretized wave, read from the working
// directory whenever they are shown.
const QList<ExerciseTask> SoundTasks = {
    {WaveShown.text, SoundAnswers.at(0), QStringLiteral("15.png"), QStringLiteral("16.png")},
    {WaveShown.text, SoundAnswers.at(1), QStringLiteral("17.png"), QStringLiteral("18.png")},
};

// What the pictures show, for screen readers.
const QString WaveDescription = QStringLiteral("Звуковая волна: график амплитуды A по времени t");
const QString DiscretizedWaveDescription = QStringLiteral(
    "Звуковая волна, разбитая на временные участки, с выделенными точками и шкалой кодов");

const QString FinalMessage = QStringLiteral("Правильно! Ты выполнил все задания!");

} // namespace

TForm6::TForm6()
    : ExerciseForm(QRect(285, 104, 665, 504), unit6::z,
                   {QStringLiteral("Кодирование звука"), SoundTasks, FinalMessage})
{
}

void TForm6::layOutControls()
{
    Label1 = newTitle(QPoint(160, 8), QStringLiteral("Двоичное кодирование звуковой информации"));
    Label3 = newHeading(QPoint(304, 32));
    Label2 = new TLabel(this, "Label2", QRect(8, 64, 640, 24), WaveShown.line);
    Label4 = new TLabel(this, "Label4", QRect(8, 96, 640, 56), WaveShown.text);
    Image1 = newPicture(QRect(32, 160, 320, 280), QStringLiteral(":/pictures/wave.png"),
                        WaveDescription);
    Label5 = newFeedbackLine(QRect(368, 168, 280, 56));
    Button3 =
        new TButton(this, "Button3", QRect(368, 240, 147, 25), QStringLiteral("Дискретизировать"));
    Button3->setOnClick(this, &TForm6::Button3Click);
    Button1 = newCheckButton(QRect(368, 280, 104, 25));
    Button1->setEnabled(false);
    Button2 = newNextButton(QRect(544, 280, 75, 25));
    Button2->setEnabled(false);
    Label6 = new TLabel(this, "Label6", QPoint(16, 464), QStringLiteral("Ответ:"));
    Edit1 = newAnswerField(QRect(88, 464, 560, 26));
    setTabOrder(Button1, Button2);
    setTabOrder(Button2, Button3);
    setTabOrder(Button3, Edit1);
    setLastInTabOrder(Image1);
}

void TForm6::prepareTasks()
{
    showWave(1);
}

void TForm6::stepTo(int number)
{
    showTask(number);
    showWave(number);
    startAnswering();
}

void TForm6::showWave(int number)
{
    // The task text is the one its row gives, shown with the task.
    Label2->setCaption(WaveShown.line);
    Image1->LoadFromFile(task(number).file);
    Image1->setAccessibleName(WaveDescription);
    Image1->setTextAlternative({});
}

void TForm6::setButtonsForNewTask()
{
    switchOff(Button1);
    switchOff(Button2);
    Button3->setEnabled(true);
}

void TForm6::Button3Click()
{
    // Loading comes first: when the picture cannot be read, nothing else changes.
    Image1->LoadFromFile(task(z).secondViewFile);
    Image1->setAccessibleName(DiscretizedWaveDescription);
    Image1->setTextAlternative(describeSoundChart(
        readSoundChart(Image1->picture(), Image1->background(), Image1->size())));
    switchOff(Button3);
    Button1->setEnabled(true);
    Label2->setCaption(WaveDiscretized.line);
    Label4->setCaption(WaveDiscretized.text);
    announceTask();
}
