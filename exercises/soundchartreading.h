// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QImage>
#include <QStringList>

// A discretized sound chart told in words for screen readers, from its own pixels: the level
// lines of its amplitude scale and its marked points are found by their colours
// (soundchartcolors.h), the levels are coded 000 for the lowest line up to 111 for the highest,
// as the scale is labelled, and each marked point, left to right, lies on the level line
// nearest to its centre. A chart without eight level lines and a marked point on them is not
// described, only said to be unreadable.
QStringList describeSoundChart(const QImage &chart);
