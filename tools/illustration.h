#pragma once

#include <QImage>

// The main window's illustration, 800 x 600: a lesson slide that sums up how pictures,
// letters and numbers are written with 0 and 1.
QImage drawIllustration();
