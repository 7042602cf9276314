// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "guard.h"

#include "application.h"
#include "errorbox.h"
#include "failure.h"

namespace
{

void report(const QString &message, const std::function<void()> &beforeReport)
{
    // Calling an empty function would throw std::bad_function_call, and callers with nothing to do
    // before the box, such as guarded(), pass none.
    if (beforeReport)
        beforeReport();
    if (showErrorBox(message) == ErrorBoxAnswer::Cancel)
        Application->Terminate();
}

} // namespace

bool runGuarded(const std::function<void()> &handler, const std::function<void()> &beforeReport)
{
    try {
        handler();
        return true;
    } catch (const Failure &failure) {
        report(failure.message(), beforeReport);
    } catch (const std::bad_alloc &) {
        // Caught ahead of std::exception, its base class, whose handler would otherwise take it
        // and show what() instead of this text.
        report(QStringLiteral("Недостаточно памяти."), beforeReport);
    } catch (const std::exception &error) {
        report(QString::fromLocal8Bit(error.what()), beforeReport);
    }
    return false;
}
