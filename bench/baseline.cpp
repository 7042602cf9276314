// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
// The baseline: the least a Qt Widgets program does to show a main window with one label.

#include "firstframe.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Битовичок"), &window));
    window.resize(712, 413);
    reportFirstFrame(&window);
    window.show();
    return QApplication::exec();
}
