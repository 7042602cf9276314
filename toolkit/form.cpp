// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "form.h"

#include "accessibility.h"
#include "application.h"
#include "guard.h"
#include "mainform.h"
#include "windowdesign.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>

namespace
{

Qt::WindowFlags frameFor(TForm::BorderStyle border)
{
    if (border == TForm::BorderStyle::ToolWindow)
        return Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    return Qt::Window;
}

} // namespace

TForm::TForm(const QString &caption, const QRect &clientArea, BorderStyle border)
    : QWidget(nullptr, frameFor(border)), designedArea(clientArea)
{
    useToolkitAccessibility();
    applyWindowDesign(this, caption, clientArea);
    if (border == BorderStyle::ToolWindow)
        setFixedSize(clientArea.size());
    setWindowModality(Qt::ApplicationModal);
}

void TForm::makeControls()
{
    if (controlsMade)
        return;
    controlsMade = true;
    layOutControls();
    relateControls();
}

bool TForm::open()
{
    makeControls();
    // Wherever the pupil dragged the window last time, it opens where it was designed to.
    setGeometry(designedArea);
    showAsDesigned(this);
    raise();
    activateWindow();
    // FormActivate is called here and nowhere else: Qt's own show and activation events
    // also come on restore from minimise and on every switch back to the window.
    if (!runGuarded([this] { FormActivate(); }, [this] { hide(); }))
        return false;
    focusFirstControl();
    return true;
}

void TForm::setLastInTabOrder(QWidget *control)
{
    // setTabOrder moves only controls that take the focus, and in the ring of the tab order the
    // control that comes first already follows the last one, so that setTabOrder leaves it
    // first: the control takes the focus while it is moved, and is moved one stop on before
    // it goes last.
    const auto takesFocus = [](const QWidget *widget) {
        return widget->focusPolicy() != Qt::NoFocus;
    };
    QWidget *last = previousInFocusChain();
    while (last != this && !takesFocus(last))
        last = last->previousInFocusChain();
    QWidget *next = control->nextInFocusChain();
    while (next != this && !takesFocus(next))
        next = next->nextInFocusChain();
    const Qt::FocusPolicy policy = control->focusPolicy();
    control->setFocusPolicy(Qt::TabFocus);
    if (next != this)
        setTabOrder(next, control);
    if (last != this)
        setTabOrder(last, control);
    control->setFocusPolicy(policy);
}

void TForm::focusFirstControl()
{
    // Not the control that had the focus when the window was closed last time: an opening
    // starts anew, after FormActivate has enabled what the first task needs.
    for (QWidget *widget = nextInFocusChain(); widget != this;
         widget = widget->nextInFocusChain()) {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() &&
            widget->isVisibleTo(this)) {
            widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

int TForm::ShowModal()
{
    QPointer<QWidget> returnFocusTo = QApplication::focusWidget();
    // Opened from the menu with the keyboard: the menu bar held the focus only for the choice.
    if (qobject_cast<QMenuBar *>(returnFocusTo)) {
        if (auto *mainWindow = qobject_cast<TMainForm *>(returnFocusTo->window()))
            returnFocusTo = mainWindow->controlBeforeMenu();
    }
    if (!open())
        return 0;
    QEventLoop loop;
    modalLoop = &loop;
    Application->enterModalLoop(&loop);
    loop.exec(QEventLoop::DialogExec);
    Application->leaveModalLoop(&loop);
    modalLoop = nullptr;
    hide();
    if (returnFocusTo && returnFocusTo->isEnabled() && returnFocusTo->isVisible())
        returnFocusTo->setFocus(Qt::OtherFocusReason);
    return 0;
}

void TForm::keyPressEvent(QKeyEvent *event)
{
    // Escape closes the window as its close box does, from any control that leaves the key
    // unused; a window without a cancel button has nothing else to do with it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (modalLoop)
        modalLoop->quit();
}
