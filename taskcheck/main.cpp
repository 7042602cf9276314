// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
// The check of the task files that a teacher runs before a lesson: reads the nine files of the
// folder given, or of the current one, and reports in Russian whether the trainer will read
// them and whether they show what it checks. Exit status 0 when all is well, 1 when a file
// has a problem, 2 when the folder cannot be checked.
#include "console.h"
#include "quietoutput.h"
#include "taskfilecheck.h"

#include <QCoreApplication>
#include <QDir>

namespace
{

enum ExitStatus { AllFine = 0, ProblemsFound = 1, NotChecked = 2 };

int check(const QStringList &arguments)
{
    if (arguments.size() > 2) {
        writeLine(QStringLiteral("Запуск: bitovichok-check [папка с файлами заданий]"));
        return NotChecked;
    }
    const QString folder = arguments.size() == 2 ? arguments.at(1) : QStringLiteral(".");
    const QString shownFolder = QDir::toNativeSeparators(QDir(folder).absolutePath());
    if (!QDir::setCurrent(folder)) {
        writeLine(QStringLiteral("Папка «%1» не найдена.").arg(shownFolder));
        return NotChecked;
    }
    writeLine(QStringLiteral("Проверка файлов заданий Битовичка в папке «%1»").arg(shownFolder));
    writeLine(QString());
    const TaskFilesReport report = checkTaskFiles();
    for (const QString &line : report.lines)
        writeLine(line);
    return report.problems == 0 ? AllFine : ProblemsFound;
}

} // namespace

int main(int argc, char *argv[])
{
    // The report says what is wrong with each file; what Qt and libpng write to the error
    // stream about the same files would only stand between its lines.
    silenceStandardError();
    const QCoreApplication application(argc, argv);
    const int status = check(QCoreApplication::arguments());
    keepOwnConsoleOpen();
    return status;
}
