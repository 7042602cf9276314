// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include <functional>

// A picture the generator draws and the file it goes into, relative to the project root; the
// file's suffix gives its format (see picturefile.h).
struct GeneratedPicture {
    QString path;
    std::function<QImage()> draw;
};

// Every picture of the trainer: those built into the program, the data files, the program's
// icon in each of its sizes and the drawings of the teacher's guide.
QList<GeneratedPicture> generatedPictures();
