// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "mainform.h"

#include "windowdesign.h"

#include <QApplication>
#include <QMenuBar>

TMainForm::TMainForm(const QString &caption, const QRect &windowArea)
{
    applyWindowDesign(this, caption, windowArea);
    // The menu bar stays inside the window on every desktop, so the layout stays as designed.
    menuBar()->setNativeMenuBar(false);
    // Menus use the desktop's menu font, not the window font, as on every desktop program.
    menuBar()->setFont(QApplication::font("QMenuBar"));
    // At least the classic menu bar height, so the client area below keeps its designed size.
    menuBar()->setMinimumHeight(20);
    setCentralWidget(new QWidget(this));
    focusWatch = connect(qApp, &QApplication::focusChanged, this,
                         [this, bar = menuBar()](QWidget *from, QWidget *to) {
                             if (to == bar && from && isAncestorOf(from))
                                 beforeMenu = from;
                         });
}

TMainForm::~TMainForm()
{
    disconnect(focusWatch);
}
