// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

class QWidget;

// Once the window has painted its first frame, prints the monotonic clock (nanoseconds) on
// standard output and ends the event loop. The benchmark started the process at a time read
// from the same clock, so the difference is the time from process start to the first frame.
void reportFirstFrame(QWidget *window);

// The monotonic clock in nanoseconds, shared by every process of the machine.
long long monotonicNanoseconds();
