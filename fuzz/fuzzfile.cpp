// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "fuzzfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

// Gives the fuzz targets a temporary working directory, stores each input there as a file and
// aborts with a message on stderr when a step or a checked property fails. The folder has to be
// entered before the first write, because relative file names resolve against the current
// directory.
void enterScratchFolder()
{
    // Lives until the program ends; removed then with what it holds.
    static QTemporaryDir folder;
    if (!folder.isValid() || !QDir::setCurrent(folder.path())) {
        std::fprintf(stderr, "cannot make a scratch folder\n");
        std::abort();
    }
}

void writeInput(const QString &fileName, const uint8_t *data, size_t size)
{
    QFile file(fileName);
    // Truncating keeps the tail of a longer earlier input out of this one; a partial write counts
    // as a failure.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(fileName));
        std::abort();
    }
}

void brokenPromise(const char *what, size_t size)
{
    std::fprintf(stderr, "broken promise on an input of %zu bytes: %s\n", size, what);
    // The abort is what makes libFuzzer report the input as a crash and save it.
    std::abort();
}
