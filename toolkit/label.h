// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QColor>
#include <QLabel>

// A label either sized to its text, growing from its top-left corner (empty: no visible
// space), or of a fixed size with its text centred and word-wrapped.
class TLabel : public QLabel
{
    Q_OBJECT

public:
    // Sized to its text.
    TLabel(QWidget *parent, const char *name, const QPoint &topLeft, const QString &caption = {});
    // Fixed size, text centred and wrapped.
    TLabel(QWidget *parent, const char *name, const QRect &box, const QString &caption = {});

    virtual void setCaption(const QString &caption);
    QString caption() const { return text(); }

    // What screen readers say before the caption, as the heading of a text they would
    // otherwise hear without it; not shown.
    void setSpokenHeading(const QString &heading);
    QString spokenName() const { return spokenHeading + caption(); }

    void setFontColor(const QColor &color);
    QColor fontColor() const;

    // A new font changes an autosized label's size.
    void setLabelFont(const QFont &font);
    void setLabelFont(const QFont &font, const QColor &color);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fitToText();

    bool autoSize;
    bool fitPending = false;
    QString spokenHeading;
};
