// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QApplication>

// The QApplication of a program that takes no command-line arguments: Qt is given the
// program's name alone. Qt would otherwise act on options of its own that the program's
// windows are not made for: -reverse mirrors every window, -style, -stylesheet and -platform
// change how they look and where they show. Qt's environment variables, such as
// QT_QPA_PLATFORM and QT_SCALE_FACTOR, still apply.
class QtApplicationWithoutOptions
{
public:
    QtApplicationWithoutOptions(int argc, char *argv[]);

private:
    // QApplication keeps them for its whole life.
    int argumentCount;
    char *arguments[2];
    QApplication application;
};
