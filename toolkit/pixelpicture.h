#pragma once

#include <QByteArray>
#include <QImage>

// A picture stored ready to show, so that showing it needs neither a decoder nor an image
// plugin: its width and its height as 32-bit little-endian numbers, then its rows from the
// top, each pixel as the bytes red, green, blue and alpha, the colours premultiplied by alpha.
QByteArray pixelPictureBytes(const QImage &picture);

// The picture in those bytes, using them in place: they must outlive it. A null image when
// the bytes are not such a picture.
QImage pixelPictureFromBytes(const char *bytes, qsizetype size);
