#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2027 Команда Битовичка <bitovichok@example.org>
"""A task file missing on the server, as the pupil meets it in the browser.

    missing-task-file.py PAGE_FOLDER

On a copy of the folder without 1.txt: opening the graphics exercise brings the error box over
the main window instead of the exercise; OK goes back to the main window; once the teacher has
put the file back on the server, the exercise opens with it; with the file gone again,
«Отмена» ends the program and the page says so.
"""

import os
import shutil
import sys
import tempfile

from trainerpage import MAIN_WINDOW_SIZE, TrainerPage

# Button3, «Кодирование графики», in the main window's area.
GRAPHICS_BUTTON = (440 + 89, 216 + 12)
# The error box's buttons, from its bottom right corner, as Qt lays them out in the browser.
OK_BUTTON = (137, 25)
CANCEL_BUTTON = (51, 25)


def others(windows):
    return [w for w in windows if (w['width'], w['height']) != MAIN_WINDOW_SIZE]


def open_error_box(page):
    page.click_main_window_area(*GRAPHICS_BUTTON)
    error_box = page.wait_for_windows(others)[0]
    print('error box:', error_box)
    # A box, not the exercise window, which is about as large as the main window.
    assert error_box['height'] < 200, error_box
    return error_box


def click_in_box(page, box, button):
    page.click(box['x'] + box['width'] - button[0], box['y'] + box['height'] - button[1])


def main():
    folder = tempfile.mkdtemp(prefix='bitovichok-page-')
    served = os.path.join(folder, 'page')
    shutil.copytree(sys.argv[1], served)
    kept = os.path.join(folder, '1.txt')
    shutil.move(os.path.join(served, '1.txt'), kept)
    try:
        page = TrainerPage(served)
        try:
            click_in_box(page, open_error_box(page), OK_BUTTON)
            page.wait_for_windows(lambda windows: windows and not others(windows))
            assert page.message() == '', page.message()

            shutil.copy(kept, served)
            page.click_main_window_area(*GRAPHICS_BUTTON)
            exercise = page.wait_for_windows(others)[0]
            print('graphics exercise:', exercise)
            assert exercise['height'] > 400, exercise
        finally:
            page.close()

        os.remove(os.path.join(served, '1.txt'))
        page = TrainerPage(served)
        try:
            click_in_box(page, open_error_box(page), CANCEL_BUTTON)
            message = page.wait_for_message()
            assert message == 'Битовичок закончил работу.', message
            assert page.windows() == [], page.windows()
        finally:
            page.close()
    finally:
        shutil.rmtree(folder)
    print('PASS: a missing task file gets the error box; OK goes on, «Отмена» ends the program')


if __name__ == '__main__':
    main()
