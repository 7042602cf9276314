// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QImage>

// The main window's illustration, 800 x 600: a lesson slide that sums up how pictures,
// letters and numbers are written with 0 and 1.
QImage drawIllustration();

// The same illustration drawn at the size of the main window's picture box, 392 x 296, so
// that the program need not decode and scale the large one before its first frame.
QImage drawIllustrationAtBoxSize();
