#include "button.h"

#include "control.h"

TButton::TButton(QWidget *parent, const char *name, const QRect &geometry, const QString &caption)
    : QPushButton(caption, parent)
{
    placeControl(this, name, geometry);
    setAutoDefault(false);
    setDefault(false);
}
