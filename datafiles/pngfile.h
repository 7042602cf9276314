// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QImage>
#include <QString>

// Decodes a PNG file completely, whatever its name or content claims. Raises a Failure
// whose message names the file and says what is wrong: missing, not a regular file,
// not PNG data, damaged or truncated, or too large.
QImage readPngFile(const QString &fileName);
