// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "qtapplicationwithoutoptions.h"

// Members are initialised in the order of their declaration, so the count and the array are ready
// before QApplication gets them.
QtApplicationWithoutOptions::QtApplicationWithoutOptions(int argc, char *argv[])
    : argumentCount(argc > 0 ? 1 : 0), arguments{argc > 0 ? argv[0] : nullptr, nullptr},
      application(argumentCount, arguments)
{
}
