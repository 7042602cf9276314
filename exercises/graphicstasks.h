// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include "exercisetask.h"

#include <QList>

// The task table of the graphics exercise. In tasks 1 and 2 the pupil paints the picture whose
// code rows the task's file holds; in tasks 3 and 4 the pupil writes the code rows of the
// picture in the task's file, "1" for a black cell and "0" for a white one. The picture
// generator draws those two pictures from the same rows.
namespace GraphicsTaskTexts
{
inline const QString DecodingText = QStringLiteral(
    "Расшифруйте изображение по его коду. Щелкните на клетку, чтобы установить черный цвет");
inline const QString EncodingText =
    QStringLiteral("Зашифруйте изображение двоичным кодом. 0 и 1 записывайте без пробелов. "
                   "После каждой строки нажимайте Enter.");
} // namespace GraphicsTaskTexts

// Text, no answer text, the file; for tasks 3 and 4 no second view and the picture's rows.
inline const QList<ExerciseTask> GraphicsTasks = {
    {GraphicsTaskTexts::DecodingText, {}, QStringLiteral("1.txt")},
    {GraphicsTaskTexts::DecodingText, {}, QStringLiteral("2.txt")},
    {GraphicsTaskTexts::EncodingText,
     {},
     QStringLiteral("13.png"),
     {},
     {QStringLiteral("00011000"), QStringLiteral("00100100"), QStringLiteral("01000010"),
      QStringLiteral("10100101"), QStringLiteral("10000001"), QStringLiteral("01011010"),
      QStringLiteral("00100100"), QStringLiteral("00011000")}},
    {GraphicsTaskTexts::EncodingText,
     {},
     QStringLiteral("14.png"),
     {},
     {QStringLiteral("00000000"), QStringLiteral("00000000"), QStringLiteral("00100100"),
      QStringLiteral("01100110"), QStringLiteral("11111111"), QStringLiteral("01100110"),
      QStringLiteral("00100100"), QStringLiteral("00000000")}},
};
