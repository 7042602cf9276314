// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <memory>

class QAccessibleEvent;

// Qt reports a text typed into, pasted into or erased from an edit or a memo as it is shown:
// a screen reader would read an erased code as one large number. Once called, every such
// report reaches screen readers in the spoken form, with its positions in the spoken text,
// as the fields themselves are read (spokentext.h). Qt passes its reports through this only
// while a screen reader is running.
void speakTextChangesInSpokenForm();

// The report of a change in an edit's or a memo's text as screen readers are to have it;
// nothing for any other report.
std::unique_ptr<QAccessibleEvent> spokenTextChange(QAccessibleEvent *event);
