// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QString>

#include <functional>

enum class ErrorBoxAnswer { Ok, Cancel };

// Asks the user about a failure: OK goes on, Cancel ends the program.
using ErrorBox = std::function<ErrorBoxAnswer(const QString &message)>;

// Shows the error box: the program file's name as title, an error icon, the message,
// OK and Cancel. Closing the box counts as Cancel.
ErrorBoxAnswer showErrorBox(const QString &message);

// Puts another box in place of the real one, so tests can answer it; returns the previous one.
ErrorBox replaceErrorBox(ErrorBox box);
