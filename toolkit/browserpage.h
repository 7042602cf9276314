// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда Битовичка <bitovichok@example.org>
#pragma once

// What the program does differently when it runs in a page of a browser.

// A page has no Arial and no font of the system to stand in for it: the program brings
// Liberation Sans, which has Arial's metrics, so that the windows are laid out as designed.
void bringArialStandIn();

// In the browser the page learns that the program ended only from emscripten's exit, which Qt's
// loader reports to the page. The program exits with this status in the browser's next turn,
// from the browser's own timer, with its event loops left as they are: ending them first
// (Asyncify unwinding the nested ones) sometimes stopped the program with "memory access out
// of bounds" or "null function" instead, and the page kept waiting.
void endProgramInPage(int exitStatus);
