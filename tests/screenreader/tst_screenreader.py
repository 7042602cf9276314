# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
"""The trainer with the real screen reader: Orca on a desktop of its own, the trainer driven
by keys alone, Orca's speech checked step by step against the table in steps.py and printed.

    tst_screenreader.py TRAINER DATA_FOLDER [--all-tasks]

With --all-tasks the pupil solves all fourteen tasks, with the data folder's own code rows;
Orca's debug log, kept with BITOVICHOK_ORCA_LOG, then tells how long its speech takes
(speechtime.py).

Exits 0 when every step passes, 1 when one fails, and 77 (a skip for CTest) when a program
it needs is not installed, unless BITOVICHOK_REQUIRE_SCREEN_READER is set."""

import os
import re
import shutil
import signal
import sys
import time

import pidnamespace
from desktop import Desktop, DesktopError, missing_packages
from orcaspeech import ECHO, SILENCED, SPOKEN, OrcaSpeech
from steps import TASK1_ROWS, TASK2_ROWS, all_tasks_steps, pupil_steps

SKIP = 77
# A binary code read out as a number: several 0 and 1 digits in a row, no other digit beside.
BINARY_RUN = re.compile(r"(?<!\d)[01]{2,}(?!\d)")
# What Orca calls a notification, before its text.
NOTIFICATION_ROLE = "уведомление"
# How long Orca must keep quiet after what it had to say before a step is over.
QUIET = 1.0
# All of it, beyond which the run is cut short and everything stopped: the pupil's way through
# the window, and the fourteen tasks.
RUN_LIMIT = 420
ALL_TASKS_RUN_LIMIT = 1500
# How long a key with modifiers is held, as a pupil holds it. Orca judges what a key did by the
# modifiers of the last key event it has seen: Ctrl let go too soon, Ctrl+Home counts as Home.
CHORD_HOLD = "0.3"


class Run:
    def __init__(self, desktop, speech):
        self.desktop = desktop
        self.speech = speech
        self.failures = 0

    def press(self, keys, key_delay):
        for kind, value in keys:
            if kind == "type":
                self.desktop.xdotool("type", "--delay", "60", value)
                continue
            plain = []
            for name in value.split() + [None]:
                if name and "+" not in name:
                    plain.append(name)
                    continue
                if plain:
                    self.desktop.xdotool("key", "--delay", str(key_delay), *plain)
                    plain = []
                if name:
                    *modifiers, key = name.split("+")
                    self.desktop.xdotool("keydown", *modifiers, "key", key, "sleep", CHORD_HOLD,
                                         "keyup", *reversed(modifiers))

    def run_step(self, number, step):
        for attempt in range(step.tries):
            mark = self.speech.mark()
            self.press(step.keys, step.key_delay)
            # A pupil tabbing on waits only until Orca has named the control reached.
            heard = self.speech.wait(
                mark, lambda heard: self.heard_all(step, heard) or (step.tries > 1 and any(
                    utterance.kind == SPOKEN for utterance in heard)), step.timeout, QUIET)
            if self.heard_all(step, heard):
                break
        problems = self.problems(step, heard)
        self.report(number, step, heard, problems, attempt + 1)
        if problems:
            self.failures += 1

    @staticmethod
    def said(heard):
        return "\n".join(utterance.text for utterance in heard if utterance.kind != SILENCED)

    @staticmethod
    def echoed(heard):
        """The letters and digits Orca echoed as their keys were pressed (Orca 48 echoes a
        punctuation mark as the mark itself, Orca 43 by its name)."""
        return "".join(utterance.text.strip() for utterance in heard
                       if utterance.kind == ECHO and len(utterance.text.strip()) == 1
                       and utterance.text.strip().isalnum())

    @staticmethod
    def letters(text):
        return "".join(character for character in text if character.isalnum())

    def heard_all(self, step, heard):
        text = self.said(heard)
        return (all(re.search(pattern, text, re.S) for pattern in step.says)
                and self.echoed(heard) == self.letters(step.echoes))

    def problems(self, step, heard):
        text = self.said(heard)
        problems = ["not said: %s" % pattern for pattern in step.says
                    if not re.search(pattern, text, re.S)]
        problems += ["said: %s" % pattern for pattern in step.never
                     if re.search(pattern, text, re.S)]
        problems += ["said %d times: %s" % (len(re.findall(pattern, text, re.S)), pattern)
                     for pattern in step.once if len(re.findall(pattern, text, re.S)) > 1]
        if self.echoed(heard) != self.letters(step.echoes):
            problems.append("echoed «%s», not «%s»" % (self.echoed(heard),
                                                      self.letters(step.echoes)))
        spoken = [utterance for utterance in heard if utterance.kind == SPOKEN]
        if step.first and not re.search(step.first, self.first_said(spoken)):
            problems.append("the first thing said is not %s" % step.first)
        problems += self.cut_off(step, heard)
        for utterance in spoken:
            for run in BINARY_RUN.findall(utterance.text):
                problems.append("a binary code read as a number: %s" % run)
        return problems

    @staticmethod
    def first_said(spoken):
        """The first thing said; a notification's role, which Orca 48 speaks apart from the
        text after it (Orca 43 in one utterance), together with that text."""
        if not spoken:
            return ""
        if len(spoken) > 1 and spoken[0].text.strip() == NOTIFICATION_ROLE:
            return NOTIFICATION_ROLE + " " + spoken[1].text
        return spoken[0].text

    @staticmethod
    def cut_off(step, heard):
        """What Orca had to say at this step and silenced again, for the program's sake."""
        patterns = step.says + ([step.first] if step.first else [])
        problems = []
        for index, utterance in enumerate(heard):
            if utterance.kind != SPOKEN or not any(re.search(p, utterance.text) for p in patterns):
                continue
            for later in heard[index + 1:]:
                # A key press silences Orca by itself: what comes after it is not the
                # program's doing.
                if later.kind == ECHO:
                    break
                if later.kind == SILENCED:
                    problems.append("«%s» silenced at once by %s" % (utterance.text, later.text))
                    break
        return problems

    @staticmethod
    def report(number, step, heard, problems, presses):
        verdict = "FAIL" if problems else "PASS"
        keys = " ".join(value if kind == "key" else "«%s»" % value.replace("\n", "⏎")
                        for kind, value in step.keys)
        if presses > 1:
            keys += " (×%d)" % presses
        print("[%s] %2d. %s  keys: %s" % (verdict, number, step.name, keys or "none"))
        start = heard[0].seconds if heard else 0
        for utterance in heard:
            said = "«%s»" % utterance.text.replace("\n", "⏎")
            if utterance.kind == ECHO:
                said += " (key echo)"
            elif utterance.kind == SILENCED:
                said = "(silenced by %s)" % utterance.text
            print("        %5.2f s  %s" % (utterance.seconds - start, said))
        for problem in problems:
            print("        ✗ " + problem)
        sys.stdout.flush()


