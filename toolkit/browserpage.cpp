// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда Битовичка <bitovichok@example.org>
#include "browserpage.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>

#include <emscripten/emscripten.h>

#include <cstdint>

void bringArialStandIn()
{
    // The fonts are built into the program (packaging/browser/page.cmake).
    const QStringList fonts = QDir(QStringLiteral(":/fonts/liberation")).entryList(QDir::Files);
    for (const QString &font : fonts)
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/liberation/") + font);
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

void endProgramInPage(int exitStatus)
{
    emscripten_async_call(
        [](void *status) {
            emscripten_force_exit(static_cast<int>(reinterpret_cast<intptr_t>(status)));
        },
        reinterpret_cast<void *>(static_cast<intptr_t>(exitStatus)), 0);
}
