# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2027 Команда Битовичка <bitovichok@example.org>
"""The trainer's page in a headless Chromium, as a pupil meets it: its windows, where they are
and what they show (their pixels and words), clicks, typing and keys, and the page's own
message."""

import collections
import time

from chromium import Browser, PageServer

MAIN_WINDOW_SIZE = (712, 413)
# The main window's menu bar in the browser, above the controls' area.
MENU_BAR_HEIGHT = 24

# Every element of Qt's windows, which Qt keeps in a shadow tree of the page's container, and
# the canvas of one window.
ELEMENTS = '''function elements(selector) {
  const found = [];
  const walk = node => {
    for (const element of node.querySelectorAll('*')) {
      if (element.matches(selector))
        found.push(element);
      if (element.shadowRoot)
        walk(element.shadowRoot);
    }
  };
  walk(document);
  return found;
}
// The drawing surface of the window whose canvas lies at a place of the page.
function canvasAt(left, top) {
  return elements('canvas.qt-window-content').find(element => {
    const box = element.getBoundingClientRect();
    return box.x === left && box.y === top;
  });
}
'''

# The drawing surfaces of Qt's windows with their places on the page, the title in their title
# bars, how many colours each shows and its commonest.
WINDOWS = ELEMENTS + '''(() => {
  const found = [];
  for (const element of elements('canvas.qt-window-content')) {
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
    const title = element.closest('.qt-window').querySelector('.window-name');
    if (box.width && box.height)
      found.push({x: box.x, y: box.y, width: box.width, height: box.height,
                  title: title ? title.textContent : '', colours: counts.size,
                  commonest: commonest ? [commonest[0] >> 16, (commonest[0] >> 8) & 255,
                                          commonest[0] & 255] : null});
  }
  return found;
})()'''

# The colours of a rectangle of a window's canvas, with how many pixels show each.
REGION_COLOURS = ELEMENTS + '''((left, top, x, y, width, height) => {
  const canvas = canvasAt(left, top);
  const pixels = canvas.getContext('2d').getImageData(x, y, width, height).data;
  const counts = new Map();
  for (let at = 0; at < pixels.length; at += 4) {
    const colour = [pixels[at], pixels[at + 1], pixels[at + 2]].join(',');
    counts.set(colour, (counts.get(colour) || 0) + 1);
  }
  return [...counts.entries()];
})'''

# The place and size on the page of a window with its frame and title bar.
WINDOW_FRAME = ELEMENTS + '''((left, top) => {
  const canvas = canvasAt(left, top);
  const box = canvas.closest('.qt-window').getBoundingClientRect();
  return {x: box.x, y: box.y, width: box.width, height: box.height, scale: 1};
})'''

# The middle of the close box in a window's title bar: the last of the title bar's buttons.
CLOSE_BOX = ELEMENTS + '''((left, top) => {
  const canvas = canvasAt(left, top);
  const buttons = canvas.closest('.qt-window').querySelectorAll('.title-bar .action-button');
  const box = buttons[buttons.length - 1].getBoundingClientRect();
  return [box.x + box.width / 2, box.y + box.height / 2];
})'''

# The words of the windows as Qt gives them to a screen reader: once its support is on, Qt puts
# beside each canvas an element for each control, named by the objects' names
# (QApplication.TForm3.Label5). A label is a read-only text area holding what a screen reader
# is to say of it, mostly its text; a button holds its caption; a line edit's input does not
# follow what is typed. These are what the page itself offers of its words; reading them needs
# no font knowledge and no picture of the text.
WORDS = ELEMENTS + '''(() => {
  const words = {};
  for (const element of elements('[id^="QApplication."]')) {
    const name = element.id.slice('QApplication.'.length);
    words[name] = element.matches('textarea, input') ? element.value : element.textContent;
  }
  return words;
})()'''

# Qt's screen-reader support in the page is off until its visually hidden button is pressed.
SCREEN_READER_BUTTONS = ELEMENTS + '''(() => {
  const buttons = elements('button.hidden-visually-read-by-screen-reader');
  buttons.forEach(button => button.click());
  return buttons.length;
})()'''

