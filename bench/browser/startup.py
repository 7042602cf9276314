#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2027 Команда Битовичка <bitovichok@example.org>
"""Start-up and download of the trainer's page against the bare program's, in headless Chromium.

    startup.py TRAINER_PAGE_FOLDER BARE_PAGE_FOLDER [PAIRS]

Both folders are served compressed, as a school's server sends them. Each opening is made in a
new Chromium with an empty profile (nothing cached), trainer and bare program in turn, the
order alternating from pair to pair. An opening measures the time from navigation to the
first frame of the program's window (the first time Qt puts pixels into a window's canvas,
seen by the page itself) and the bytes the browser received for it, as sent over the network.
"""

import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '../../tests/browser'))

from chromium import Browser  # noqa: E402
from compressingserver import CompressingPageServer  # noqa: E402

TIME_GOAL = 1.2
BYTES_GOAL = 1.5e6
CLASS_SIZE = 30
LINKS = (('100 Mbit/s', 100e6), ('1 Gbit/s', 1e9))

# Notes, in the page's own clock (milliseconds since navigation began), when the program's
# WebAssembly is downloaded, compiled and instantiated, and the first time Qt puts pixels into
# a window's drawing surface: Qt draws a window by putImageData into its canvas.
FIRST_FRAME_OBSERVER = '''(() => {
  for (const name of ['instantiate', 'instantiateStreaming']) {
    const instantiate = WebAssembly[name];
    WebAssembly[name] = function (...parameters) {
      return instantiate.apply(this, parameters).then(result => {
        window.instantiated ??= performance.now();
        return result;
      });
    };
  }
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...parameters) {
    if (window.firstFrame === undefined && this.canvas.classList.contains('qt-window-content'))
      window.firstFrame = performance.now();
    return put.apply(this, parameters);
  };
})()'''
# The number of colours the centre row of the window drawn first shows: more than one, when
# the window is drawn and not a plain surface.
CENTRE_ROW_COLOURS = '''(() => {
  const walk = node => {
    for (const element of node.querySelectorAll('*')) {
      if (element.matches('canvas.qt-window-content') && element.width)
        return element;
      const inner = element.shadowRoot && walk(element.shadowRoot);
      if (inner)
        return inner;
    }
    return null;
  };
  const canvas = walk(document);
  const row = canvas.getContext('2d').getImageData(0, canvas.height >> 1, canvas.width, 1).data;
  const colours = new Set();
  for (let at = 0; at < row.length; at += 4)
    colours.add((row[at] << 24) | (row[at + 1] << 16) | (row[at + 2] << 8) | row[at + 3]);
  return colours.size;
})()'''
LOAD_EVENT = "performance.getEntriesByType('navigation')[0].loadEventEnd"


class Opening:
    """One opening of a page in a new Chromium: its first frame, load event and downloads."""

    def __init__(self, url, timeout=60):
        browser = Browser()
        try:
            browser.call('Network.enable')
            browser.call('Network.setCacheDisabled', cacheDisabled=True)
            browser.call('Page.addScriptToEvaluateOnNewDocument', source=FIRST_FRAME_OBSERVER)
            browser.call('Page.navigate', url=url)
            deadline = time.monotonic() + timeout
            while (first_frame := browser.evaluate('window.firstFrame')) is None:
                if time.monotonic() > deadline:
                    raise TimeoutError(f'{url}: no window drawn within {timeout} s')
                time.sleep(0.02)
            self.first_frame = first_frame / 1000
            self.instantiated = browser.evaluate('window.instantiated') / 1000
            if browser.evaluate(CENTRE_ROW_COLOURS) < 2:
                raise RuntimeError(f'{url}: the window drawn first shows one colour')
            self.files = self._wait_for_downloads(browser, deadline)
            self.load_event = browser.evaluate(LOAD_EVENT) / 1000
        finally:
            browser.close()
        self.bytes = sum(size for _, _, size in self.files)

    @staticmethod
    def _wait_for_downloads(browser, deadline):
        """(name, Content-Encoding, bytes received) of each request, once all have ended."""
        while True:
            browser.evaluate('0')
            events = [(event['method'], event['params']) for event in browser.events
                      if event.get('method', '').startswith('Network.')]
            started = {p['requestId']: p['request']['url'] for m, p in events
                       if m == 'Network.requestWillBeSent'}
            encodings = {p['requestId']: {k.lower(): v for k, v in p['response']['headers']
                                          .items()}.get('content-encoding', '-')
                         for m, p in events if m == 'Network.responseReceived'}
            finished = {p['requestId']: p.get('encodedDataLength', 0) for m, p in events
                        if m in ('Network.loadingFinished', 'Network.loadingFailed')}
            if started and started.keys() <= finished.keys():
                return [(started[r].rsplit('/', 1)[-1], encodings.get(r, '-'), finished[r])
                        for r in started if started[r].startswith('http')]
            if time.monotonic() > deadline:
                raise TimeoutError(f'requests still open: {set(started) - set(finished)}')
            time.sleep(0.05)


