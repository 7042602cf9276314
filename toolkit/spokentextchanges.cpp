// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "spokentextchanges.h"

#include "edit.h"
#include "memo.h"
#include "spokentext.h"

#include <QAccessible>

#include <memory>

namespace
{

// The handler found in place when ours was installed; null when there was none.
QAccessible::UpdateHandler previousHandler = nullptr;

void spokenUpdates(QAccessibleEvent *event);

void forward(QAccessibleEvent *event)
{
    if (previousHandler) {
        previousHandler(event);
        return;
    }
    // Without a handler Qt passes the event on to the platform's bridge.
    QAccessible::installUpdateHandler(nullptr);
    // With our own handler still installed, this call would come back to spokenUpdates and recurse
    // without end. That is why it is taken out before and put back after.
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(spokenUpdates);
}

// The text the field shows now, before or after the change reported: the positions up to
// the change are spoken at the same places in both.
QString shownTextOf(QObject *object)
{
    if (auto *edit = qobject_cast<TEdit *>(object))
        return edit->text();
    if (auto *memo = qobject_cast<TMemo *>(object))
        return memo->toPlainText();
    return {};
}

} // namespace

// Builds a new event and leaves the given one as it is: texts go through spokenForm, positions
// through the field's current text. Null means that the caller should pass on the original.
std::unique_ptr<QAccessibleEvent> spokenTextChange(QAccessibleEvent *event)
{
    QObject *field = event->object();
    if (!qobject_cast<TEdit *>(field) && !qobject_cast<TMemo *>(field))
        return nullptr;
    const SpokenText now(shownTextOf(field));
    // In a field that shows a101, spoken as "a 1 0 1", a change at 1 is reported at 2, past the
    // added space. A negative position becomes 0, and one past the end of the shown text maps to
    // the end of the spoken one.
    const auto spokenAt = [&now](int position) {
        return now.spokenPosition(qBound(0, position, int(now.text().size())));
    };
    std::unique_ptr<QAccessibleTextCursorEvent> copy;
    switch (event->type()) {
    case QAccessible::TextInserted: {
        auto *inserted = static_cast<QAccessibleTextInsertEvent *>(event);
        copy = std::make_unique<QAccessibleTextInsertEvent>(
            field, spokenAt(inserted->changePosition()), spokenForm(inserted->textInserted()));
        break;
    }
    case QAccessible::TextRemoved: {
        auto *removed = static_cast<QAccessibleTextRemoveEvent *>(event);
        copy = std::make_unique<QAccessibleTextRemoveEvent>(
            field, spokenAt(removed->changePosition()), spokenForm(removed->textRemoved()));
        break;
    }
    case QAccessible::TextUpdated: {
        auto *updated = static_cast<QAccessibleTextUpdateEvent *>(event);
        copy = std::make_unique<QAccessibleTextUpdateEvent>(
            field, spokenAt(updated->changePosition()), spokenForm(updated->textRemoved()),
            spokenForm(updated->textInserted()));
        break;
    }
    default:
        return nullptr;
    }
    // The cast holds because the three kinds of event that get this far all derive from the text
    // cursor event; the others have returned above.
    copy->setCursorPosition(
        spokenAt(static_cast<QAccessibleTextCursorEvent *>(event)->cursorPosition()));
    return copy;
}

namespace
{

void spokenUpdates(QAccessibleEvent *event)
{
    // The copy is owned here and lives until forward has returned.
    const std::unique_ptr<QAccessibleEvent> copy = spokenTextChange(event);
    forward(copy ? copy.get() : event);
}

} // namespace

void speakTextChangesInSpokenForm()
{
    // A second installation would save spokenUpdates as its own previous handler, and forward
    // would then call it for ever.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    previousHandler = QAccessible::installUpdateHandler(spokenUpdates);
}
