// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "style.h"

#include "outline.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>

#include <optional>

namespace
{

// A standard picture of a style that is loaded at its first use.
class DeferredStandardIcon : public QIconEngine
{
public:
    // Keeps just the style and the picture's id; nothing is loaded until one of the overrides
    // below calls loaded().
    DeferredStandardIcon(const QStyle *style, QStyle::StandardPixmap which)
        : style(style), which(which)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return loaded().pixmap(size, mode, state);
    }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return loaded().actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return loaded().availableSizes(mode, state);
    }

    // The copy starts without a picture, even when this engine has loaded its own, and fetches it
    // at its own first use.
    QIconEngine *clone() const override { return new DeferredStandardIcon(style, which); }

private:
    const QIcon &loaded()
    {
        // The first call asks the style for the picture; later calls return the stored icon. Being
        // optional, the field tells a picture not yet asked for from one that came back empty.
        if (!icon)
            icon = style->standardIcon(which);
        return *icon;
    }

    // Not owned: the style must still exist when the picture is first needed.
    const QStyle *style;
    QStyle::StandardPixmap which;
    std::optional<QIcon> icon;
};

} // namespace

// The style the platform would draw with, but for Windows 11's: its themed style of Windows 10
// there. An empty name leaves the platform's own.
static QString designedBaseStyle()
{
    return QApplication::style()->name() == QLatin1String("windows11")
               ? QStringLiteral("windowsvista")
               : QString();
}

// The base is chosen from the application's current style, so a QApplication must exist before
// this object is made.
TStyle::TStyle() : QProxyStyle(designedBaseStyle()) {}

QIcon TStyle::standardIcon(StandardPixmap which, const QStyleOption *option,
                           const QWidget *widget) const
{
    // The engine is given the base style, not this one: asked through this override, loaded()
    // would get another deferred icon instead of the picture, and drawing it would repeat that
    // without end. The QIcon takes ownership of the engine.
    if (which == SP_ToolBarHorizontalExtensionButton)
        return QIcon(new DeferredStandardIcon(baseStyle(), which));
    return QProxyStyle::standardIcon(which, option, widget);
}

void TStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                           const QWidget *widget) const
{
    if (element != PE_Frame) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // The painter belongs to the caller. Without the save and restore, the half-pixel shift would
    // carry over to whatever is drawn with it after the frame.
    painter->save();
    alignOutlineWithEdge(*painter);
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    painter->restore();
}
