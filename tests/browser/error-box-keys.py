#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2027 Команда Битовичка <bitovichok@example.org>
"""The error box of a missing task file answered by keys in the browser, as on a PC.

    error-box-keys.py PAGE_FOLDER

On a copy of the folder without 1.txt, opening the graphics exercise brings the error box,
titled with the program's name. OK has the focus: Enter and Space press it, and the main window
stays alone a while after; Escape, or Tab to «Отмена» and Enter, end the program and the page says
so. The keys come as a keyboard sends them: key down with its text, key up.
"""

import os
import shutil
import sys
import tempfile
import time

from exercisewindows import GRAPHICS
from trainerpage import TrainerPage, other_windows

# The keys pressed in the box, and whether the program goes on (OK) or ends («Отмена»).
CASES = [
    (['Enter'], 'ok'),
    (['Space'], 'ok'),
    (['Escape'], 'cancel'),
    (['Tab', 'Enter'], 'cancel'),
]

# How long the main window must stay alone after OK: a key that reached it too would have
# pressed its focused button and opened the exercise, and with it the error box, again.
SETTLING = 2


def check(served, keys, answer):
    page = TrainerPage(served)
    try:
        page.click_main_window_area(*GRAPHICS.main_button)
        error_box = page.wait_for_windows(other_windows)[0]
        assert error_box['height'] < 200, error_box
        assert error_box['title'] == 'bitovichok', error_box
        for name in keys:
            page.press(name)
        if answer == 'ok':
            page.wait_for_windows(lambda windows: windows and not other_windows(windows))
            time.sleep(SETTLING)
            assert not other_windows(page.windows()), page.windows()
            assert page.message() == '', page.message()
        else:
            message = page.wait_for_message()
            assert message == 'Битовичок закончил работу.', message
            assert page.windows() == [], page.windows()
    finally:
        page.close()
    print(f'ok: {" then ".join(keys)} in the error box answers it as {answer}')


def main():
    folder = tempfile.mkdtemp(prefix='bitovichok-page-')
    served = os.path.join(folder, 'page')
    shutil.copytree(sys.argv[1], served)
    os.remove(os.path.join(served, '1.txt'))
    try:
        for keys, answer in CASES:
            check(served, keys, answer)
    finally:
        shutil.rmtree(folder)
    print('PASS: the error box takes Enter, Space, Escape and Tab as on a PC')


if __name__ == '__main__':
    main()
