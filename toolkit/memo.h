// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QPlainTextEdit>

// A multi-line text field: long lines wrap at its width, Enter makes a new line, Tab moves
// on to the next control, and it has no scroll bars. Lines are counted from 0. Read-only, it
// keeps a caret that the arrow keys move, so that screen readers read it line by line.
class TMemo : public QPlainTextEdit
{
    Q_OBJECT

public:
    TMemo(QWidget *parent, const char *name, const QRect &geometry);

    // The line with that index; a line the memo does not have reads as empty.
    QString line(int index) const;
    QStringList lines() const;
    void appendLine(const QString &line);
    void setCentred();
    void setFontColor(const QColor &color);

protected:
    void changeEvent(QEvent *event) override;
};
