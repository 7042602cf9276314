#pragma once

#include <QIcon>

// The program's icon in every size it is built in with; the window manager picks the size
// it needs for title bars, the taskbar and the window switcher.
QIcon programIcon();
