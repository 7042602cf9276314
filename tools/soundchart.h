// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QImage>
#include <QList>
#include <QPointF>
#include <QStringList>

// The wave of one sound task: the codes of its marked points, left to right, and the points
// that shape the wave around them. Levels count from 0 (code 000) at the bottom to 7 (code 111)
// at the top; positions count in time slices from the amplitude axis.
struct SoundWaveShape {
    QStringList sampleCodes;
    qreal startLevel;
    qreal endLevel;
    // Further points the wave passes through between the marked ones, as (position, level).
    QList<QPointF> shapingPoints;
};

// The wave on its time and amplitude axes, 320 x 280, not yet divided.
QImage drawSoundWave(const SoundWaveShape &shape);

// The same wave cut into equal time slices, one marked point on the wave in the middle of each
// slice, over an amplitude scale of eight levels labelled with their three-digit codes.
QImage drawDiscretizedSound(const SoundWaveShape &shape);
