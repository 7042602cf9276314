#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2027 Команда Битовичка <bitovichok@example.org>
"""The text exercise done by keyboard alone in the browser, as a pupil without a mouse does it.

    keyboard-only.py PAGE_FOLDER

Space on the main window's first button opens the exercise; in each task the answer is typed
in Russian into the field that has the focus, Tab goes to Check and Space presses it, and once
the answer is right Enter presses Next, which has the focus then. Judged by the feedback
line's colour on the canvas; at the end the completion mark is drawn on the main window.
"""

import sys

from exercisewindows import GREEN, MAROON, TEXT
from trainerpage import MENU_BAR_HEIGHT, TrainerPage, wait_for

# Next in the text exercise's window.
NEXT_BUTTON = (376, 464, 75, 25)


def main():
    page = TrainerPage(sys.argv[1])
    try:
        page.press('Space')
        window = page.wait_for_windows(lambda windows: [
            w for w in windows if (w['width'], w['height']) == TEXT.size])[0]
        for number, task in enumerate(TEXT.tasks, start=1):
            feedback = lambda: page.colours(window, *TEXT.feedback)
            next_button = lambda: page.colours(window, *NEXT_BUTTON)
            page.type_by_keys(task.right)
            page.press('Tab')
            page.press('Space')
            wait_for(lambda: feedback()[GREEN] > 30, 10,
                     lambda: f'task {number}: no green verdict: {feedback()}')
            if number < len(TEXT.tasks):
                # The focus comes to Next a moment after the verdict (so that a screen reader
                # says the verdict first), and Next shows it with its focus frame.
                unfocused = next_button()
                wait_for(lambda: next_button() != unfocused, 10,
                         lambda: f'task {number}: the focus did not come to Next')
                page.press('Enter')
                wait_for(lambda: not feedback()[GREEN], 10,
                         lambda: f'task {number}: Next not pressed: {feedback()}')
            print(f'task {number}: typed, checked, Next by keys')
        x, y, width, height = TEXT.mark
        mark = lambda: page.colours(page.main_window, x, MENU_BAR_HEIGHT + y, width, height)
        wait_for(lambda: mark()[MAROON] > 30, 10, lambda: f'no completion mark: {mark()}')
    finally:
        page.close()
    print('PASS: the text exercise done by keyboard alone')


if __name__ == '__main__':
    main()
