// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <functional>

// Runs an event handler so that no failure crosses Qt's event loop. A failure ends the
// handler at once (what it did before stays), runs beforeReport, and is shown in the
// error box; Cancel there ends the program. Returns whether the handler ran to its end.
bool runGuarded(const std::function<void()> &handler,
                const std::function<void()> &beforeReport = {});

// The form's handler as a slot that runs it inside the error guard.
template <class Form> auto guarded(Form *form, void (Form::*handler)())
{
    return [form, handler] { runGuarded([form, handler] { (form->*handler)(); }); };
}
