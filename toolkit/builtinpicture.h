#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// A picture built into the program (a Qt resource) in the format its name ends with: JPEG,
// PNG, or "pixels" for a picture stored ready to show (see pixelpicture.h).
QImage decodeBuiltinPicture(const QString &resource);

// The same picture, decoded once and kept for the rest of the run.
QImage builtinPicture(const QString &resource);

// The built-in picture for a box that stretches it to a size in device pixels: the copy the
// program has drawn at that size and stores ready to show (named like
// "illustration-392x296.pixels"), where there is one, otherwise the picture scaled smoothly.
QImage builtinPictureStretched(const QString &resource, const QSize &size);
