// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
// The trainer's start-up exactly as the program does it, reporting its first frame.

#include "application.h"
#include "firstframe.h"
#include "forms.h"
#include "programicon.h"
#include "qtapplicationwithoutoptions.h"

int main(int argc, char *argv[])
{
    const QtApplicationWithoutOptions qtApplication(argc, argv);
    QApplication::setWindowIcon(programIcon());
    TApplication application;
    CreateForms(application);
    reportFirstFrame(application.MainForm());
    return application.Run();
}
