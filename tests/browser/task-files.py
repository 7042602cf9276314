#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2027 Команда Битовичка <bitovichok@example.org>
"""Task files on the server that a teacher removed, damaged or replaced, as the pupil meets them.

    task-files.py PAGE_FOLDER

On a copy of the folder, for each case of the table: opening the exercise that reads the file
brings the error box over the main window instead of the exercise; OK goes back to the main
window; once the teacher has put the file back on the server, the exercise opens with it; with
the file broken again, the box names the file and what is wrong, and «Отмена» ends the program
and the page says so. A teacher's new 1.txt
is read at the next opening: its picture, painted, is the right answer.
"""

import os
import shutil
import sys
import tempfile

from exercisewindows import GRAPHICS, GREEN, SOUND, cell_middle
from trainerpage import TrainerPage, other_windows, wait_for

# The error box's buttons, from its bottom right corner, as Qt lays them out in the browser.
OK_BUTTON = (137, 25)
CANCEL_BUTTON = (51, 25)


def truncated(path):
    """Cuts the file to half its length."""
    with open(path, 'rb+') as damaged:
        damaged.truncate(os.path.getsize(path) // 2)


# Each file, how it is broken, the exercise that reads it as it opens, and what the error box
# says besides the file's name.
CASES = [
    ('1.txt', os.remove, GRAPHICS, 'файл не найден'),
    ('1.txt', truncated, GRAPHICS, 'в файле должно быть ровно 8 строк'),
    ('15.png', os.remove, SOUND, 'файл не найден'),
    ('15.png', truncated, SOUND, 'повреждён'),
]

# A teacher's own picture for the first graphics task, in place of 1.txt.
TEACHERS_ROWS = ['10000001', '01000010', '00100100', '00011000', '00011000', '00100100',
                 '01000010', '10000001']


def open_exercise(page, exercise):
    page.click_main_window_area(*exercise.main_button)
    return page.wait_for_windows(other_windows)[0]


def open_error_box(page, exercise):
    error_box = open_exercise(page, exercise)
    print('error box:', error_box)
    # A box, not the exercise window, which is about as large as the main window.
    assert error_box['height'] < 200, error_box
    return error_box


def click_in_box(page, box, button):
    page.click(box['x'] + box['width'] - button[0], box['y'] + box['height'] - button[1])


def error_message(page):
    """The error box's message, from Qt's screen-reader elements; with them on, the main
    window takes no more clicks, so they are asked for only as the last box of a page."""
    page.start_screen_reader_support()
    return page.wait_for_words(lambda words: words.get('QMessageBox.qt_msgbox_label'))[
        'QMessageBox.qt_msgbox_label']


def check_broken_file(served, kept, name, breaking, exercise, said):
    page = TrainerPage(served)
    try:
        click_in_box(page, open_error_box(page, exercise), OK_BUTTON)
        page.wait_for_windows(lambda windows: windows and not other_windows(windows))
        assert page.message() == '', page.message()

        shutil.copy(kept, served)
        window = open_exercise(page, exercise)
        print(f'{name} back:', window)
        assert (window['width'], window['height']) == exercise.size, window
    finally:
        page.close()

    breaking(os.path.join(served, name))
    page = TrainerPage(served)
    try:
        error_box = open_error_box(page, exercise)
        message = error_message(page)
        print('error box says:', message)
        assert f'«{name}»' in message and said in message, message
        click_in_box(page, error_box, CANCEL_BUTTON)
        message = page.wait_for_message()
        assert message == 'Битовичок закончил работу.', message
        assert page.windows() == [], page.windows()
    finally:
        page.close()
    shutil.copy(kept, served)


def check_replaced_rows(served):
    """The rows of a new 1.txt, painted on the grid, are the right answer at the next opening."""
    with open(os.path.join(served, '1.txt'), 'w') as rows:
        rows.write('\n'.join(TEACHERS_ROWS) + '\n')
    page = TrainerPage(served)
    try:
        window = open_exercise(page, GRAPHICS)
        for row, line in enumerate(TEACHERS_ROWS):
            for column, code in enumerate(line):
                if code == '1':
                    page.click_in(window, *cell_middle(row, column))
        page.click_in(window, *GRAPHICS.check)
        feedback = lambda: page.colours(window, *GRAPHICS.feedback)
        wait_for(lambda: feedback()[GREEN] > 30, 10,
                 lambda: f'the new rows are not the answer: {feedback()}')
    finally:
        page.close()


def main():
    folder = tempfile.mkdtemp(prefix='bitovichok-page-')
    served = os.path.join(folder, 'page')
    shutil.copytree(sys.argv[1], served)
    try:
        for name, breaking, exercise, said in CASES:
            kept = os.path.join(folder, name)
            shutil.copy(os.path.join(served, name), kept)
            breaking(os.path.join(served, name))
            check_broken_file(served, kept, name, breaking, exercise, said)
            print(f'PASS: {name} {breaking.__name__}: the error box; OK goes on, «Отмена» ends')
        check_replaced_rows(served)
    finally:
        shutil.rmtree(folder)
    print('PASS: broken task files get the error box; a replaced one is read anew')


if __name__ == '__main__':
    main()
