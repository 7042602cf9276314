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
public:
    TForm2();

    TLabel *Label1;
    TLabel *Label2;
    TImage *Image1;
    TLabel *Label3;
    TMemo *Memo1;

protected:
    void FormActivate() override;
};

extern TForm2 *Form2;
