# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2027 Команда Битовичка <bitovichok@example.org>
"""The page of the trainer in a headless Chromium, driven over the DevTools protocol.

A page folder is served on loopback by a server of Python's own (it sends the files as they
are, as a plain school server does); Chromium is Debian's, started with a profile of its own
and without the background networking that would try hosts this machine cannot reach.
"""

import base64
import functools
import http.server
import itertools
import json
import os
import shutil
import subprocess
import tempfile
import threading
import time

import websocket


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    """Serves the folder and keeps the request log out of the test's output."""

    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      '.wasm': 'application/wasm', '.js': 'text/javascript'}

    def log_message(self, format, *args):
        pass


class PageServer:
    """Serves `folder` on a free port of loopback for as long as it is open, with
    `handler_class` (a SimpleHTTPRequestHandler) answering each request."""

    def __init__(self, folder, handler_class=QuietHandler):
        handler = functools.partial(handler_class, directory=folder)
        self.server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
        self.url = f'http://127.0.0.1:{self.server.server_address[1]}/'
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def close(self):
        self.server.shutdown()
        self.server.server_close()


def chromium_program():
    """Chromium from BITOVICHOK_CHROMIUM, else the first on PATH."""
    program = os.environ.get('BITOVICHOK_CHROMIUM') or shutil.which('chromium')
    if not program:
        raise RuntimeError('no chromium: install Debian\'s chromium or set BITOVICHOK_CHROMIUM')
    return program


class Browser:
    """A headless Chromium with one page, and the DevTools connection to that page."""

    def __init__(self, width=1280, height=900):
        self.profile = tempfile.mkdtemp(prefix='bitovichok-chromium-')
        arguments = [chromium_program(), '--headless', '--disable-gpu', '--disable-quic',
                     '--no-first-run', '--disable-background-networking',
                     '--disable-component-update', '--disable-sync',
                     f'--window-size={width},{height}', f'--user-data-dir={self.profile}',
                     '--remote-debugging-port=0', 'about:blank']
        # Chromium's sandbox refuses root; users run it with the sandbox.
        if os.geteuid() == 0:
            arguments.insert(1, '--no-sandbox')
        self.process = subprocess.Popen(arguments, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        self.ids = itertools.count(1)
        self.events = []
        self.socket = websocket.create_connection(self._page_socket_url(), timeout=60)
        self.call('Page.enable')
        self.call('Runtime.enable')

    def _page_socket_url(self):
        port_file = os.path.join(self.profile, 'DevToolsActivePort')
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            if os.path.exists(port_file):
                with open(port_file) as lines:
                    content = lines.read().split()
                if len(content) == 2:
                    break
            time.sleep(0.1)
        else:
            raise RuntimeError('Chromium did not open its DevTools port')
        port = content[0]
        from urllib.request import urlopen
        for _ in range(50):
            targets = json.load(urlopen(f'http://127.0.0.1:{port}/json/list'))
            pages = [target for target in targets if target['type'] == 'page']
            if pages:
                return pages[0]['webSocketDebuggerUrl']
            time.sleep(0.1)
        raise RuntimeError('Chromium has no page')

    def call(self, method, **params):
        """Sends a DevTools command and returns its result; events meanwhile are kept."""
        identity = next(self.ids)
        self.socket.send(json.dumps({'id': identity, 'method': method, 'params': params}))
        while True:
            reply = json.loads(self.socket.recv())
            if reply.get('id') == identity:
                if 'error' in reply:
                    raise RuntimeError(f'{method}: {reply["error"]}')
                return reply.get('result', {})
            self.events.append(reply)

    def evaluate(self, expression):
        """The value of a JavaScript expression in the page (awaited if it is a promise)."""
        result = self.call('Runtime.evaluate', expression=expression, returnByValue=True,
                           awaitPromise=True)
        if 'exceptionDetails' in result:
            raise RuntimeError(f'{expression}: {result["exceptionDetails"]}')
        return result['result'].get('value')

    def console(self):
        """What the page wrote to its console so far."""
        self.evaluate('0')
        return [' '.join(str(argument.get('value', argument.get('description', '')))
                         for argument in event['params']['args'])
                for event in self.events if event.get('method') == 'Runtime.consoleAPICalled']

    def screenshot(self, path, clip=None):
        """A picture of the page, or of the rectangle `clip` (x, y, width, height, scale) of it."""
        options = {'clip': clip} if clip else {}
        data = self.call('Page.captureScreenshot', format='png', **options)['data']
        with open(path, 'wb') as picture:
            picture.write(base64.b64decode(data))

    def close(self):
        self.socket.close()
        self.process.terminate()
        self.process.wait(timeout=30)
        shutil.rmtree(self.profile, ignore_errors=True)
