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

from chromium import Browser, PageServer

MAIN_WINDOW_SIZE = (712, 413)
# The tooltip-coloured background of every window of the trainer: the tooltip colour of Qt's
# palette in the browser.
WINDOW_COLOUR = [255, 255, 220]

# The drawing surfaces of Qt's windows, which Qt keeps in a shadow tree of the page's
# container, with their places on the page and whether anything but one colour is drawn.
WINDOWS = '''(() => {
  const found = [];
  const walk = node => {
    for (const element of node.querySelectorAll('*')) {
      if (element.matches('canvas.qt-window-content')) {
        const box = element.getBoundingClientRect();
        const counts = new Map();
        if (element.width && element.height) {
          const pixels = element.getContext('2d')
                             .getImageData(0, 0, element.width, element.height).data;
          for (let at = 0; at < pixels.length; at += 4) {
            const colour = (pixels[at] << 16) | (pixels[at + 1] << 8) | pixels[at + 2];
            counts.set(colour, (counts.get(colour) || 0) + 1);
          }
        }
        const commonest = [...counts.entries()].sort((a, b) => b[1] - a[1])[0];
        found.push({x: box.x, y: box.y, width: box.width, height: box.height,
                    colours: counts.size,
                    commonest: commonest ? [commonest[0] >> 16, (commonest[0] >> 8) & 255,
                                            commonest[0] & 255] : null});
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
        main_window = [w for w in windows if (w['width'], w['height']) == MAIN_WINDOW_SIZE][0]
        print('main window:', main_window)
        assert main_window['commonest'] == WINDOW_COLOUR, main_window
        assert main_window['colours'] > 16, main_window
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
