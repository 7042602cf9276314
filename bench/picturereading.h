// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

class QTextStream;

// Reading a picture for screen readers: the largest picture a data file may hold (5792 x 5792
// points) against the committed one of the same task, each read as the window reads it.
// Prints the medians and their ratio. Reads 13.png and 16.png from the working directory.
void measurePictureReading(QTextStream &out, int runs);
