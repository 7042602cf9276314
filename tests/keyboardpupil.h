// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

// A pupil at the keyboard alone: keys go to whatever has the focus, as they do on a desktop.

#include <QStringList>

class QWidget;

QWidget *focused();
// A key press on the control with the keyboard focus; nothing having it fails the test.
void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Presses Tab until a control whose design name begins with the name has the focus; a control
// that Tab does not reach fails the test.
void tabTo(const QString &name);
// From whichever cell of the graphics grid has the focus, to the top left cell, then row by
// row: Space on every cell whose digit is 1.
void paintByKeyboard(const QStringList &rows);
// Each row typed into the focused control, with Enter after it.
void typeRows(const QStringList &rows);
