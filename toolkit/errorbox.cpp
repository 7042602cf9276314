// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "errorbox.h"

#include "application.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace
{

// Asks about a failure through a replaceable function: showErrorBox calls whatever currentBox
// holds, which is this message box until replaceErrorBox swaps it. The parent is the active modal
// window, or else the main window if there is one.
ErrorBoxAnswer askWithMessageBox(const QString &message)
{
    QWidget *parent = QApplication::activeModalWidget();
    if (!parent && Application)
        parent = Application->MainForm();
    const QString title = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    QMessageBox box(QMessageBox::Critical, title, message, QMessageBox::Ok | QMessageBox::Cancel,
                    parent);
    box.setDefaultButton(QMessageBox::Ok);
    return box.exec() == QMessageBox::Ok ? ErrorBoxAnswer::Ok : ErrorBoxAnswer::Cancel;
}

// Returns a reference, so an assignment through it changes what the next showErrorBox calls.
ErrorBox &currentBox()
{
    static ErrorBox box = askWithMessageBox;
    return box;
}

} // namespace

ErrorBoxAnswer showErrorBox(const QString &message)
{
    return currentBox()(message);
}

ErrorBox replaceErrorBox(ErrorBox box)
{
    return std::exchange(currentBox(), std::move(box));
}
