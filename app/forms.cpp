// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "forms.h"

#include "application.h"
#include "unit1.h"
#include "unit2.h"
#include "unit3.h"
#include "unit4.h"
#include "unit5.h"
#include "unit6.h"

// Sets the six window pointers, then connects Form3 to Form6 with their buttons and labels on
// Form1. The connecting comes last, because it dereferences pointers that CreateForm has to set
// first.
void CreateForms(TApplication &application)
{
    application.CreateForm(Form1);
    application.CreateForm(Form2);
    application.CreateForm(Form3);
    application.CreateForm(Form4);
    application.CreateForm(Form5);
    application.CreateForm(Form6);

    // Each pairing must agree with TForm1's click handlers: Button1 opens Form3, so Form3 marks
    // Label4.
    Form1->showCompletionOf(Form3, Form1->Button1, Form1->Label4);
    Form1->showCompletionOf(Form4, Form1->Button2, Form1->Label5);
    Form1->showCompletionOf(Form5, Form1->Button3, Form1->Label6);
    Form1->showCompletionOf(Form6, Form1->Button4, Form1->Label7);
}
