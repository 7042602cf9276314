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

from trainerpage import MAIN_WINDOW_SIZE, TrainerPage

# Button3, «Кодирование графики», in the main window's area.
GRAPHICS_BUTTON = (440 + 89, 216 + 12)

KEYS = {
    'Enter': dict(key='Enter', code='Enter', windowsVirtualKeyCode=13, text='\r'),
    'Space': dict(key=' ', code='Space', windowsVirtualKeyCode=32, text=' '),
    'Escape': dict(key='Escape', code='Escape', windowsVirtualKeyCode=27),
    'Tab': dict(key='Tab', code='Tab', windowsVirtualKeyCode=9),
}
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


# The title bars of Qt's windows, which Qt draws as elements of the page, not on the canvas.
TITLES = '''(() => {
  const found = [];
  const walk = node => {
    for (const element of node.querySelectorAll('*')) {
      if (element.matches('.window-name'))
        found.push(element.textContent);
      if (element.shadowRoot)
        walk(element.shadowRoot);
    }
  };
  walk(document);
  return found;
})()'''


def others(windows):
    return [w for w in windows if (w['width'], w['height']) != MAIN_WINDOW_SIZE]


def press(page, name):
    for kind in ('keyDown', 'keyUp'):
        event = dict(KEYS[name])
        if kind == 'keyUp':
            event.pop('text', None)
        page.browser.call('Input.dispatchKeyEvent', type=kind, **event)


def check(served, keys, answer):
    page = TrainerPage(served)
    try:
        page.click_main_window_area(*GRAPHICS_BUTTON)
        error_box = page.wait_for_windows(others)[0]
        assert error_box['height'] < 200, error_box
        titles = page.browser.evaluate(TITLES)
        assert 'bitovichok' in titles, titles
        for name in keys:
            press(page, name)
        if answer == 'ok':
            page.wait_for_windows(lambda windows: windows and not others(windows))
            time.sleep(SETTLING)
            assert not others(page.windows()), page.windows()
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
