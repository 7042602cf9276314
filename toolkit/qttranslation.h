// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

class QObject;

// Qt's own words in Russian, like the rest of the interface: the buttons of message boxes, the
// context menu of text fields. The translation comes with Qt (on Debian in
// qt6-translations-l10n, on Windows beside the program); without it those words stay English.
// The translation is in force while the owner lives.
void installQtTranslation(QObject *owner);