def spread(values, unit=''):
    quartiles = statistics.quantiles(values, n=4, method='inclusive')
    return (f'median {statistics.median(values):.3f}{unit} (p25 {quartiles[0]:.3f} - '
            f'p75 {quartiles[2]:.3f}, min {min(values):.3f}, max {max(values):.3f})')


def megabytes(count):
    return f'{count / 1e6:.2f} MB'


def main():
    trainer_folder, bare_folder = sys.argv[1:3]
    pairs = int(sys.argv[3]) if len(sys.argv) > 3 else 10
    servers = {'trainer': CompressingPageServer(trainer_folder),
               'bare': CompressingPageServer(bare_folder)}
    openings = {'trainer': [], 'bare': []}
    try:
        for pair in range(pairs):
            order = ('trainer', 'bare') if pair % 2 == 0 else ('bare', 'trainer')
            for program in order:
                openings[program].append(Opening(servers[program].url + 'index.html'))
    finally:
        for server in servers.values():
            server.close()

    print('Chromium headless, the pages served compressed on loopback; '
          f'{pairs} paired openings, each with an empty profile')
    for program in ('trainer', 'bare'):
        print(f'Downloaded by one opening of the {program}, as sent (Content-Encoding):')
        for name, encoding, size in sorted(openings[program][0].files):
            print(f'  {name:<18} {encoding:<5} {size:>10} bytes')

    print('Navigation to the first frame of the window, s')
    times = {program: [o.first_frame for o in runs] for program, runs in openings.items()}
    for program in ('bare', 'trainer'):
        print(f'  {program:<7} {spread(times[program])}')
    ratios = [t / b for t, b in zip(times['trainer'], times['bare'])]
    ratio = statistics.median(ratios)
    print(f'  ratio trainer / bare, of paired openings: {spread(ratios)}; '
          f'goal at most {TIME_GOAL}')
    print('Of that: navigation to the program downloaded, compiled and instantiated, s')
    for program in ('bare', 'trainer'):
        print(f'  {program:<7} {spread([o.instantiated for o in openings[program]])}')
    print('  and instantiated to the first frame (the program\'s own start), s')
    for program in ('bare', 'trainer'):
        own = [o.first_frame - o.instantiated for o in openings[program]]
        print(f'  {program:<7} {spread(own)}')
    print('Navigation to the load event, s (for reference)')
    for program in ('bare', 'trainer'):
        print(f'  {program:<7} {spread([o.load_event for o in openings[program]])}')

    sizes = {program: statistics.median(o.bytes for o in runs)
             for program, runs in openings.items()}
    difference = sizes['trainer'] - sizes['bare']
    print('Bytes downloaded per opening (median)')
    print(f'  bare    {megabytes(sizes["bare"])}')
    print(f'  trainer {megabytes(sizes["trainer"])}')
    print(f'  difference trainer - bare: {megabytes(difference)} (goal at most '
          f'{megabytes(BYTES_GOAL)})')
    whole_class = sizes['trainer'] * CLASS_SIZE
    print(f'A class of {CLASS_SIZE} opening the trainer at once: {megabytes(whole_class)} '
          'from the server, ' + ', '.join(f'{whole_class * 8 / rate:.1f} s on {name}'
                                         for name, rate in LINKS))
    met = ratio <= TIME_GOAL and difference <= BYTES_GOAL
    print(f'Time goal {"met" if ratio <= TIME_GOAL else "MISSED"}, '
          f'download goal {"met" if difference <= BYTES_GOAL else "MISSED"}')
    return 0 if met else 1


if __name__ == '__main__':
    sys.exit(main())
