# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2027 Команда Битовичка <bitovichok@example.org>
"""Reads what tests/ci-times.sh kept of a timed run of .ci/run and prints, as Markdown tables,
the wall and CPU minutes of each stage, of each build and of each test run inside it, and the
slowest tests.

    python3 tests/citimes.py FOLDER

FOLDER holds run.log (each output line after the time it was printed, in seconds since 1970)
and cpu.log (every second: the time, then the CPU time of the run's cores in hundredths of a
second: user, nice, system, I/O wait, interrupts). The run's processes are alone on its cores,
so the CPU time of the cores during a step is that step's, with what ran beside it. What runs
at the lowest priority (the two Qts' builds, beside the stages) counts as nice time,
and is shown apart."""

import bisect
import re
import sys
from dataclasses import dataclass
from pathlib import Path

STAGE = re.compile(r"^== (?!the failed checks)(.*)$")
NINJA_STEP = re.compile(r"^\[(\d+)/(\d+)\] ")
BUILD_FOLDER = re.compile(r"^-- Build files have been written to: (.*)$")
SECOND_BUILD = re.compile(r"^reproducible: built the packages in (\S+) in (\d+) s$")
TEST_PROJECT = re.compile(r"^Test project (.*)$")
TEST_DONE = re.compile(r"^\s*\d+/\d+ Test +#\d+: (\S+) \.+.*?([\d.]+) sec$")
TESTS_DONE = re.compile(r"^Total Test time \(real\) = +([\d.]+) sec$")
CI_DONE = re.compile(r"^\.ci/run in the chroot: (\d+) s$")
CI_START = "I: Base system installed successfully."
# An install starts with apt-get's first line and goes on until a stage, CMake, Ninja, CTest or
# a package check speaks.
APT_START = re.compile(r"^(Hit|Get|Ign):\d+ |^Reading package lists")
NOT_APT = re.compile(r"^(== |-- |\[\d+/\d+\] |Test project |reproducible: |I: )")


class Cores:
    """The CPU time of the run's cores, read at any moment between two samples."""

    def __init__(self, path):
        self.times, self.busy, self.nice = [], [], []
        for line in path.read_text().splitlines():
            fields = line.split()
            if len(fields) < 6:
                continue
            time, user, nice, system, _, interrupts = map(float, fields[:6])
            self.times.append(time)
            self.busy.append((user + nice + system + interrupts) / 100)
            self.nice.append(nice / 100)
        if not self.times:
            sys.exit("citimes: %s holds no CPU samples" % path)

    def _at(self, series, time):
        i = bisect.bisect_left(self.times, time)
        if i == 0:
            return series[0]
        if i == len(self.times):
            return series[-1]
        t0, t1 = self.times[i - 1], self.times[i]
        return series[i - 1] + (series[i] - series[i - 1]) * (time - t0) / (t1 - t0)

    def between(self, start, end):
        """The CPU seconds of all, and of the niced, between the two times."""
        return (self._at(self.busy, end) - self._at(self.busy, start),
                self._at(self.nice, end) - self._at(self.nice, start))

    def niced_span(self):
        """The first and last second in which niced work ran."""
        busy = [self.times[i] for i in range(1, len(self.times))
                if self.nice[i] - self.nice[i - 1] > 0.2]
        return (busy[0], busy[-1]) if busy else (None, None)


def read_run(path):
    lines = []
    for line in path.read_text(errors="replace").splitlines():
        time, _, text = line.partition(" ")
        try:
            lines.append((float(time), text))
        except ValueError:
            continue
    return lines


def minutes(seconds):
    return "%.1f" % (seconds / 60)


@dataclass
class Span:
    """A stretch of the run inside a stage: an install, a build or a test run."""
    stage: str
    name: str
    begin: float
    end: float
    steps: int = 0  # a build's Ninja steps, or the tests of a test run
    last_step: int = 0
    ctest_total: float = None  # a test run's wall time as CTest reports it


