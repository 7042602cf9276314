// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include "spokentext.h"

#include <QAccessibleTextInterface>

// The text of a control as screen readers read it: its spoken form (spokentext.h), with the
// caret, the selection and the places of the characters taken from what is shown. A control
// gives its shown text, caret and selection; positions are mapped both ways.
class SpokenTextInterface : public QAccessibleTextInterface
{
public:
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;

    int cursorPosition() const override;
    void setCursorPosition(int position) override;

    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;

    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;

    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

protected:
    virtual QString shownText() const = 0;
    virtual int shownCursor() const = 0;
    virtual void setShownCursor(int position) = 0;
    // The selected part of the shown text; empty when nothing is selected.
    virtual std::pair<int, int> shownSelection() const { return {0, 0}; }
    virtual void setShownSelection(int, int) {}
    // On the screen, in global coordinates.
    virtual QRect shownCharacterRect(int) const { return {}; }
    virtual int shownOffsetAt(const QPoint &) const { return -1; }

private:
    SpokenText spoken() const { return SpokenText(shownText()); }
};
