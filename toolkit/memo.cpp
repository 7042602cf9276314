// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "memo.h"

#include "accessibility.h"
#include "control.h"

#include <QTextOption>

TMemo::TMemo(QWidget *parent, const char *name, const QRect &geometry) : QPlainTextEdit(parent)
{
    useToolkitAccessibility();
    placeControl(this, name, geometry);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
}

QStringList TMemo::lines() const
{
    // Shift+Enter makes a line separator inside a paragraph; toPlainText turns both kinds of
    // break into a line feed, so every line the user sees is a line here.
    return toPlainText().split(QLatin1Char('\n'));
}

QString TMemo::line(int index) const
{
    const QStringList all = lines();
    return index >= 0 && index < all.size() ? all.at(index) : QString();
}

void TMemo::appendLine(const QString &line)
{
    appendPlainText(line);
}

void TMemo::setCentred()
{
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(Qt::AlignHCenter);
    document()->setDefaultTextOption(option);
}

void TMemo::setFontColor(const QColor &color)
{
    QPalette colors = palette();
    colors.setColor(QPalette::Text, color);
    setPalette(colors);
}

void TMemo::changeEvent(QEvent *event)
{
    // Made read-only, a plain text edit lets only the mouse select: the keyboard gets its
    // caret back.
    if (event->type() == QEvent::ReadOnlyChange && isReadOnly())
        setTextInteractionFlags(textInteractionFlags() | Qt::TextSelectableByKeyboard);
    QPlainTextEdit::changeEvent(event);
}
