#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2027 Команда Битовичка <bitovichok@example.org>
"""Opens the trainer's page in a headless Chromium and waits for its main window.

    main-window.py PAGE_FOLDER [SCREENSHOT.png]

Passes when the page is in Russian, the program has started and shows a window of the main
window's inner size at its designed place, drawn in the window colour with more than a few
colours (not a blank canvas); saves a screenshot of the page when asked.
"""

import sys

from trainerpage import TrainerPage

DESIGNED_PLACE = (330, 125)
# The tooltip-coloured background of every window of the trainer: the tooltip colour of Qt's
# palette in the browser.
WINDOW_COLOUR = [255, 255, 220]


def main():
    page = TrainerPage(sys.argv[1])
    try:
        language = page.browser.evaluate('document.documentElement.lang')
        title = page.browser.evaluate('document.title')
        assert (language, title) == ('ru', 'Битовичок'), (language, title)
        main_window = page.main_window
        print('main window:', main_window)
        assert (main_window['x'], main_window['y']) == DESIGNED_PLACE, main_window
        assert main_window['commonest'] == WINDOW_COLOUR, main_window
        assert main_window['colours'] > 16, main_window
        assert page.message() == '', f'the page still shows its message: {page.message()}'
        if len(sys.argv) > 2:
            page.browser.screenshot(sys.argv[2])
    finally:
        page.close()
    print('PASS: the main window is shown')


if __name__ == '__main__':
    main()
