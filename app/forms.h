// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

class TApplication;

// Creates the program's windows in their order, hidden; the first is the main window. Each
// exercise window shows its completion mark on the main window once it is solved.
void CreateForms(TApplication &application);