# The keys the checks press, as Chromium names them.
KEYS = {
    'Tab': {'key': 'Tab', 'code': 'Tab', 'windowsVirtualKeyCode': 9},
    'Space': {'key': ' ', 'code': 'Space', 'windowsVirtualKeyCode': 32, 'text': ' '},
    'Enter': {'key': 'Enter', 'code': 'Enter', 'windowsVirtualKeyCode': 13, 'text': '\r'},
    'Escape': {'key': 'Escape', 'code': 'Escape', 'windowsVirtualKeyCode': 27},
    'Ctrl+A': {'key': 'a', 'code': 'KeyA', 'windowsVirtualKeyCode': 65, 'modifiers': 2},
}

# The page's own message (loading, the end, a browser that cannot run the program), or ''.
MESSAGE = '''(() => {
  const message = document.getElementById('message');
  return getComputedStyle(message).display === 'none' ? ''
      : document.getElementById('message-text').textContent;
})()'''


def other_windows(windows):
    """The windows, of those the page shows, that are not the main window."""
    return [w for w in windows if (w['width'], w['height']) != MAIN_WINDOW_SIZE]


def wait_for(condition, timeout, told):
    """Waits until condition() gives something true, and returns it; else raises with told()."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = condition()
        if found:
            return found
        time.sleep(0.05)
    raise TimeoutError(f'not within {timeout} s; {told()}')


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
        return wait_for(lambda: condition(self.windows()), timeout,
                        lambda: f'windows: {self.windows()}')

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

    def click_in(self, window, x, y):
        """A click at a point of a window's canvas."""
        self.click(window['x'] + x, window['y'] + y)

    def click(self, x, y):
        """A pupil's click: the pointer comes to the point, then presses and releases."""
        self.browser.call('Input.dispatchMouseEvent', type='mouseMoved', x=x, y=y)
        for kind in ('mousePressed', 'mouseReleased'):
            self.browser.call('Input.dispatchMouseEvent', type=kind, x=x, y=y, button='left',
                              clickCount=1)

    def close_window(self, window):
        """A click on the close box of a window's title bar."""
        self.click(*self.browser.evaluate(f'{CLOSE_BOX}({window["x"]}, {window["y"]})'))

    def type(self, text):
        """Text typed at the keyboard focus, as a keyboard layout of the pupil's language gives it."""
        self.browser.call('Input.insertText', text=text)

    def type_by_keys(self, text):
        """Text typed key by key, each character a key of its own, as a keyboard sends it."""
        for character in text:
            self.browser.call('Input.dispatchKeyEvent', type='keyDown', key=character,
                              text=character)
            self.browser.call('Input.dispatchKeyEvent', type='keyUp', key=character)

    def press(self, key):
        """One of KEYS pressed and released."""
        pressed = KEYS[key]
        self.browser.call('Input.dispatchKeyEvent', type='keyDown', **pressed)
        released = {name: value for name, value in pressed.items() if name != 'text'}
        self.browser.call('Input.dispatchKeyEvent', type='keyUp', **released)

    def colours(self, window, x, y, width, height):
        """How many pixels of each colour, as (r, g, b), a rectangle of a window's canvas shows."""
        counts = self.browser.evaluate(
            f'{REGION_COLOURS}({window["x"]}, {window["y"]}, {x}, {y}, {width}, {height})')
        return collections.Counter({tuple(map(int, colour.split(','))): count
                                    for colour, count in counts})

    def start_screen_reader_support(self):
        assert self.browser.evaluate(SCREEN_READER_BUTTONS) > 0, 'no screen-reader button'

    def words(self):
        """What each control of the open windows says, by its window's and its own name."""
        return self.browser.evaluate(WORDS)

    def wait_for_words(self, condition, timeout=30):
        """Waits until condition(words) is true, and returns the words."""
        return wait_for(lambda: (lambda words: condition(words) and words)(self.words()),
                        timeout, lambda: f'words: {self.words()}')

    def screenshot_of(self, window, path):
        """A picture of one window, its title bar and frame included."""
        frame = self.browser.evaluate(f'{WINDOW_FRAME}({window["x"]}, {window["y"]})')
        self.browser.screenshot(path, clip=frame)

    def close(self):
        for line in self.browser.console():
            print('console:', line)
        self.browser.close()
        self.server.close()
