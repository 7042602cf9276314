// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "textfieldaccessible.h"

#include "accessibility.h"

#include "edit.h"
#include "memo.h"
#include "spokentextinterface.h"

#include <QAccessibleWidget>
#include <QTextCursor>

namespace
{

class TextFieldAccessible : public QAccessibleWidget, public SpokenTextInterface
{
public:
    TextFieldAccessible(QWidget *field, bool multiLine)
        : QAccessibleWidget(field, QAccessible::EditableText), multiLine(multiLine)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.multiLine = multiLine;
        state.readOnly = isReadOnly();
        state.editable = !isReadOnly();
        state.selectableText = true;
        return state;
    }

    // Both bases name a function text: the widget's texts by kind and the text interface's
    // range of characters, each kept.
    using SpokenTextInterface::text;
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return spokenForm(shownText());
        return QAccessibleWidget::text(kind);
    }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        return QAccessibleWidget::relations(match) + controllerRelations(widget(), match);
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

protected:
    virtual bool isReadOnly() const = 0;

private:
    const bool multiLine;
};

class EditAccessible : public TextFieldAccessible
{
public:
    explicit EditAccessible(TEdit *edit) : TextFieldAccessible(edit, false) {}

protected:
    bool isReadOnly() const override { return edit()->isReadOnly(); }
    QString shownText() const override { return edit()->text(); }
    int shownCursor() const override { return edit()->cursorPosition(); }
    void setShownCursor(int position) override { edit()->setCursorPosition(position); }

    std::pair<int, int> shownSelection() const override
    {
        if (!edit()->hasSelectedText())
            return {0, 0};
        const int start = edit()->selectionStart();
        return {start, start + int(edit()->selectedText().size())};
    }

    void setShownSelection(int start, int end) override
    {
        edit()->setSelection(start, end - start);
    }

    // A line edit does not tell where each character is drawn: every one lies in the field.
    QRect shownCharacterRect(int) const override
    {
        return QRect(edit()->mapToGlobal(QPoint(0, 0)), edit()->size());
    }

    int shownOffsetAt(const QPoint &point) const override
    {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }

private:
    TEdit *edit() const { return static_cast<TEdit *>(widget()); }
};

class MemoAccessible : public TextFieldAccessible
{
public:
    explicit MemoAccessible(TMemo *memo) : TextFieldAccessible(memo, true) {}

protected:
    bool isReadOnly() const override { return memo()->isReadOnly(); }
    QString shownText() const override { return memo()->toPlainText(); }
    int shownCursor() const override { return memo()->textCursor().position(); }

    void setShownCursor(int position) override
    {
        QTextCursor cursor = memo()->textCursor();
        cursor.setPosition(position);
        memo()->setTextCursor(cursor);
    }

    std::pair<int, int> shownSelection() const override
    {
        const QTextCursor cursor = memo()->textCursor();
        return {cursor.selectionStart(), cursor.selectionEnd()};
    }

    void setShownSelection(int start, int end) override
    {
        QTextCursor cursor = memo()->textCursor();
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        memo()->setTextCursor(cursor);
    }

    QRect shownCharacterRect(int position) const override
    {
        QTextCursor cursor = memo()->textCursor();
        cursor.setPosition(position);
        const QRect rect = memo()->cursorRect(cursor);
        return QRect(memo()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
    }

    int shownOffsetAt(const QPoint &point) const override
    {
        const QPoint inside = memo()->viewport()->mapFromGlobal(point);
        if (!memo()->viewport()->rect().contains(inside))
            return -1;
        return memo()->cursorForPosition(inside).position();
    }

private:
    TMemo *memo() const { return static_cast<TMemo *>(widget()); }
};

} // namespace

QAccessibleInterface *editAccessible(TEdit *edit)
{
    return new EditAccessible(edit);
}

QAccessibleInterface *memoAccessible(TMemo *memo)
{
    return new MemoAccessible(memo);
}
