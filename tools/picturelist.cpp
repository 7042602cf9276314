// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "picturelist.h"

#include "appicon.h"
#include "binarydigits.h"
#include "calculatorexamples.h"
#include "calculatorillustration.h"
#include "codedpicture.h"
#include "graphicstasks.h"
#include "illustration.h"
#include "lettercodetable.h"
#include "programmercalculator.h"
#include "reverseconversion.h"
#include "soundtasks.h"
#include "wavedrawing.h"

#include <algorithm>
#include <iterator>

namespace
{

// The sizes of the icon that the program carries for its windows, stored ready to show.
constexpr int WindowIconSizes[] = {16, 24, 32, 48, 64};

} // namespace

QList<GeneratedPicture> generatedPictures()
{
    QList<GeneratedPicture> pictures = {
        {QStringLiteral("pictures/illustration.jpg"), drawIllustration},
        {QStringLiteral("pictures/illustration-392x296.pixels"), drawIllustrationAtBoxSize},
        {QStringLiteral("pictures/letter-codes.png"), drawLetterCodeTable},
        {QStringLiteral("pictures/calculator.png"), drawCalculatorIllustration},
        {QStringLiteral("data/22.png"), drawReverseConversion},
        {QStringLiteral("pictures/wave.png"), drawWaveDrawing},
        {QStringLiteral("data/15.png"), drawSoundTask1Wave},
        {QStringLiteral("data/16.png"), drawSoundTask1Discretized},
        {QStringLiteral("data/17.png"), drawSoundTask2Wave},
        {QStringLiteral("data/18.png"), drawSoundTask2Discretized},
        {QStringLiteral("pictures/binary-digits.jpg"), drawBinaryDigits},
        // The teacher's guide shows today's Calculator doing the conversions of the exercise's
        // pictures.
        {QStringLiteral("docs/guide/calculator-decimal-to-binary.png"),
         [] {
             return drawProgrammerCalculator(CalculatorWindow::NumberSystem::Dec,
                                             CalculatorExamples::DecimalToBinary);
         }},
        {QStringLiteral("docs/guide/calculator-binary-to-decimal.png"),
         [] {
             return drawProgrammerCalculator(CalculatorWindow::NumberSystem::Bin,
                                             CalculatorExamples::BinaryToDecimal);
         }},
    };
    // The pictures whose code rows the pupil writes, drawn from the rows of their tasks.
    for (const ExerciseTask &task : GraphicsTasks) {
        if (!task.answerRows.isEmpty()) {
            const QStringList rows = task.answerRows;
            pictures.append(
                {QStringLiteral("data/") + task.file, [rows] { return drawCodedPicture(rows); }});
        }
    }
    // The icon: one PNG of each size, installed for the desktops, and the window sizes again
    // stored ready to show, built into the program.
    for (const int size : AppIconSizes) {
        const auto draw = [size] { return drawAppIcon(size); };
        pictures.append({QStringLiteral("pictures/icon/%1.png").arg(size), draw});
        if (std::find(std::begin(WindowIconSizes), std::end(WindowIconSizes), size) !=
            std::end(WindowIconSizes))
            pictures.append({QStringLiteral("pictures/icon/%1.pixels").arg(size), draw});
    }
    return pictures;
}
