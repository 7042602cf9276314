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
    : QWidget(nullptr, frameFor(border))
{
    useToolkitAccessibility();
    applyWindowDesign(this, caption, clientArea);
    if (border == BorderStyle::ToolWindow)
        setFixedSize(clientArea.size());
    setWindowModality(Qt::ApplicationModal);
}

void TForm::EnsureControls()
{
    if (controlsMade)
        return;
    controlsMade = true;
    CreateControls();
}

bool TForm::Open()
{
    EnsureControls();
    show();
    raise();
    activateWindow();
    // FormActivate is called here and nowhere else: Qt's own show and activation events
    // also come on restore from minimise and on every switch back to the window.
    return runGuarded([this] { FormActivate(); }, [this] { hide(); });
}

int TForm::ShowModal()
{
    if (!Open())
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
