#pragma once

#include <QImage>

// The sound exercise's designed wave, 320 x 280 in three colours: a red freehand-looking wave
// on black axes, with no scale.
QImage drawWaveDrawing();
