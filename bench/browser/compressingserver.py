# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2027 Команда Битовичка <bitovichok@example.org>
"""A page folder served as a school's web server set up for the page sends it: each file the
browser may take compressed goes brotli- or gzip-compressed, as the browser's Accept-Encoding
allows (brotli first), with Content-Encoding; the `.br` and `.gz` copies beside a file are sent
where they lie (nginx's brotli_static and gzip_static), else the file is compressed here, once,
before anything is measured, at the levels of the page's own copies (gzip 9, brotli 10)."""

import gzip
import os
import subprocess

from chromium import PageServer, QuietHandler

# What a server compresses: the program, the scripts, the page, the text task files; the
# pictures are compressed already.
COMPRESSED_EXTENSIONS = ('.wasm', '.js', '.html', '.txt')
# The encodings a browser may ask for and that this server has, in the order it prefers them,
# with the suffix of the copy beside the file.
ENCODINGS = (('br', '.br'), ('gzip', '.gz'))


def compress(path, encoding):
    with open(path, 'rb') as source:
        content = source.read()
    if encoding == 'gzip':
        return gzip.compress(content, compresslevel=9, mtime=0)
    return subprocess.run(['brotli', '--quality=10', '--stdout', path], check=True,
                          capture_output=True).stdout


class CompressedFiles:
    """Every compressed form of a folder's compressible files, read or made once."""

    def __init__(self, folder):
        self.forms = {}
        for name in sorted(os.listdir(folder)):
            path = os.path.join(folder, name)
            if not name.endswith(COMPRESSED_EXTENSIONS) or not os.path.isfile(path):
                continue
            for encoding, suffix in ENCODINGS:
                if os.path.isfile(path + suffix):
                    with open(path + suffix, 'rb') as copy:
                        self.forms[(name, encoding)] = copy.read()
                else:
                    self.forms[(name, encoding)] = compress(path, encoding)

    def get(self, name, accepted):
        """The (encoding, bytes) the server sends for `name`, or None for the file as it is."""
        for encoding, _ in ENCODINGS:
            if encoding in accepted and (name, encoding) in self.forms:
                return encoding, self.forms[(name, encoding)]
        return None


def accepted_encodings(header):
    """The encodings an Accept-Encoding header allows: those not given a quality of 0."""
    accepted = set()
    for item in (header or '').split(','):
        token, _, parameter = item.partition(';')
        name, _, quality = parameter.strip().partition('q=')
        try:
            refused = not name and float(quality) == 0
        except ValueError:
            refused = False
        if token.strip() and not refused:
            accepted.add(token.strip().lower())
    return accepted


def handler_for(files):
    class CompressingHandler(QuietHandler):
        # Keep-alive, as web servers answer a browser today.
        protocol_version = 'HTTP/1.1'

        def do_GET(self):
            name = self.path.split('?', 1)[0].lstrip('/') or 'index.html'
            chosen = files.get(name, accepted_encodings(self.headers.get('Accept-Encoding')))
            if chosen is None:
                return super().do_GET()
            encoding, content = chosen
            self.send_response(200)
            self.send_header('Content-Type', self.guess_type(name))
            self.send_header('Content-Encoding', encoding)
            self.send_header('Vary', 'Accept-Encoding')
            self.send_header('Content-Length', str(len(content)))
            self.end_headers()
            self.wfile.write(content)

    return CompressingHandler


class CompressingPageServer(PageServer):
    """Serves `folder` on loopback, compressed as the browser asks."""

    def __init__(self, folder):
        self.files = CompressedFiles(folder)
        super().__init__(folder, handler_for(self.files))
