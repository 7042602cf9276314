#pragma once

#include <QImage>

// The table of Russian letters and their eight-digit codes, black on white, 668 x 192 pixels.
QImage drawLetterCodeTable();
