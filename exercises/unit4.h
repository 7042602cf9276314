// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include "exerciseform.h"

namespace unit4
{
// The task on screen, 1 to 4, once the window has been opened.
extern int z;
} // namespace unit4

// Number coding: the pupil converts two decimal numbers into binary and two binary numbers
// into decimal with the Calculator, guided by an instruction line and a picture of how the
// conversion is made there.
class TForm4 : public ExerciseForm
{
    Q_OBJECT

public:
    TForm4();

protected:
    void layOutControls() override;
    // Puts back the designed instruction and the calculator illustration.
    void prepareTasks() override;
    // At the task that names a picture, the instruction and the picture turn to the
    // conversion back to decimal.
    void stepTo(int number) override;
};

extern TForm4 *Form4;
