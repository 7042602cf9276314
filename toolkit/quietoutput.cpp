// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "quietoutput.h"

#include <QtGlobal>

#include <cstdio>

void silenceStandardError()
{
#ifdef Q_OS_WIN
    const char *nowhere = "NUL";
#else
    const char *nowhere = "/dev/null";
#endif
    // Should the null device not open, the stream is closed, which silences it as well.
    [[maybe_unused]] const std::FILE *stream = std::freopen(nowhere, "w", stderr);
}
