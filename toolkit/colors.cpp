// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "colors.h"

#include <QGuiApplication>
#include <QPalette>

// Supplies the two system colours: the tooltip one is read from the palette at each call, the
// desktop one is constant.
QColor clInfoBk()
{
    const QColor tooltip = QGuiApplication::palette().color(QPalette::ToolTipBase);
    return tooltip.isValid() ? tooltip : clInfoBkDefault;
}

QColor clBackground()
{
    return QColor(0, 64, 128);
}
