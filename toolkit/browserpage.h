// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда Битовичка <bitovichok@example.org>
#pragma once

// What the program does differently when it runs in a page of a browser.

// A page has no Arial and no font of the system to stand in for it: the program brings
// Liberation Sans, which has Arial's metrics, so that the windows are laid out as designed.
void bringArialStandIn();

// In the browser the main event loop never returns, so the page would never learn that the
// program ended: right after the handler that ends it, the program exits with this status,
// which the page's loader reports to the page.
void endProgramInPage(int exitStatus);
