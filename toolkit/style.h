// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QProxyStyle>

// The look of the program's windows: the platform's own style, on Windows 11 too the themed
// style of Windows 10 (Qt 6.7 and later draw Windows 11 in a style of its own, with the larger
// controls of that system, which the windows' fixed places are not made for), except that
// - the picture of a menu bar's overflow button is loaded only when that button is drawn.
//   Every menu bar asks for it when it is made, and loading it then makes Qt load each image
//   plugin it has while the program starts, although a menu that fits its window never shows
//   the button;
// - a frame (the memo's) keeps all four sides on a screen scaled by a fraction (see
//   outline.h).
class TStyle : public QProxyStyle
{
public:
    TStyle();
    QIcon standardIcon(StandardPixmap which, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
};
