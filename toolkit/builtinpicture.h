#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// A picture built into the program (a Qt resource), decoded once and kept for the rest of
// the run.
QImage builtinPicture(const QString &resource);
