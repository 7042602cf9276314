// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QByteArray>
#include <QList>

class QImage;

// A Windows icon file holding the images, each square and at most 256 pixels wide, stored as
// PNG data (which Windows reads in icon files since Vista).
QByteArray icoFile(const QList<QImage> &images);
