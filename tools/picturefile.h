// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// The bytes of the picture's file in the format its name ends with: ".pixels" stored ready to
// show (pixelpicture.h), ".jpg" JPEG, otherwise PNG. Empty when the picture cannot be encoded.
QByteArray pictureFileBytes(const QImage &picture, const QString &fileName);
