// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "application.h"
#include "forms.h"
#include "programicon.h"
#include "qtapplicationwithoutoptions.h"
#include "quietoutput.h"

int main(int argc, char *argv[])
{
#ifdef NDEBUG
    silenceStandardError();
#endif
    const QtApplicationWithoutOptions qtApplication(argc, argv);
    QApplication::setWindowIcon(programIcon());
    // Ties the windows to the menu entry of that name, whose icon desktops then show for them.
    QGuiApplication::setDesktopFileName(QStringLiteral(BITOVICHOK_APP_ID));
    TApplication application;
    CreateForms(application);
    return application.Run();
}