def analyse(lines):
    start = next((t for t, text in lines if text.strip() == CI_START), lines[0][0])
    end = next((t for t, text in lines if CI_DONE.match(text)), lines[-1][0])
    stages, builds, test_runs, tests = [], [], [], []
    stage = ["set-up", start]
    folder, build, test_run, install = None, None, None, None
    for time, text in lines:
        if time < start or time > end:
            continue
        if install and not NOT_APT.match(text):
            install.end = time
            continue
        install = None
        if APT_START.match(text):
            install = Span(stage[0], "packages (apt-get)", time, time)
            builds.append(install)
        elif match := STAGE.match(text):
            stages.append((stage[0], stage[1], time))
            stage = [match.group(1), time]
        elif match := BUILD_FOLDER.match(text):
            folder = match.group(1)
        elif match := NINJA_STEP.match(text):
            step, total = int(match.group(1)), int(match.group(2))
            if build and build.steps == total and step >= build.last_step:
                build.end, build.last_step = time, step
            else:
                build = Span(stage[0], folder or "?", time, time, total, step)
                builds.append(build)
        elif match := SECOND_BUILD.match(text):
            seconds = int(match.group(2))
            builds.append(Span(stage[0], match.group(1) + " (packages)", time - seconds, time))
        elif match := TEST_PROJECT.match(text):
            test_run = Span(stage[0], match.group(1), time, time)
            test_runs.append(test_run)
        elif not test_run:
            continue
        elif match := TEST_DONE.match(text):
            tests.append((float(match.group(2)), match.group(1), test_run.name))
            test_run.steps += 1
        elif match := TESTS_DONE.match(text):
            # A run whose report was kept and shown later (beside a build) has its lines all
            # at one time: CTest's own total is its wall time.
            test_run.end = time
            test_run.ctest_total = float(match.group(1))
            test_run = None
        elif test_run.steps:
            test_run.end = max(test_run.end, time)
    stages.append((stage[0], stage[1], end))
    return start, end, stages, builds, test_runs, tests


def row(*cells):
    print("| " + " | ".join(str(cell) for cell in cells) + " |")


def main():
    folder = Path(sys.argv[1])
    cores = Cores(folder / "cpu.log")
    start, end, stages, builds, test_runs, tests = analyse(read_run(folder / "run.log"))
    total, niced = cores.between(start, end)

    print("## .ci/run: %s wall minutes, %s CPU minutes (%s of them niced)\n"
          % (minutes(end - start), minutes(total), minutes(niced)))
    row("stage", "wall min", "CPU min", "of it niced")
    row("---", "---:", "---:", "---:")
    for name, begin, finish in stages:
        cpu, nice = cores.between(begin, finish)
        row(name, minutes(finish - begin), minutes(cpu), minutes(nice))
    first, last = cores.niced_span()
    if first:
        cpu, nice = cores.between(first, last)
        row("(niced, beside the stages: the two Qts)", minutes(last - first), "", minutes(nice))

    print("\n### Package installs and builds\n")
    row("stage", "build", "steps", "wall min", "CPU min", "of it niced")
    row("---", "---", "---:", "---:", "---:", "---:")
    for build in builds:
        cpu, nice = cores.between(build.begin, build.end)
        row(build.stage, build.name, build.steps or "", minutes(build.end - build.begin),
            minutes(cpu), minutes(nice))

    print("\n### Test runs\n")
    row("stage", "tests of", "tests", "wall min", "CPU min", "of it niced")
    row("---", "---", "---:", "---:", "---:", "---:")
    for run in test_runs:
        printed = run.end - run.begin
        wall = printed if run.ctest_total is None else run.ctest_total
        if wall > printed + 1:
            row(run.stage, run.name + " (beside the build after it)", run.steps, minutes(wall),
                "", "")
        else:
            cpu, nice = cores.between(run.begin, run.end)
            row(run.stage, run.name, run.steps, minutes(wall), minutes(cpu), minutes(nice))

    print("\n### The slowest tests (wall seconds)\n")
    row("test", "tests of", "seconds")
    row("---", "---", "---:")
    for seconds, name, run in sorted(tests, reverse=True)[:12]:
        row(name, run, "%.1f" % seconds)


if __name__ == "__main__":
    main()
