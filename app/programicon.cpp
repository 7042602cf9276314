#include "programicon.h"

QIcon programIcon()
{
    // The sizes a title bar and a task bar show. The desktop menu takes the larger ones
    // from the installed icon theme, so the window carries no more than it needs.
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64})
        icon.addFile(QStringLiteral(":/pictures/icon/%1.png").arg(size), QSize(size, size));
    return icon;
}
