// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QRect>
#include <QString>

class QPainter;

// A generic calculator window in programmer view, drawn for the number pictures: title bar,
// menu bar, the display, the 64-bit display, the number-system and word-size switches and
// the keypad. It is our own drawing, not the picture of any real program.
class CalculatorWindow
{
public:
    enum class NumberSystem { Hex, Dec, Oct, Bin };
    static int radix(NumberSystem system);
    // A hex digit or a decimal digit that the chosen number system has no use for is greyed
    // out on the keypad.
    static bool keyEnabled(const QString &keyCaption, NumberSystem system);

    // The window fills the frame; it shows the value in the chosen number system, with a
    // word size of eight bytes.
    CalculatorWindow(const QRect &frame, NumberSystem system, quint64 value);

    void draw(QPainter &painter) const;

    // The point just right of a number-system switch's name, for an arrow to end at.
    QPointF switchPoint(NumberSystem system) const;
    // The box of the number on the display.
    QRectF displayedNumber() const;
    // The keypad, where the captions of a picture may lie without hiding what they name.
    QRectF keypad() const;

private:
    void drawTitleBar(QPainter &painter) const;
    void drawMenuBar(QPainter &painter) const;
    void drawDisplay(QPainter &painter) const;
    void drawBitDisplay(QPainter &painter) const;
    void drawSwitches(QPainter &painter) const;
    void drawKeypad(QPainter &painter) const;

    QRect frame;
    NumberSystem system;
    quint64 value;
};
