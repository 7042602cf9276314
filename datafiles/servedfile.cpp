// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда Битовичка <bitovichok@example.org>
#include "servedfile.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <emscripten/em_js.h>

// A synchronous request, so that the file is read at the very moment the program asks for it
// and the reader runs unchanged. Bytes come through unchanged as the low byte of each
// character of the text (the "x-user-defined" character set); a synchronous request in a page
// may not ask for an array buffer. The browser must ask the server again each time instead of
// giving a copy it kept, since the teacher may have changed the file. Returns the file's
// size, or -1 when the server sends no file (missing, refused, or no answer at all).
EM_JS_DEPS(servedfile, "$UTF8ToString");
EM_JS(int, requestServedFile, (const char *name), {
    const request = new XMLHttpRequest();
    request.open("GET", encodeURI(UTF8ToString(name)), false);
    request.setRequestHeader("Cache-Control", "no-cache");
    request.overrideMimeType("text/plain; charset=x-user-defined");
    try {
        request.send();
    } catch (error) {
        return -1;
    }
    if (request.status != 200)
        return -1;
    Module.bitovichokServedFile = request.responseText;
    return request.responseText.length;
});

// Copies the bytes of the file the last request brought into `buffer`, which holds its size.
EM_JS(void, takeServedFile, (char *buffer), {
    const text = Module.bitovichokServedFile;
    delete Module.bitovichokServedFile;
    for (let at = 0; at < text.length; ++at)
        HEAPU8[buffer + at] = text.charCodeAt(at) & 0xff;
});

void bringServedFile(const QString &fileName)
{
    const int size = requestServedFile(QFile::encodeName(fileName).constData());
    if (size < 0) {
        QFile::remove(fileName);
        return;
    }
    QByteArray content(size, Qt::Uninitialized);
    takeServedFile(content.data());
    QFile copy(fileName);
    const bool copied = copy.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                        copy.write(content) == content.size() && copy.flush();
    copy.close();
    // No half copy and no stale one: the reader then says the file cannot be found.
    if (!copied)
        QFile::remove(fileName);
}
