// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "console.h"

#include <cstdio>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

void writeLine(const QString &text)
{
    const QString line = text + u'\n';
#ifdef Q_OS_WIN
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    if (GetConsoleMode(output, &mode)) {
        DWORD written = 0;
        WriteConsoleW(output, reinterpret_cast<const wchar_t *>(line.utf16()), DWORD(line.size()),
                      &written, nullptr);
        return;
    }
#endif
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

void keepOwnConsoleOpen()
{
#ifdef Q_OS_WIN
    // A console that only this program is attached to was opened for it and closes with it. A
    // report that goes into a file or a pipe is not on the screen to be kept.
    DWORD processes[2];
    DWORD mode = 0;
    if (GetConsoleProcessList(processes, 2) != 1 ||
        !GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode))
        return;
    writeLine(QString());
    writeLine(QStringLiteral("Нажмите Enter, чтобы закрыть это окно."));
    std::getchar();
#endif
}
