// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "testsupport.h"

#include "application.h"
#include "button.h"
#include "edit.h"
#include "form.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>

#ifdef Q_OS_WIN
namespace
{

// The offscreen platform on Windows knows only the fonts of the folder it is given. Where Arial
// is not among them (under Wine), Liberation Sans, with the same metrics, stands in for it, as
// fontconfig makes it stand in on Linux. Where Arial is there, Qt takes Arial itself.
void standInForArial()
{
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}
// Qt runs the function while the application object is constructed, so the substitution stands
// before a window asks for its font.
Q_COREAPP_STARTUP_FUNCTION(standInForArial)

} // namespace
#endif

ErrorBoxRecorder::ErrorBoxRecorder(ErrorBoxAnswer answer, std::function<void()> whenShown)
{
    // The box replaced is kept for the destructor to put back. The new one refers to this
    // recorder, so it must not stay installed after the recorder is gone; nested recorders have to
    // end in reverse order.
    previous = replaceErrorBox([this, answer, whenShown](const QString &message) {
        // Recorded before the callback runs, so that the callback already finds the message in the
        // list.
        messages << message;
        if (whenShown)
            whenShown();
        return answer;
    });
}

ErrorBoxRecorder::~ErrorBoxRecorder()
{
    replaceErrorBox(previous);
}

void typeText(QWidget *widget, const QString &text)
{
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
}

void click(const QWidget *window, const QString &button)
{
    QTest::mouseClick(control<TButton>(window, button), Qt::LeftButton);
}

void answer(QWidget *window, const QString &text)
{
    auto *field = control<TEdit>(window, "Edit1");
    field->clear();
    typeText(field, text);
    click(window, QStringLiteral("Button1"));
}

void checkDesignedControl(const QWidget *window, const QString &name, const QRect &geometry,
                          const QString &text, bool bold)
{
    const auto *control = window->findChild<const QWidget *>(name);
    // A failed check returns from this function alone; the caller goes on with its next statement.
    QVERIFY2(control, qPrintable(name));
    if (geometry.isEmpty())
        QCOMPARE(control->pos(), geometry.topLeft());
    else
        QCOMPARE(control->geometry(), geometry);
    QCOMPARE(control->property("text").toString(), text);
    QCOMPARE(control->font().family(), QStringLiteral("Arial"));
    QCOMPARE(control->font().pixelSize(), 16);
    QCOMPARE(control->font().bold(), bold);
    // The caption must leave 8 pixels of the width free: a button 100 pixels wide takes a caption
    // of up to 92.
    if (qobject_cast<const QPushButton *>(control))
        QVERIFY(QFontMetrics(control->font()).horizontalAdvance(text) + 8 <= control->width());
}

void addDesignedControlColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bold");
}

void checkDesignedControlRow(const QWidget *window)
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(bool, bold);
    checkDesignedControl(window, name, geometry, text, bold);
}

QStringList tabOrder(QWidget *window)
{
    QStringList names;
    // The focus chain is a ring: the walk ends when it comes back to the window, which is itself
    // not listed.
    for (QWidget *widget = window->nextInFocusChain(); widget != window;
         widget = widget->nextInFocusChain()) {
        if (widget->focusPolicy() & Qt::TabFocus)
            names << widget->objectName();
    }
    return names;
}

void whenOpened(QWidget *window, const std::function<void()> &body)
{
    // The timer fires once an event loop runs, so this has to be called before the modal loop
    // starts. The body is copied into the timer's function and may outlive the caller's own.
    QTimer::singleShot(0, window, [window, body] {
        body();
        // The body may have closed the window already, for example with Esc.
        if (window->isVisible())
            window->close();
    });
}

void whileModal(TForm *form, const std::function<void()> &body)
{
    // The order matters: ShowModal returns after the window is closed, too late to arrange
    // anything inside its loop.
    whenOpened(form, body);
    form->ShowModal();
}

QPoint centreOf(const QWidget *control)
{
    return control->mapTo(control->window(), control->rect().center());
}

bool clickOpensWindow(QWidget *window, const QPoint &where)
{
    // Compared with the level at the call and not with a fixed number, so that it also works
    // inside another window's modal loop: called at level 2, a window opened by the click runs at
    // level 3.
    const int loopLevel = QThread::currentThread()->loopLevel();
    bool opened = false;
    QTimer::singleShot(0, window, [&] {
        if (QThread::currentThread()->loopLevel() > loopLevel) {
            opened = true;
            Application->Terminate();
        }
    });
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, where);
    // When the click opened nothing, the timer may still be waiting. It refers to local variables,
    // so it gets its turn here, before they go; processEvents does not raise the loop level.
    QCoreApplication::processEvents();
    return opened;
}

TemporaryWorkingDirectory::TemporaryWorkingDirectory() : previous(QDir::currentPath())
{
    QDir::setCurrent(directory.path());
}

TemporaryWorkingDirectory::~TemporaryWorkingDirectory()
{
    // Runs before the members are destroyed, so the directory is no longer the current one when
    // QTemporaryDir removes it; Windows refuses to remove a current directory.
    QDir::setCurrent(previous);
}

void TemporaryWorkingDirectory::writeFile(const QString &name, const QByteArray &content) const
{
    QFile file(directory.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write test file %s", qPrintable(name));
}

void TemporaryWorkingDirectory::copyDataFile(const QString &name) const
{
    const QDir dataFolder(QStringLiteral(PROJECT_DATA_DIR));
    // QFile::copy does not replace an existing file, so copying one name twice into the same
    // directory stops the test.
    if (!QFile::copy(dataFolder.filePath(name), directory.filePath(name)))
        qFatal("cannot copy data file %s", qPrintable(name));
}

bool hasBinaryCode(const QString &text)
{
    // "101" matches, but a lone "1" does not, nor does "1012": the digits around a match are
    // looked at too, so no part of a longer number counts.
    static const QRegularExpression code(QStringLiteral("(?<!\\d)[01]{2,}(?!\\d)"));
    return text.contains(code);
}
