// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "soundtasks.h"

#include "soundchart.h"

namespace
{

const SoundWaveShape Task1 = {
    {"011", "010", "101", "101", "001", "010", "100", "010"},
    1.2,
    3.4,
    // A dip between the two equal points keeps the wave from going flat.
    {{3.0, 4.2}},
};

const SoundWaveShape Task2 = {
    {"111", "001", "000", "100", "110", "100", "001"},
    4.0,
    2.0,
    // Holds the trough along the lowest level, so the wave stays on the scale.
    {{2.2, -0.1}},
};

} // namespace

QImage drawSoundTask1Wave()
{
    return drawSoundWave(Task1);
}

QImage drawSoundTask1Discretized()
{
    return drawDiscretizedSound(Task1);
}

QImage drawSoundTask2Wave()
{
    return drawSoundWave(Task2);
}

QImage drawSoundTask2Discretized()
{
    return drawDiscretizedSound(Task2);
}
