// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "label.h"

#include "accessibility.h"
#include "control.h"
#include "windowlifecycle.h"

#include <QAccessible>

TLabel::TLabel(QWidget *parent, const char *name, const QPoint &topLeft, const QString &caption)
    : QLabel(parent), autoSize(true)
{
    useToolkitAccessibility();
    // One pixel is only a start: setCaption below fits the label or leaves fitPending set for
    // showEvent.
    placeControl(this, name, QRect(topLeft, QSize(1, 1)));
    setTextFormat(Qt::PlainText);
    setCaption(caption);
}

TLabel::TLabel(QWidget *parent, const char *name, const QRect &box, const QString &caption)
    : QLabel(parent), autoSize(false)
{
    useToolkitAccessibility();
    placeControl(this, name, box);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setWordWrap(true);
    // During construction this virtual call reaches TLabel's own version even for a TLiveLabel,
    // whose announcer does not exist yet.
    setCaption(caption);
}

void TLabel::setCaption(const QString &caption)
{
    setText(caption);
    fitToText();
}

void TLabel::setSpokenHeading(const QString &heading)
{
    if (heading == spokenHeading)
        return;
    spokenHeading = heading;
    // Screen readers are told by hand, since the heading changes the spoken name while the label's
    // text stays the same.
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
}

void TLabel::setFontColor(const QColor &color)
{
    QPalette colors = palette();
    // This sets the active, inactive and disabled groups alike, so disabling the label keeps the
    // colour.
    colors.setColor(QPalette::WindowText, color);
    setPalette(colors);
}

QColor TLabel::fontColor() const
{
    return palette().color(QPalette::WindowText);
}

void TLabel::setLabelFont(const QFont &font)
{
    setFont(font);
    fitToText();
}

void TLabel::setLabelFont(const QFont &font, const QColor &color)
{
    setFontColor(color);
    setLabelFont(font);
}

void TLabel::showEvent(QShowEvent *event)
{
    if (fitPending)
        fitToText();
    QLabel::showEvent(event);
}

void TLabel::fitToText()
{
    if (!autoSize)
        return;
    // Measuring a text loads its font: a label that is not shown yet is measured when it is.
    fitPending = WindowLifecycle::waitsForFirstShow(this) && !text().isEmpty();
    // Empty text needs no measuring: even before the first show it cancels a fit left pending and
    // shrinks the label to 1 by 1 at once.
    if (!fitPending)
        resize(text().isEmpty() ? QSize(1, 1) : sizeHint());
}
