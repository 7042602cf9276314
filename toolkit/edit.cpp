#include "edit.h"

#include "control.h"

TEdit::TEdit(QWidget *parent, const char *name, const QRect &geometry) : QLineEdit(parent)
{
    placeControl(this, name, geometry);
}
