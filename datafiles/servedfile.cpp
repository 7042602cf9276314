// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда Битовичка <bitovichok@example.org>
#include "servedfile.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>

#include <emscripten/em_js.h>

// Synchronous requests, so that the file is read at the very moment the program asks for it
// and the reader runs unchanged. Bytes come through unchanged as the low byte of each
// character of the text (the "x-user-defined" character set); a synchronous request in a page
// may not ask for an array buffer. The browser must ask the server again each time instead of
// giving a copy it kept, since the teacher may have changed the file. A file the server says
// is larger than maxBytes is not brought at all: its size, from an answer without the file,
// is enough for the reader to refuse it, and the page does not hold a huge file in memory.
// Returns the file's size, or -1 when the server sends no file (missing, refused, or no answer
// at all).
EM_JS_DEPS(servedfile, "$UTF8ToString");
EM_JS(double, requestServedFile, (const char *name, double maxBytes), {
    const ask = method => {
        const request = new XMLHttpRequest();
        request.open(method, encodeURI(UTF8ToString(name)), false);
        request.setRequestHeader("Cache-Control", "no-cache");
        request.overrideMimeType("text/plain; charset=x-user-defined");
        try {
            request.send();
        } catch (error) {
            return null;
        }
        return request.status == 200 ? request : null;
    };
    const head = ask("HEAD");
    const declared = head && head.getResponseHeader("Content-Length");
    if (declared !== null && Number(declared) > maxBytes)
        return Number(declared);
    const whole = ask("GET");
    if (!whole)
        return -1;
    Module.bitovichokServedFile = whole.responseText;
    return whole.responseText.length;
});

// Copies the first `size` bytes of the file the last request brought, if it brought one, into
// `buffer`.
EM_JS(void, takeServedFile, (char *buffer, int size), {
    const text = Module.bitovichokServedFile || "";
    delete Module.bitovichokServedFile;
    for (let at = 0; at < Math.min(size, text.length); ++at)
        HEAPU8[buffer + at] = text.charCodeAt(at) & 0xff;
});

void bringServedFile(const QString &fileName, qint64 maxBytes)
{
    const double size = requestServedFile(QFile::encodeName(fileName).constData(), maxBytes);
    if (size < 0) {
        QFile::remove(fileName);
        return;
    }
    // A file over the bound is copied as one byte more than the bound, which the reader refuses
    // by its size as it refuses the whole file on a PC.
    const qsizetype copied = qsizetype(std::min(size, double(maxBytes) + 1));
    QByteArray content(copied, '\0');
    takeServedFile(content.data(), int(copied));
    QFile copy(fileName);
    const bool written = copy.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                         copy.write(content) == content.size() && copy.flush();
    copy.close();
    // No half copy and no stale one: the reader then says the file cannot be found.
    if (!written)
        QFile::remove(fileName);
}
