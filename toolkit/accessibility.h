// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

// Tells screen readers what the toolkit's own controls are: a secondary window is a dialog,
// an image box an image described by its name, a shape a cell that is checked once painted
// and pressed by the action "Press", an announcer a notification. Every such control calls
// this when it is made; the first call installs the interfaces.
void useToolkitAccessibility();
