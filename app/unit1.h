// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include "mainform.h"

class QMenuBar;
class QAction;
class ExerciseForm;
class TButton;
class TImage;
class TLabel;

// The main window: the menu of the trainer. Four topic buttons open the exercises, the menu
// command opens the About window, and the four completion labels show "+" once a topic is
// solved.
class TForm1 : public TMainForm
{
    Q_OBJECT

public:
    TForm1();

    // Shows "+" in the completion label every time the exercise reports that it is solved,
    // and tells screen readers so at the label and at the topic's button.
    void showCompletionOf(ExerciseForm *exercise, TButton *topic, TLabel *completionLabel);

    QMenuBar *MainMenu1;
    QAction *MenuItem1;
    TLabel *Label1;
    TLabel *Label2;
    TImage *Image1;
    TLabel *Label3;
    TButton *Button1;
    TButton *Button2;
    TButton *Button3;
    TButton *Button4;
    TLabel *Label4;
    TLabel *Label5;
    TLabel *Label6;
    TLabel *Label7;

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void MenuItem1Click();
};

extern TForm1 *Form1;
