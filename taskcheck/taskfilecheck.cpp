// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "taskfilecheck.h"

#include "cellpicturereading.h"
#include "coderows.h"
#include "colors.h"
#include "failure.h"
#include "graphicstasks.h"
#include "pngfile.h"
#include "soundanswers.h"
#include "soundchartreading.h"

#include <QFile>

#include <functional>

namespace
{

const QString Fine = QStringLiteral("в порядке.");
const QString Indent = QStringLiteral("    ");
// The sound window's picture box: a chart is read as far as the box shows it.
constexpr QSize SoundChartBox(320, 280);

// One task file: its name, what it is in the trainer, and what must hold of it beyond being
// readable. A check of the content returns the lines of its findings, empty when it is fine.
struct TaskFile {
    QString name;
    QString role;
    std::function<QStringList(const QImage &)> checkContent = {};
};

// The pictures are read as the trainer reads them for a blind pupil, transparent points over
// the window's usual light background.

// The rows a picture of cells must show, and where it does not, which of them differ.
QStringList compareRows(const QImage &picture, const QStringList &answer)
{
    const CellPictureReading reading = readCellPicture(picture, clInfoBkDefault);
    const QStringList &shown = reading.rows;
    if (!reading.isRead())
        return {QStringLiteral("программа не смогла прочитать клетки этого рисунка, и незрячий "
                               "ученик их не услышит. Рисунок должен показывать 8 × 8 черных "
                               "и белых клеток, строки ответа:"),
                Indent + answer.join(u' ')};
    QStringList lines;
    QStringList differing;
    for (int row = 0; row < answer.size(); ++row) {
        if (shown.at(row) == answer.at(row))
            continue;
        differing << QString::number(row + 1);
        lines << QStringLiteral("%1строка %2: на рисунке %3, а программа ждёт %4")
                     .arg(Indent)
                     .arg(row + 1)
                     .arg(shown.at(row), answer.at(row));
    }
    if (differing.isEmpty())
        return {};
    lines.prepend(QStringLiteral("рисунок показывает не те клетки, которые программа проверяет: "
                                 "ученик, который верно зашифрует рисунок, получит «Неверно! "
                                 "Попробуй еще». Не совпадают строки %1:")
                      .arg(differing.join(QStringLiteral(", "))));
    return lines;
}

// The levels the marked points of a sound chart must lie on.
QStringList compareLevels(const QImage &chart, const QString &answer)
{
    const SoundChartReading reading = readSoundChart(chart, clInfoBkDefault, SoundChartBox);
    if (!reading.isRead())
        return {QStringLiteral("программа не смогла прочитать выделенные точки этого графика, и "
                               "незрячий ученик их не услышит. Точки должны лежать, слева "
                               "направо, на уровнях %1.")
                    .arg(answer)};
    const QString levels = reading.levels.join(u',');
    if (levels == answer)
        return {};
    return {QStringLiteral("выделенные точки лежат не на тех уровнях, которые программа "
                           "проверяет: ученик, который верно прочитает график, получит "
                           "«Неверно! Попробуй еще»."),
            QStringLiteral("%1на рисунке: %2").arg(Indent, levels),
            QStringLiteral("%1программа ждёт: %2").arg(Indent, answer)};
}

QList<TaskFile> taskFiles()
{
    const auto rowsOfTask = [](int task) {
        return [task](const QImage &picture) {
            return compareRows(picture, GraphicsTasks.at(task - 1).answerRows);
        };
    };
    const auto levelsOfTask = [](int task) {
        return
            [task](const QImage &chart) { return compareLevels(chart, SoundAnswers.at(task - 1)); };
    };
    return {
        {QStringLiteral("1.txt"), QStringLiteral("коды рисунка, графика, задание 1")},
        {QStringLiteral("2.txt"), QStringLiteral("коды рисунка, графика, задание 2")},
        {QStringLiteral("13.png"), QStringLiteral("рисунок, графика, задание 3"), rowsOfTask(3)},
        {QStringLiteral("14.png"), QStringLiteral("рисунок, графика, задание 4"), rowsOfTask(4)},
        {QStringLiteral("15.png"), QStringLiteral("волна, звук, задание 1")},
        {QStringLiteral("16.png"), QStringLiteral("волна после дискретизации, звук, задание 1"),
         levelsOfTask(1)},
        {QStringLiteral("17.png"), QStringLiteral("волна, звук, задание 2")},
        {QStringLiteral("18.png"), QStringLiteral("волна после дискретизации, звук, задание 2"),
         levelsOfTask(2)},
        {QStringLiteral("22.png"), QStringLiteral("перевод в Калькуляторе, числа, задания 3 и 4")},
    };
}

// The findings on one file: empty when the trainer reads it and it shows what is checked.
QStringList findingsOn(const TaskFile &taskFile)
{
    try {
        if (taskFile.name.endsWith(QStringLiteral(".txt"))) {
            QFile file(taskFile.name);
            readCodeRows(file);
            return {};
        }
        const QImage picture = readPngFile(taskFile.name);
        return taskFile.checkContent ? taskFile.checkContent(picture) : QStringList();
    } catch (const Failure &failure) {
        return {QStringLiteral("программа покажет ошибку:"), Indent + failure.message()};
    }
}

} // namespace

TaskFilesReport checkTaskFiles()
{
    TaskFilesReport report;
    for (const TaskFile &taskFile : taskFiles()) {
        const QString heading = QStringLiteral("%1 (%2): ").arg(taskFile.name, taskFile.role);
        const QStringList findings = findingsOn(taskFile);
        if (findings.isEmpty()) {
            report.lines << heading + Fine;
            continue;
        }
        ++report.problems;
        report.lines << heading + findings.first();
        report.lines << findings.mid(1);
    }
    report.lines << QString();
    report.lines << (report.problems == 0
                         ? QStringLiteral("Итог: всё в порядке.")
                         : QStringLiteral("Итог: найдено проблем: %1.").arg(report.problems));
    return report;
}
