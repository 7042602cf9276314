// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QColor>

// The colours the windows are designed with. Two of them are system colours:
// they follow the platform where it has such a colour.
inline const QColor clBlue{0, 0, 255};
inline const QColor clRed{255, 0, 0};
inline const QColor clGreen{0, 128, 0};
inline const QColor clMaroon{128, 0, 0};
inline const QColor clWhite{255, 255, 255};
inline const QColor clBlack{0, 0, 0};

// Tooltip background: the background of every window.
QColor clInfoBk();
// The light yellow that stands in for it where the platform has no tooltip colour, and where
// no window is shown at all (the check of the task files, a console program).
inline const QColor clInfoBkDefault{255, 255, 225};
// Desktop background. Qt does not report it, so a fixed dark blue stands in.
QColor clBackground();
