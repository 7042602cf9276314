// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
// Measures the trainer against a bare Qt program in the same run: start-up to the first frame,
// peak memory, opening each secondary window, and decoding each built-in picture; and reading
// the largest picture a data file may hold for screen readers against reading the committed one.
// Usage: bitovichok-bench [runs]

#include "application.h"
#include "builtinpicture.h"
#include "firstframe.h"
#include "form.h"
#include "forms.h"
#include "picturereading.h"
#include "statistics.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QTextStream>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace
{

QTextStream out(stdout);

struct ProcessRun {
    double startupMs = 0;
    double peakMiB = 0;
};

// Starts the program, reads the time of its first frame from its output and waits for it.
ProcessRun runToFirstFrame(const QString &program)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        qFatal("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    const QByteArray path = program.toLocal8Bit();
    char *arguments[] = {const_cast<char *>(path.constData()), nullptr};

    pid_t child = 0;
    const long long started = monotonicNanoseconds();
    if (posix_spawn(&child, path.constData(), &actions, nullptr, arguments, environ) != 0)
        qFatal("cannot start %s", path.constData());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);

    QByteArray output;
    char buffer[256];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, got);
    close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const long long firstFrame = output.trimmed().toLongLong();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || firstFrame == 0)
        qFatal("%s did not report its first frame", path.constData());
    return {(firstFrame - started) / 1e6, usage.ru_maxrss / 1024.0};
}

void measureStartup(const QString &folder, int runs)
{
    const QString baseline = folder + QStringLiteral("/bench-baseline");
    const QString trainer = folder + QStringLiteral("/bench-trainer-start");
    Samples baselineStart, trainerStart, ratios, baselineMemory, trainerMemory;
    runToFirstFrame(baseline); // warm the file cache for both
    runToFirstFrame(trainer);
    for (int run = 0; run < runs; ++run) {
        // Alternate the order, so that neither program always runs on a warmer machine.
        ProcessRun first, second;
        if (run % 2 == 0) {
            first = runToFirstFrame(baseline);
            second = runToFirstFrame(trainer);
        } else {
            second = runToFirstFrame(trainer);
            first = runToFirstFrame(baseline);
        }
        baselineStart << first.startupMs;
        trainerStart << second.startupMs;
        ratios << second.startupMs / first.startupMs;
        baselineMemory << first.peakMiB;
        trainerMemory << second.peakMiB;
    }
    out << "Start-up, process start to first frame (" << runs << " paired runs), ms\n";
    out << "  baseline " << describe(baselineStart) << '\n';
    out << "  trainer  " << describe(trainerStart) << '\n';
    out << "  ratio trainer / baseline, median of paired runs: " << formatted(median(ratios), 3)
        << " (target at most 1.15)\n";
    out << "Peak resident memory, MiB\n";
    out << "  baseline " << describe(baselineMemory) << '\n';
    out << "  trainer  " << describe(trainerMemory) << '\n';
    out << "  difference of medians: "
        << formatted(median(trainerMemory) - median(baselineMemory), 2)
        << " MiB (target at most 15)\n";
}

// Opens the window as ShowModal does and waits until its first frame has been painted.
double openToFirstFrame(TForm *form)
{
    struct PaintWatch : QObject {
        bool painted = false;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                painted = true;
            return false;
        }
    } watch;
    form->installEventFilter(&watch);
    const long long started = monotonicNanoseconds();
    form->open();
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const long long painted = monotonicNanoseconds();
    form->removeEventFilter(&watch);
    form->close();
    QCoreApplication::processEvents();
    return (painted - started) / 1e6;
}

void measureOpenings(int runs)
{
    TApplication application;
    CreateForms(application);
    application.MainForm()->show();
    QCoreApplication::processEvents();
    // As the program has them once its main window has shown its first frame.
    application.makeControlsOfEveryWindow();
    out << "Opening a window, call to first frame (" << runs << " runs), ms (target under 16)\n";
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *form = qobject_cast<TForm *>(window);
        if (!form)
            continue;
        Samples openings;
        for (int run = 0; run < runs; ++run)
            openings << openToFirstFrame(form);
        out << "  " << QString::fromLatin1(form->metaObject()->className()).leftJustified(6) << ' '
            << describe(openings) << '\n';
    }
}

void measureDecoding(int runs)
{
    out << "Decoding a built-in picture (" << runs << " runs), ms\n";
    QDirIterator pictures(QStringLiteral(":/pictures"), QDir::Files, QDirIterator::Subdirectories);
    while (pictures.hasNext()) {
        const QString path = pictures.next();
        Samples decoding;
        for (int run = 0; run < runs; ++run) {
            const long long started = monotonicNanoseconds();
            const QImage picture = decodeBuiltinPicture(path);
            decoding << (monotonicNanoseconds() - started) / 1e6;
            if (picture.isNull())
                qFatal("cannot decode %s", qPrintable(path));
        }
        out << "  " << path.mid(QStringLiteral(":/pictures/").size()).leftJustified(28) << ' '
            << describe(decoding) << '\n';
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication qtApplication(argc, argv);
    const int runs = argc > 1 ? QByteArray(argv[1]).toInt() : 30;
    if (runs < 1) {
        QTextStream(stderr) << "usage: bitovichok-bench [runs]\n";
        return 2;
    }
    out << "Platform: " << QGuiApplication::platformName()
        << (QGuiApplication::platformName() == u"xcb" ? " (a real X server)"
                                                      : " (no X server: offscreen)")
        << '\n';
    // The windows read their data files from the working directory, as in the lab.
    QDir::setCurrent(QStringLiteral(PROJECT_DATA_DIR));
    measureStartup(QCoreApplication::applicationDirPath(), runs);
    measureOpenings(runs);
    measureDecoding(runs);
    measurePictureReading(out, runs);
    return 0;
}
