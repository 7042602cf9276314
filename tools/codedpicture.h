#pragma once

#include <QImage>

// The pictures the pupil writes in binary in tasks 3 and 4 of the graphics exercise: 8 x 8
// cells, black where the code has 1, row 1 at the top, each cell outlined in grey so that the
// cells can be counted also where black cells meet. 232 x 231 pixels, the size of the picture
// box they are shown in, so that they are shown without scaling.
QImage drawTask3Picture();
QImage drawTask4Picture();
