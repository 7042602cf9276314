// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "accessibility.h"

#include "announcer.h"
#include "button.h"
#include "edit.h"
#include "form.h"
#include "image.h"
#include "label.h"
#include "memo.h"
#include "shape.h"
#include "spokentextchanges.h"
#include "spokentextinterface.h"
#include "textfieldaccessible.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QPointer>

namespace
{

const char ControllerProperty[] = "bitovichokController";

// A push button, pressed by Space, that may be controlled by another button.
class ButtonAccessible : public QAccessibleWidget
{
public:
    explicit ButtonAccessible(TButton *button) : QAccessibleWidget(button, QAccessible::Button) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = button()->isDown();
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return QString(button()->text()).remove(QLatin1Char('&'));
        return QAccessibleWidget::text(kind);
    }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        return QAccessibleWidget::relations(match) + controllerRelations(widget(), match);
    }

    QStringList actionNames() const override
    {
        if (!button()->isEnabled())
            return {};
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        // Clicked later, as a pupil's click is: the handler may open a box with a loop of
        // its own, which must not run inside the screen reader's call.
        if (action == pressAction() && button()->isEnabled())
            button()->animateClick();
        else
            QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString &action) const override
    {
        if (action == pressAction())
            return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    TButton *button() const { return static_cast<TButton *>(widget()); }
};

// A picture, named for what it is. One told in words is read as a read-only text of its
// lines, with the caret at the start of the line the keyboard is on. A screen reader asks what
// an object is once: every picture is an image with a text, empty while it is not told.
class ImageAccessible : public QAccessibleWidget,
                        public QAccessibleImageInterface,
                        public SpokenTextInterface
{
public:
    explicit ImageAccessible(TImage *image) : QAccessibleWidget(image, QAccessible::Graphic) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (!image()->textAlternative().isEmpty()) {
            state.readOnly = true;
            state.multiLine = true;
        }
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ImageInterface)
            return static_cast<QAccessibleImageInterface *>(this);
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Both bases name a function text: the widget's texts by kind and the text interface's
    // range of characters, each kept.
    using SpokenTextInterface::text;
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Description)
            return spokenForm(widget()->accessibleDescription());
        return QAccessibleWidget::text(kind);
    }

    QString imageDescription() const override { return widget()->accessibleName(); }
    QSize imageSize() const override { return widget()->size(); }
    QPoint imagePosition() const override { return rect().topLeft(); }

protected:
    QString shownText() const override
    {
        return image()->textAlternative().join(QLatin1Char('\n'));
    }

    int shownCursor() const override
    {
        int start = 0;
        for (int line = 0; line < image()->currentLine(); ++line)
            start += int(image()->textAlternative().at(line).size()) + 1;
        return start;
    }

    void setShownCursor(int) override {}

private:
    TImage *image() const { return static_cast<TImage *>(widget()); }
};

// A label read in its spoken form, with its spoken heading, unless it has a name of its own;
// it may name the button controlling it.
class LabelAccessible : public QAccessibleWidget
{
public:
    explicit LabelAccessible(TLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return spokenForm(static_cast<TLabel *>(widget())->spokenName());
        return QAccessibleWidget::text(kind);
    }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        return QAccessibleWidget::relations(match) + controllerRelations(widget(), match);
    }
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
        // Under a picture that covers the grid the cell is not to be seen.
        if (shape()->isCovered()) {
            state.invisible = true;
            state.offscreen = true;
        }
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

// Named by the message it announced last, in its spoken form. For Orca it reports the
// application as its parent, not its window: Orca presents a notification together with the
// ancestors it thinks new to the user, and for a dialog that is every label in it, read before
// the message. UI Automation raises the notification on the control as it is.
class AnnouncerAccessible : public QAccessibleWidget
{
public:
    explicit AnnouncerAccessible(TAnnouncer *announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification)
    {
    }

#ifndef Q_OS_WIN
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(qApp);
    }
#endif

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return spokenForm(static_cast<TAnnouncer *>(widget())->message());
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
    if (auto *label = qobject_cast<TLabel *>(object))
        return new LabelAccessible(label);
    if (auto *memo = qobject_cast<TMemo *>(object))
        return memoAccessible(memo);
    if (auto *edit = qobject_cast<TEdit *>(object))
        return editAccessible(edit);
    if (auto *button = qobject_cast<TButton *>(object))
        return new ButtonAccessible(button);
    return nullptr;
}

} // namespace

void useToolkitAccessibility()
{
    // Installing the same factory again does nothing.
    QAccessible::installFactory(toolkitAccessible);
    speakTextChangesInSpokenForm();
}

void setControlledBy(QWidget *control, QWidget *controller)
{
    control->setProperty(ControllerProperty, QVariant::fromValue(QPointer<QWidget>(controller)));
}

QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
controllerRelations(const QWidget *control, QAccessible::Relation match)
{
    const auto controller = control->property(ControllerProperty).value<QPointer<QWidget>>();
    if (!(match & QAccessible::Controller) || !controller)
        return {};
    // The pair names the other object and what it is to this one: its controller.
    return {{QAccessible::queryAccessibleInterface(controller), QAccessible::Controller}};
}
