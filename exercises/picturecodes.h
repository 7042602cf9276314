#pragma once

#include <QStringList>

// The pictures the pupil writes in binary in tasks 3 and 4 of the graphics exercise, row 1
// first, "1" for a black cell and "0" for a white one. The exercise checks the typed rows
// against them; the picture generator draws "13.png" and "14.png" from them.
inline const QStringList Task3PictureRows = {
    QStringLiteral("00011000"), QStringLiteral("00100100"), QStringLiteral("01000010"),
    QStringLiteral("10100101"), QStringLiteral("10000001"), QStringLiteral("01011010"),
    QStringLiteral("00100100"), QStringLiteral("00011000"),
};

inline const QStringList Task4PictureRows = {
    QStringLiteral("00000000"), QStringLiteral("00000000"), QStringLiteral("00100100"),
    QStringLiteral("01100110"), QStringLiteral("11111111"), QStringLiteral("01100110"),
    QStringLiteral("00100100"), QStringLiteral("00000000"),
};
