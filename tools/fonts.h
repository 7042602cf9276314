// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QFont>

// Makes the fonts of this folder's fonts/ the only ones the program draws with: the files the
// pictures in the project tree were drawn with, whichever Liberation version the machine has.
// To be called before the application object is made. Only where fonts come from fontconfig
// (Linux); elsewhere the platform's fonts draw the texts.
void pinPictureFonts();

// Fonts of the pictures, sized in pixels so that text keeps its size whatever the screen.
// "Arial" and "Times New Roman" resolve to metric-compatible substitutes where they are missing.
QFont sansFont(int pixelSize, QFont::Weight weight = QFont::Normal);
QFont serifFont(int pixelSize, QFont::Weight weight = QFont::Normal);
