// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "programicon.h"

#include "builtinpicture.h"

#include <QPixmap>

QIcon programIcon()
{
    // The sizes a title bar and a task bar show. The desktop menu takes the larger ones
    // from the installed icon theme, so the window carries no more than it needs. They are
    // stored ready to show: the window manager asks for all of them as the main window
    // appears, and no image decoder has to be loaded for them.
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64}) {
        const QString resource = QStringLiteral(":/pictures/icon/%1.pixels").arg(size);
        icon.addPixmap(QPixmap::fromImage(decodeBuiltinPicture(resource)));
    }
    return icon;
}
