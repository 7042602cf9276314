// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "unit1.h"

#include "button.h"
#include "colors.h"
#include "exerciseform.h"
#include "fonts.h"
#include "guard.h"
#include "image.h"
#include "label.h"
#include "programname.h"
#include "unit2.h"
#include "unit3.h"
#include "unit4.h"
#include "unit5.h"
#include "unit6.h"

#include <QMenuBar>

TForm1 *Form1 = nullptr;

namespace
{

const QString Motto =
    QStringLiteral("Вся информация в памяти компьютера хранится в двоичном виде, с помощью 0 и 1");

// For screen readers: what the illustration shows, and what a completion label stands for.
const QString IllustrationDescription = QStringLiteral(
    "Иллюстрация: рисунок из клеток, буквы, число и лампочки, записанные кодами из 0 и 1");
const QString MenuName = QStringLiteral("Главное меню");
const QString CompletionDescription = QStringLiteral("Отметка выполнения: %1");

const QString CompletionMark = QStringLiteral("+");
const QString AllSolved = QStringLiteral("все задания решены");

// A completion label: empty until the topic of its button is solved, then a maroon "+".
TLabel *completionLabel(QWidget *parent, const char *name, const QPoint &topLeft,
                        const TButton *topic)
{
    auto *label = new TLabel(parent, name, topLeft);
    label->setLabelFont(arialFont(21, FontStyle::Bold), clMaroon);
    label->setAccessibleDescription(CompletionDescription.arg(topic->text()));
    return label;
}

} // namespace

TForm1::TForm1() : TMainForm(ProgramName, QRect(330, 125, 712, 413))
{
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    MainMenu1->setAccessibleName(MenuName);
    MenuItem1 = MainMenu1->addAction(QStringLiteral("О программе"));
    MenuItem1->setObjectName(QStringLiteral("MenuItem1"));

    QWidget *area = client();
    Label1 = new TLabel(area, "Label1", QPoint(176, 8), ProgramName);
    Label1->setLabelFont(arialFont(16, FontStyle::Bold), clBlue);
    Label2 = new TLabel(area, "Label2", QRect(24, 40, 680, 32), Motto);
    Label2->setLabelFont(arialFont(16, FontStyle::Bold), clGreen);
    Image1 = new TImage(area, "Image1", QRect(8, 80, 392, 296), TImage::Fit::Stretch);
    Image1->setBuiltinPicture(QStringLiteral(":/pictures/illustration.jpg"),
                              QStringLiteral(":/pictures/illustration-392x296.pixels"));
    Image1->setAccessibleName(IllustrationDescription);
    Label3 = new TLabel(area, "Label3", QPoint(488, 80), QStringLiteral("Выберите задание"));
    Label3->setLabelFont(arialFont(16, FontStyle::Bold), clBlue);
    Button1 = new TButton(area, "Button1", QRect(440, 120, 179, 25),
                          QStringLiteral("Кодирование текста"));
    Button2 =
        new TButton(area, "Button2", QRect(440, 168, 179, 25), QStringLiteral("Кодирование чисел"));
    Button3 = new TButton(area, "Button3", QRect(440, 216, 179, 25),
                          QStringLiteral("Кодирование графики"));
    Button4 =
        new TButton(area, "Button4", QRect(440, 264, 176, 25), QStringLiteral("Кодирование звука"));
    Label4 = completionLabel(area, "Label4", QPoint(632, 120), Button1);
    Label5 = completionLabel(area, "Label5", QPoint(632, 168), Button2);
    Label6 = completionLabel(area, "Label6", QPoint(632, 216), Button3);
    Label7 = completionLabel(area, "Label7", QPoint(632, 264), Button4);

    Button1->setOnClick(this, &TForm1::Button1Click);
    Button2->setOnClick(this, &TForm1::Button2Click);
    Button3->setOnClick(this, &TForm1::Button3Click);
    Button4->setOnClick(this, &TForm1::Button4Click);
    connect(MenuItem1, &QAction::triggered, this, guarded(this, &TForm1::MenuItem1Click));
}

void TForm1::showCompletionOf(ExerciseForm *exercise, TButton *topic, TLabel *completionLabel)
{
    connect(exercise, &ExerciseForm::completed, completionLabel, [topic, completionLabel] {
        completionLabel->setCaption(CompletionMark);
        completionLabel->setAccessibleName(AllSolved);
        topic->setAccessibleDescription(AllSolved);
    });
}

void TForm1::Button1Click()
{
    Form3->ShowModal();
}

void TForm1::Button2Click()
{
    Form4->ShowModal();
}

void TForm1::Button3Click()
{
    Form5->ShowModal();
}

void TForm1::Button4Click()
{
    Form6->ShowModal();
}

void TForm1::MenuItem1Click()
{
    Form2->ShowModal();
}
