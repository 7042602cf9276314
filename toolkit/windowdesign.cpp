// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "windowdesign.h"

#include "colors.h"
#include "fonts.h"

#include <QPalette>
#include <QWidget>

void applyWindowDesign(QWidget *window, const QString &caption, const QRect &clientArea)
{
    window->setWindowTitle(caption);
    window->setGeometry(clientArea);
    window->setFont(arialFont(16));
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, clInfoBk());
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

void showAsDesigned(QWidget *window)
{
#ifdef Q_OS_WASM
    window->showNormal();
#else
    window->show();
#endif
}
