// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "errorbox.h"

#include "application.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include <memory>

namespace
{

// The box's title is the name of the program's file, as a PC shows it. In the browser the
// program has no file of its own; the page gives its name as the program's first argument.
QString programFileName()
{
#ifdef Q_OS_WASM
    return QFileInfo(QCoreApplication::arguments().value(0)).fileName();
#else
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
#endif
}

// Puts the focus on the box's default button when it first comes into the box, so that Enter
// presses it. A PC's window system gives it that button; in the browser Qt gave it to
// «Отмена», which Enter then pressed, ending the program.
void focusDefaultButtonFirst(QMessageBox &box)
{
    const auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(
        qApp, &QApplication::focusChanged, &box, [&box, connection](QWidget *, QWidget *now) {
            if (!now || !box.isAncestorOf(now))
                return;
            QObject::disconnect(*connection);
            if (box.defaultButton() && now != box.defaultButton())
                box.defaultButton()->setFocus(Qt::ActiveWindowFocusReason);
        });
}

ErrorBoxAnswer askWithMessageBox(const QString &message)
{
    QWidget *parent = QApplication::activeModalWidget();
    if (!parent && Application)
        parent = Application->MainForm();
    QMessageBox box(QMessageBox::Critical, programFileName(), message,
                    QMessageBox::Ok | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Ok);
    focusDefaultButtonFirst(box);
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
