// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QtGlobal>

class QString;

// In the browser the task files lie on the web server beside the page, where a teacher may
// replace or remove one at any time, and the program's file system lives in memory. Brings the
// file of that name from beside the page into the program's file system, now, as it is on the
// server; when the server has no such file, none is left under that name either, so the
// reader meets a missing file as it does on a PC. A file larger than maxBytes, the reader's
// bound, is left as one byte more than the bound, so that the reader refuses it as too large.
void bringServedFile(const QString &fileName, qint64 maxBytes);
