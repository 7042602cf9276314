// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "form.h"

#include "accessibility.h"
#include "application.h"
#include "guard.h"
#include "windowdesign.h"

#include <QCloseEvent>
#include <QEventLoop>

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
}

bool TForm::open()
{
    makeControls();
    // Wherever the pupil dragged the window last time, it opens where it was designed to.
    setGeometry(designedArea);
    show();
    raise();
    activateWindow();
    // FormActivate is called here and nowhere else: Qt's own show and activation events
    // also come on restore from minimise and on every switch back to the window.
    if (!runGuarded([this] { FormActivate(); }, [this] { hide(); }))
        return false;
    focusFirstControl();
    return true;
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
    if (!open())
        return 0;
    QEventLoop loop;
    modalLoop = &loop;
    Application->enterModalLoop(&loop);
    loop.exec(QEventLoop::DialogExec);
    Application->leaveModalLoop(&loop);
    modalLoop = nullptr;
    hide();
    return 0;
}

void TForm::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (modalLoop)
        modalLoop->quit();
}
