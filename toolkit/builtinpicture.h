// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// A picture built into the program (a Qt resource) in the format its name ends with: JPEG,
// PNG, or "pixels" for a picture stored ready to show (see pixelpicture.h).
QImage decodeBuiltinPicture(const QString &resource);

// The same picture, decoded once and kept for the rest of the run.
QImage builtinPicture(const QString &resource);

// The built-in picture for a box that stretches it to a size in device pixels: the copy drawn
// at that size and stored ready to show, where the box names one (boxSizedCopy, a "pixels"
// resource) and it has that size, otherwise the picture scaled smoothly.
QImage builtinPictureStretched(const QString &resource, const QString &boxSizedCopy,
                               const QSize &size);
