// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
// A program that meets what makes Qt and libpng complain on the standard error stream: a Qt
// warning and a damaged picture "damaged.png" in its working directory. Started as
// "quietprogram silenced", it first silences the stream as the Release program does.
#include "failure.h"
#include "pngfile.h"
#include "quietoutput.h"

#include <QCoreApplication>

#include <cstring>

int main(int argc, char *argv[])
{
    if (argc > 1 && std::strcmp(argv[1], "silenced") == 0)
        silenceStandardError();
    QCoreApplication application(argc, argv);
    qWarning("a warning of Qt's");
    try {
        readPngFile(QStringLiteral("damaged.png"));
    } catch (const Failure &) {
        return 0;
    }
    return 1;
}
