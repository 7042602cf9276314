// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QImage>

// The pictures of the two sound tasks, each task's pair drawn from one wave: the wave alone,
// then the wave discretized.
QImage drawSoundTask1Wave();
QImage drawSoundTask1Discretized();
QImage drawSoundTask2Wave();
QImage drawSoundTask2Discretized();
