// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include "exerciseform.h"

namespace unit3
{
// The task on screen, 1 to 4, once the window has been opened.
extern int z;
} // namespace unit3

// Text coding: the pupil decodes two words given as letter codes and encodes two words,
// reading the codes off the built-in letter code table.
class TForm3 : public ExerciseForm
{
    Q_OBJECT

public:
    TForm3();

protected:
    void layOutControls() override;
};

extern TForm3 *Form3;
