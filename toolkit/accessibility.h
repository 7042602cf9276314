// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QAccessible>

class QWidget;

// Tells screen readers what the toolkit's own controls are: a secondary window is a dialog,
// an image box an image described by its name, a shape a cell that is checked once painted
// and pressed by the action "Press", an announcer a notification, a button a push button that
// may name the button controlling it. Every such control calls
// this when it is made; the first call installs the interfaces.
void useToolkitAccessibility();

// Screen readers are told that the button or field is controlled by the controller, a button
// whose press is reported before the focus comes on to it: Orca then lets that report finish
// rather than cut it off for the focus move.
void setControlledBy(QWidget *control, QWidget *controller);
// The relation set by setControlledBy, to add to an accessible interface's own relations.
QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
controllerRelations(const QWidget *control, QAccessible::Relation match);
