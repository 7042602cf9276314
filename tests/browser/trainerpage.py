# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2027 Команда Битовичка <bitovichok@example.org>
"""The trainer's page in a headless Chromium, as a pupil meets it: its windows, where they are
and what they show, clicks into them, and the page's own message."""

import time

from chromium import Browser, PageServer

MAIN_WINDOW_SIZE = (712, 413)
# The main window's menu bar in the browser, above the controls' area.
MENU_BAR_HEIGHT = 24

# The drawing surfaces of Qt's windows, which Qt keeps in a shadow tree of the page's
# container, with their places on the page, how many colours each shows and its commonest.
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
        if (box.width && box.height)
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

# The page's own message (loading, the end, a browser that cannot run the program), or ''.
MESSAGE = '''(() => {
  const message = document.getElementById('message');
  return getComputedStyle(message).display === 'none' ? ''
      : document.getElementById('message-text').textContent;
})()'''

class TrainerPage:
    """Serves `folder`, opens its page and waits for the main window."""

    def __init__(self, folder):
        self.server = PageServer(folder)
        self.browser = Browser()
        try:
            self.browser.call('Page.navigate', url=self.server.url + 'index.html')
            self.main_window = self.wait_for_windows(
                lambda windows: [w for w in windows
                                 if (w['width'], w['height']) == MAIN_WINDOW_SIZE])[0]
        except BaseException:
            self.close()
            raise

    def windows(self):
        return self.browser.evaluate(WINDOWS)

    def message(self):
        return self.browser.evaluate(MESSAGE)

    def wait_for_windows(self, condition, timeout=60):
        """Waits until condition(windows) gives something true, and returns it."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = condition(self.windows())
            if found:
                return found
            time.sleep(0.1)
        raise TimeoutError(f'not within {timeout} s; windows: {self.windows()}')

    def wait_for_message(self, timeout=30):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            text = self.message()
            if text:
                return text
            time.sleep(0.1)
        raise TimeoutError(f'no message within {timeout} s')

    def click_main_window_area(self, x, y):
        """A click at a point of the main window's controls' area, as the design places it."""
        self.click(self.main_window['x'] + x, self.main_window['y'] + MENU_BAR_HEIGHT + y)

    def click(self, x, y):
        """A pupil's click: the pointer comes to the point, then presses and releases."""
        self.browser.call('Input.dispatchMouseEvent', type='mouseMoved', x=x, y=y)
        for kind in ('mousePressed', 'mouseReleased'):
            self.browser.call('Input.dispatchMouseEvent', type=kind, x=x, y=y, button='left',
                              clickCount=1)

    def close(self):
        for line in self.browser.console():
            print('console:', line)
        self.browser.close()
        self.server.close()
