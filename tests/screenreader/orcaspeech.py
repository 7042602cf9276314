# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
"""What Orca says, read from its debug log as it grows. Orca writes each utterance it hands
to the speech server on a line of its own, "HH:MM:SS.micro - SPEECH OUTPUT: 'text'" followed
by the voice; an utterance with line breaks continues on the next lines. Three kinds are told
apart: speech about the program, the echo of a key the user pressed (it comes right after a
line that says so), and Orca silencing what it is saying when the program makes it do so
(a window losing the focus, for one) rather than a key press."""

import re
import time
from dataclasses import dataclass

SPEECH = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - SPEECH OUTPUT: '")
# The end of an utterance: the closing quote, then the voice (a dictionary, a list of them, or
# " voice=NAME" before it; the key echo puts a space before the dictionary), or nothing at all.
END = re.compile(r"'(?: voice=\w+)? ?(?:\[?\{.*\}\]?)?$")
STAMP = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - ")
KEY_EVENT_START = "vvvvv PROCESS ATSPI_KEY_PRESSED_EVENT"
KEY_EVENT_END = "^^^^^ PROCESS ATSPI_KEY_PRESSED_EVENT"
# Orca 43 writes "PROCESS OBJECT EVENT name", Orca 48 "START PRIORITY-n OBJECT EVENT NAME".
OBJECT_EVENT = re.compile(r"^vvvvv (?:PROCESS|START PRIORITY-\d+) OBJECT EVENT (\S+) ")
INTERRUPT = "DEFAULT: Interrupting presentation"
KEY_ECHO = "DEFAULT: Presenting keyboard event"

SPOKEN, ECHO, SILENCED = "spoken", "echo", "silenced"


@dataclass
class Utterance:
    seconds: float  # seconds since midnight, from Orca's own time stamp
    text: str  # for SILENCED, the program's event that made Orca stop speaking
    kind: str


def seconds_of(match):
    hours, minutes, seconds = match.groups()
    return int(hours) * 3600 + int(minutes) * 60 + float(seconds)


class OrcaSpeech:
    def __init__(self, log_path):
        self.log_path = log_path
        self.offset = 0
        self.partial = ""
        self.pending = None  # an utterance whose closing quote has not come yet
        self.utterances = []
        self.echo_next = False
        self.in_key_event = False
        self.object_event = ""

    def poll(self):
        try:
            with open(self.log_path, "rb") as log:
                log.seek(self.offset)
                data = log.read()
        except FileNotFoundError:
            return
        self.offset += len(data)
        text = self.partial + data.decode("utf-8", errors="replace")
        lines = text.split("\n")
        self.partial = lines.pop()
        for line in lines:
            self._read_line(line)

    def _read_line(self, line):
        if self.pending is not None:
            self.pending[1].append(line)
            if END.search(line):
                self._finish()
            return
        if line.startswith(KEY_EVENT_START):
            self.in_key_event = True
        elif line.startswith(KEY_EVENT_END):
            self.in_key_event = False
        event = OBJECT_EVENT.match(line)
        if event:
            self.object_event = event.group(1)
        if KEY_ECHO in line:
            self.echo_next = True
        if INTERRUPT in line and not self.in_key_event:
            self.utterances.append(Utterance(seconds_of(STAMP.match(line)), self.object_event,
                                             SILENCED))
        start = SPEECH.match(line)
        if not start:
            return
        self.pending = (seconds_of(start), [line[start.end():]])
        if END.search(line):
            self._finish()

    def _finish(self):
        stamp, lines = self.pending
        self.pending = None
        joined = "\n".join(lines)
        text = joined[:END.search(joined).start()] if END.search(joined) else joined
        self.utterances.append(Utterance(stamp, text, ECHO if self.echo_next else SPOKEN))
        self.echo_next = False

    def mark(self):
        self.poll()
        return len(self.utterances)

    def since(self, mark):
        self.poll()
        return self.utterances[mark:]

    def wait(self, mark, done, timeout, quiet=1.0):
        """Waits until done(utterances since mark) holds and Orca has then said nothing
        more for `quiet` seconds, or until the timeout; returns the utterances."""
        deadline = time.monotonic() + timeout
        last_count = -1
        last_change = time.monotonic()
        while True:
            heard = self.since(mark)
            now = time.monotonic()
            if len(heard) != last_count:
                last_count = len(heard)
                last_change = now
            if done(heard) and now - last_change >= quiet:
                return heard
            if now > deadline:
                return heard
            time.sleep(0.05)
