// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "spokentextinterface.h"

#include <algorithm>

void SpokenTextInterface::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
    const auto [start, end] = shownSelection();
    // The offsets stay 0 and 0 for an empty selection and for an index other than 0, as there is
    // one selection at most.
    if (selectionIndex != 0 || start == end)
        return;
    // One spoken form serves both ends, since each call to spoken() builds it anew from the shown
    // text.
    const SpokenText text = spoken();
    *startOffset = text.spokenPosition(start);
    *endOffset = text.spokenPosition(end);
}

int SpokenTextInterface::selectionCount() const
{
    const auto [start, end] = shownSelection();
    return start == end ? 0 : 1;
}

void SpokenTextInterface::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void SpokenTextInterface::removeSelection(int selectionIndex)
{
    // Deselecting is asking for an empty range at the caret.
    if (selectionIndex == 0)
        setShownSelection(shownCursor(), shownCursor());
}

void SpokenTextInterface::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    const SpokenText text = spoken();
    // An offset on an added space goes to the digit after it. With 101 spoken as "1 0 1", offsets
    // 0 to 3 select shown characters 0 to 2, which is 10.
    setShownSelection(text.shownPosition(startOffset), text.shownPosition(endOffset));
}

int SpokenTextInterface::cursorPosition() const
{
    return spoken().spokenPosition(shownCursor());
}

void SpokenTextInterface::setCursorPosition(int position)
{
    setShownCursor(spoken().shownPosition(position));
}

QString SpokenTextInterface::text(int startOffset, int endOffset) const
{
    const QString all = spoken().text();
    // A negative end, or one past the text, means the end of the text. It is settled first because
    // clamp needs an upper bound that is not below 0. For "1 0 1", text(2, -1) gives "0 1".
    if (endOffset < 0 || endOffset > all.size())
        endOffset = int(all.size());
    startOffset = std::clamp(startOffset, 0, endOffset);
    return all.mid(startOffset, endOffset - startOffset);
}

int SpokenTextInterface::characterCount() const
{
    // Added spaces count too: a shown 101 has 5 characters here.
    return int(spoken().text().size());
}

QRect SpokenTextInterface::characterRect(int offset) const
{
    return shownCharacterRect(spoken().shownPosition(offset));
}

int SpokenTextInterface::offsetAtPoint(const QPoint &point) const
{
    const int shown = shownOffsetAt(point);
    // The -1 for no character must skip the mapping, which would clamp it to 0 and report the
    // first character.
    return shown < 0 ? -1 : spoken().spokenPosition(shown);
}

void SpokenTextInterface::scrollToSubstring(int, int) {}

QString SpokenTextInterface::attributes(int, int *startOffset, int *endOffset) const
{
    // One run of text without attributes of its own.
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}
