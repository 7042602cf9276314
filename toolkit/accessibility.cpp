// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "accessibility.h"

#include "announcer.h"
#include "form.h"
#include "image.h"
#include "shape.h"

#include <QAccessibleWidget>

namespace
{

class ImageAccessible : public QAccessibleWidget, public QAccessibleImageInterface
{
public:
    explicit ImageAccessible(TImage *image) : QAccessibleWidget(image, QAccessible::Graphic) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ImageInterface)
            return static_cast<QAccessibleImageInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString imageDescription() const override { return widget()->accessibleName(); }
    QSize imageSize() const override { return widget()->size(); }
    QPoint imagePosition() const override { return rect().topLeft(); }
};

// A cell of a grid: a check box that is checked while it is painted. Pressing and toggling
// are one action, the shape's press: Qt's UI Automation bridge toggles a check box through
// the toggle action.
class ShapeAccessible : public QAccessibleWidget
{
public:
    explicit ShapeAccessible(TShape *shape) : QAccessibleWidget(shape, QAccessible::CheckBox) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = shape()->isPainted();
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction(), toggleAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction() || action == toggleAction())
            shape()->press();
        else
            QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString &action) const override
    {
        if (action == pressAction() || action == toggleAction())
            return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    TShape *shape() const { return static_cast<TShape *>(widget()); }
};

// Named by the message it announced last.
class AnnouncerAccessible : public QAccessibleWidget
{
public:
    explicit AnnouncerAccessible(TAnnouncer *announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<TAnnouncer *>(widget())->message();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface *toolkitAccessible(const QString &, QObject *object)
{
    if (auto *form = qobject_cast<TForm *>(object))
        return new QAccessibleWidget(form, QAccessible::Dialog);
    if (auto *image = qobject_cast<TImage *>(object))
        return new ImageAccessible(image);
    if (auto *shape = qobject_cast<TShape *>(object))
        return new ShapeAccessible(shape);
    if (auto *announcer = qobject_cast<TAnnouncer *>(object))
        return new AnnouncerAccessible(announcer);
    return nullptr;
}

} // namespace

void useToolkitAccessibility()
{
    // Installing the same factory again does nothing.
    QAccessible::installFactory(toolkitAccessible);
}
