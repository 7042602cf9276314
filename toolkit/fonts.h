// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QFont>

enum class FontStyle { Regular, Bold, BoldItalic };

// Arial at a character height in pixels; Liberation Sans stands in where Arial is missing.
QFont arialFont(int pixelSize, FontStyle style = FontStyle::Regular);
