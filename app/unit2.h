// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include "form.h"

class TImage;
class TLabel;
class TMemo;

// The About window: the program's title and version, a picture, the author block and a
// note on what the program is for. The pupil may edit the note; it keeps the edits until
// the program ends.
class TForm2 : public TForm
{
    Q_OBJECT

public:
    TForm2();

    TLabel *Label1 = nullptr;
    TLabel *Label2 = nullptr;
    TImage *Image1 = nullptr;
    TLabel *Label3 = nullptr;
    TMemo *Memo1 = nullptr;

protected:
    void layOutControls() override;
};

extern TForm2 *Form2;
