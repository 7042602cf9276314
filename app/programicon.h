#pragma once

#include <QIcon>

// The program's window icon; the window manager picks the size it needs for title bars, the
// taskbar and the window switcher.
QIcon programIcon();
