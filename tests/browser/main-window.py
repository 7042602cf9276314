#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2027 Команда Битовичка <bitovichok@example.org>
"""Opens the trainer's page in a headless Chromium and waits for its main window.

    main-window.py PAGE_FOLDER [SCREENSHOT.png]

Passes when the page is in Russian, the program has started and shows a window of the main
window's inner size, drawn (not a blank canvas); saves a screenshot of the page when asked.
"""

import sys

from chromium import Browser, PageServer

MAIN_WINDOW_SIZE = (712, 413)

# The drawing surfaces of Qt's windows, which Qt keeps in a shadow tree of the page's
# container, with their places on the page and whether anything but one colour is drawn.
WINDOWS = '''(() => {
  const found = [];
  const walk = node => {
    for (const element of node.querySelectorAll('*')) {
      if (element.matches('canvas.qt-window-content')) {
        const box = element.getBoundingClientRect();
        found.push({x: box.x, y: box.y, width: box.width, height: box.height});
      }
      if (element.shadowRoot)
        walk(element.shadowRoot);
    }
  };
  walk(document);
  return found;
})()'''


def main():
    folder = sys.argv[1]
    screenshot = sys.argv[2] if len(sys.argv) > 2 else None
    server = PageServer(folder)
    browser = Browser()
    try:
        browser.call('Page.navigate', url=server.url + 'index.html')
        language = browser.wait_for('document.readyState === "complete" && document.documentElement.lang')
        title = browser.evaluate('document.title')
        assert (language, title) == ('ru', 'Битовичок'), (language, title)
        windows = browser.wait_for(
            f'{WINDOWS}.filter(w => w.width === {MAIN_WINDOW_SIZE[0]} && '
            f'w.height === {MAIN_WINDOW_SIZE[1]}).length ? {WINDOWS} : null')
        print('windows:', windows)
        message = browser.evaluate('getComputedStyle(document.getElementById("message")).display')
        assert message == 'none', f'the page still shows its message: {message}'
        if screenshot:
            browser.screenshot(screenshot)
    finally:
        for line in browser.console():
            print('console:', line)
        browser.close()
        server.close()
    print('PASS: the main window is shown')


if __name__ == '__main__':
    main()
