// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "application.h"

#include "qttranslation.h"
#include "style.h"
#include "windowdesign.h"
#ifdef Q_OS_WASM
#include "browserpage.h"
#endif

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QWidget>

TApplication *Application = nullptr;

TApplication::TApplication()
{
    Q_ASSERT(!Application);
    Application = this;
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle(new TStyle);
    installQtTranslation(this);
#ifdef Q_OS_WASM
    bringArialStandIn();
#endif
}

TApplication::~TApplication()
{
    for (auto destroy = destroyers.rbegin(); destroy != destroyers.rend(); ++destroy)
        (*destroy)();
    Application = nullptr;
}

void TApplication::adopt(QWidget *form, std::function<void()> destroy)
{
    if (!mainForm) {
        mainForm = form;
        mainForm->installEventFilter(this);
    }
    lifecycle.add(form);
    destroyers.push_back(std::move(destroy));
}

int TApplication::Run()
{
    if (terminated || !mainForm)
        return 1;
    showAsDesigned(mainForm);
    running = true;
    const int result = QApplication::exec();
    running = false;
    return result;
}

void TApplication::Terminate()
{
    terminated = true;
#ifdef Q_OS_WASM
    endProgramInPage(1);
#else
    for (QEventLoop *loop : std::as_const(modalLoops))
        loop->exit(1);
    if (running)
        QApplication::exit(1);
#endif
}

void TApplication::enterModalLoop(QEventLoop *loop)
{
    modalLoops.append(loop);
}

void TApplication::leaveModalLoop(QEventLoop *loop)
{
    modalLoops.removeOne(loop);
}

bool TApplication::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == mainForm && event->type() == QEvent::Close && running) {
#ifdef Q_OS_WASM
        endProgramInPage(0);
#else
        QApplication::quit();
#endif
    }
    return QObject::eventFilter(watched, event);
}
