// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

class QAccessibleInterface;
class TEdit;
class TMemo;

// What screen readers are told of a text field: its text in the spoken form, so that a code
// typed or shown in it is read digit by digit, editable unless it is read-only, with the caret
// and the selection where the keyboard has them.
QAccessibleInterface *editAccessible(TEdit *edit);
QAccessibleInterface *memoAccessible(TMemo *memo);
