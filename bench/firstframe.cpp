// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "firstframe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTextStream>
#include <QWidget>

#include <time.h>

namespace
{

// Reports when a window first paints: an event filter catches the paint event, and a queued call
// prints the clock and ends the event loop with code 0.
class FirstFrameWatch : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A window gets many paint events; the flag lets just the first one report.
        if (event->type() == QEvent::Paint && !seen) {
            seen = true;
            // Queued, so that it runs once the frame has been painted and flushed.
            QMetaObject::invokeMethod(
                this,
                [] {
                    QTextStream(stdout) << monotonicNanoseconds() << Qt::endl;
                    QCoreApplication::exit(0);
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen = false;
};

} // namespace

long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // 2 s and 5 ns give 2000000005; the LL factor keeps the product in 64 bits.
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

void reportFirstFrame(QWidget *window)
{
    // The window owns the watch as its parent and deletes it.
    window->installEventFilter(new FirstFrameWatch(window));
}
