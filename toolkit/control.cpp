#include "control.h"

#include <QWidget>

void placeControl(QWidget *control, const char *name, const QRect &geometry)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(geometry);
}
