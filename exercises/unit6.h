// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include "exerciseform.h"

namespace unit6
{
// The task on screen, 1 or 2, once the window has been opened.
extern int z;
} // namespace unit6

// Sound coding: the pupil looks at a sound wave, discretizes it with the third button and
// types the codes of the marked points, read off an amplitude scale of eight levels.
class TForm6 : public ExerciseForm
{
    Q_OBJECT

public:
    TForm6();

    // Shows the discretized wave of the task and the instructions for typing its codes;
    // only then can the answer be checked.
    void Button3Click();

    TButton *Button3 = nullptr;

protected:
    void layOutControls() override;
    void prepareTasks() override;
    void stepTo(int number) override;
    void setButtonsForNewTask() override;

private:
    // The task-shown instruction line and the task's wave, read from its file.
    void showWave(int number);
};

extern TForm6 *Form6;
