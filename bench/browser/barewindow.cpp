// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда Битовичка <bitovichok@example.org>
// The least a Qt Widgets program does in the browser to show a main window with one label, at
// the size of the trainer's main window and shown as the trainer shows its windows.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Битовичок"), &window));
    window.resize(712, 413);
    // Qt for WebAssembly shows a main window full screen unless it is shown as a normal one.
    window.showNormal();
    return QApplication::exec();
}
