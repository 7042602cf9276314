// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QImage>

// The sound exercise's designed wave, 320 x 280 in three colours: a red freehand-looking wave
// on black axes, with no scale.
QImage drawWaveDrawing();
