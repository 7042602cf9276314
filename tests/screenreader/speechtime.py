# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
"""How long Orca's speech in a run takes, estimated from its debug log: each utterance it
handed to the speech server, the echo of the keys included, is spoken again by espeak-ng's
Russian voice at the rate Orca asks for by default, and the lengths of the sounds are summed,
per exercise and in all.

    speechtime.py ORCA_DEBUG_LOG

Orca's default rate is 50 of its 100, which it passes to speech-dispatcher as 2 of -100..100;
speech-dispatcher's espeak-ng module turns that into words per minute from its settings,
EspeakNormalRate (170) at 0 and EspeakMaxRate (449) at 100: 175 words a minute."""

import re
import subprocess
import sys
import wave
from io import BytesIO

from orcaspeech import SILENCED, OrcaSpeech

WORDS_PER_MINUTE = 175
WAV_HEADER = 44
# An exercise window opening is read with its title (Orca 43) or with its name and
# description, the kind of coding (Orca 48); its topic button speaks as the focus is back on the
# main window.
EXERCISE_TITLE = re.compile(r"Двоичное кодирование (?:(текстовой|числовой|графической|звуковой) "
                            r"информации|диалог Кодирование (текста|чисел|графики|звука))")
EXERCISES = {"текстовой": "text", "числовой": "numbers", "графической": "graphics",
             "звуковой": "sound", "текста": "text", "чисел": "numbers", "графики": "graphics",
             "звука": "sound"}
MAIN_WINDOW = re.compile(r"^Кодирование (?:текста|чисел|графики|звука) (?:нажимаемая )?кнопка")


def seconds_spoken(text):
    """The length of the sound espeak-ng makes of the text at that rate."""
    sound = subprocess.run(["espeak-ng", "-v", "ru", "-s", str(WORDS_PER_MINUTE), "--stdout",
                            text], capture_output=True, check=True).stdout
    # Written to a pipe, the WAV header cannot give the data's length: what follows the
    # 44-byte header is the data.
    with wave.open(BytesIO(sound)) as audio:
        byte_rate = audio.getframerate() * audio.getsampwidth() * audio.getnchannels()
    return (len(sound) - WAV_HEADER) / byte_rate


def per_part(utterances):
    """Seconds of speech in each part of the run: the main window and each exercise."""
    parts = {}
    part = "main window"
    for utterance in utterances:
        if utterance.kind == SILENCED or not utterance.text.strip():
            continue
        title = EXERCISE_TITLE.search(utterance.text)
        if title:
            part = EXERCISES[title.group(1) or title.group(2)]
        elif MAIN_WINDOW.search(utterance.text):
            part = "main window"
        parts[part] = parts.get(part, 0.0) + seconds_spoken(utterance.text)
    return parts


def main(log):
    speech = OrcaSpeech(log)
    parts = per_part(speech.since(0))
    for part, seconds in parts.items():
        print("%-12s %6.0f s" % (part, seconds))
    total = sum(parts.values())
    print("%-12s %6.0f s (%.1f min)" % ("all", total, total / 60))


if __name__ == "__main__":
    main(*sys.argv[1:])