def skip(reason):
    print("SKIP: the screen-reader test " + reason)
    # tests/run.sh, which CI runs, has all it needs: there a missing part is a failure.
    return 1 if os.environ.get("BITOVICHOK_REQUIRE_SCREEN_READER") else SKIP


def main(trainer, data, mode=None):
    all_tasks = mode == "--all-tasks"
    desktop = Desktop()
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("stopped by SIGTERM"))
    run_limit = ALL_TASKS_RUN_LIMIT if all_tasks else RUN_LIMIT
    signal.signal(signal.SIGALRM, lambda *_: sys.exit("the run took over %d s" % run_limit))
    signal.alarm(run_limit)
    try:
        desktop.start()
        speech = OrcaSpeech(desktop.orca_log)
        if not speech.wait(0, lambda heard: len(heard) > 0, 60, QUIET):
            desktop.check_running()
            raise DesktopError("Orca said nothing within a minute of its start")
        work = desktop.folder / "data"
        shutil.copytree(data, work)
        if all_tasks:
            steps = all_tasks_steps(*((work / name).read_text().split()
                                      for name in ("1.txt", "2.txt")))
        else:
            for name, rows in (("1.txt", TASK1_ROWS), ("2.txt", TASK2_ROWS)):
                (work / name).write_text("\n".join(rows) + "\n")
            steps = pupil_steps()
        # Started in the data's copy: a trainer named relative to the caller's folder.
        desktop.start_program("bitovichok", [os.path.abspath(trainer)], cwd=work, extra_env={
            "QT_QPA_PLATFORM": "xcb",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
        })
        run = Run(desktop, speech)
        began = time.monotonic()
        for number, step in enumerate(steps, 1):
            desktop.check_running()
            run.run_step(number, step)
        print("%d of %d steps passed in %.0f s" % (len(steps) - run.failures, len(steps),
                                                   time.monotonic() - began))
        return 1 if run.failures else 0
    except DesktopError as error:
        print("ERROR: %s" % error)
        return 1
    finally:
        signal.alarm(0)
        desktop.stop()


def main_alone():
    """main, in a PID namespace of its own, where another Orca cannot stop this run's."""
    if pidnamespace.alone():
        return main(*sys.argv[1:])
    missing = missing_packages()
    if missing:
        return skip("needs these Debian packages: apt-get install --no-install-recommends "
                    + " ".join(missing))
    reason = pidnamespace.why_not_available()
    if reason:
        return skip("runs Orca in a PID namespace of its own, which cannot be made here: "
                    + reason)
    return pidnamespace.run_alone()


if __name__ == "__main__":
    sys.exit(main_alone())
