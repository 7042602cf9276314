// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QString>

#include <limits>

class QFile;

// The opening that every reader of a data file goes through. A data file is named relative to
// the working directory, and the teacher may have put anything under its name: only a regular
// file within the reader's size bound is opened, and every failure is raised as a Failure
// whose message names the file and says what is wrong, so that the teacher can fix it.
class DataFile
{
public:
    static constexpr qint64 NoSizeBound = std::numeric_limits<qint64>::max();

    // `failure` is the reader's message with %1 for the file's name and %2 for what is wrong,
    // such as "Не удалось загрузить рисунок «%1»: %2".
    DataFile(QFile &file, QString failure);

    // Opens the file for reading. Fails when it is missing, when it is not a regular file (a
    // FIFO or a device could block or never end), when it holds more than maxBytes (saying
    // tooLarge) and when it cannot be opened.
    void openForReading(qint64 maxBytes = NoSizeBound, const QString &tooLarge = {});

    // Raises the Failure that names the file and says what is wrong with it.
    [[noreturn]] void fail(const QString &what) const;

private:
    QFile &file;
    const QString failure;
};
