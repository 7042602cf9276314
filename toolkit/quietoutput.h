// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

// Sends what would go to the standard error stream nowhere. A Release program prints nothing:
// every failure the pupil meets is shown in the error box, and Qt's warnings, as well as the
// complaints the picture decoder libpng writes straight to the stream, mean nothing to a
// pupil or a teacher.
void silenceStandardError();
