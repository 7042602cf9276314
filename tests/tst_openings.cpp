// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "button.h"
#include "edit.h"
#include "graphicsgrid.h"
#include "keyboardpupil.h"
#include "memo.h"
#include "shape.h"
#include "trainerfixture.h"
#include "unit1.h"
#include "unit2.h"
#include "unit3.h"
#include "unit5.h"

#include <QApplication>
#include <QMenuBar>
#include <QtTest>

// What every opening of a window does anew, whatever the last pupil left: its place, the
// keyboard focus, and fields with nothing to undo.
class TestOpenings : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void movedWindowOpensAtItsPlace_data();
    void movedWindowOpensAtItsPlace();
    void focusStartsOnFirstControl_data();
    void focusStartsOnFirstControl();
    void restartLeavesNothingToUndo_data();
    void restartLeavesNothingToUndo();
    void nextLeavesNothingToUndo_data();
    void nextLeavesNothingToUndo();
    void escapeClosesAsTheCloseBox_data();
    void escapeClosesAsTheCloseBox();
    void focusReturnsWhereItWas_data();
    void focusReturnsWhereItWas();
    void gridFrameStartsAtTheFirstCell();

private:
    TrainerFixture trainer{TrainerFixture::Controls::AtFirstOpening};
};

using namespace expected;

namespace
{

// Shared by the tests that hold for every window, About included. The cast matters: QTest wants
// each value to have exactly the type of its column, and Form2 has a type of its own.
void addWindowRows()
{
    QTest::addColumn<TForm *>("form");
    QTest::newRow("About") << static_cast<TForm *>(Form2);
    for (const ExerciseWindow &window : exerciseWindows())
        QTest::newRow(facts(window.topic).name) << window.form;
}

void pressCtrlZ(QWidget *field)
{
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
}

QString textOf(QWidget *field)
{
    if (auto *edit = qobject_cast<TEdit *>(field))
        return edit->text();
    // Whatever is not a TEdit is taken for a TMemo without a check, so callers may pass only these
    // two kinds of field.
    return static_cast<TMemo *>(field)->toPlainText();
}

} // namespace

Q_DECLARE_METATYPE(TForm *)

void TestOpenings::init()
{
    // Qt Test calls init before each data row and not just once per test, so no row works with
    // files that another has changed.
    trainer.freshWorkingFolder(RowsInFiles::OfTheTests);
}

void TestOpenings::movedWindowOpensAtItsPlace_data()
{
    addWindowRows();
}

// The first opening supplies the expected place, so no coordinates are written down here. A window
// designed at (311, 54) with size 713 by 573 is sent to (431, 134) with size 753 by 603, and the
// second opening must undo both the move and the growth.
void TestOpenings::movedWindowOpensAtItsPlace()
{
    QFETCH(TForm *, form);
    QRect designed;
    whileModal(form, [&] {
        designed = form->geometry();
        // The pupil drags the window away and makes it larger.
        form->setGeometry(designed.translated(120, 80).adjusted(0, 0, 40, 30));
    });
    QRect reopened;
    whileModal(form, [&] { reopened = form->geometry(); });
    QCOMPARE(reopened, designed);
}

void TestOpenings::focusStartsOnFirstControl_data()
{
    addWindowRows();
}

void TestOpenings::focusStartsOnFirstControl()
{
    QFETCH(TForm *, form);
    QString first;
    whileModal(form, [&] {
        // Checked before the name is read, since a window without a focused control gives null
        // here.
        QVERIFY(form->focusWidget());
        first = form->focusWidget()->objectName();
        // The window is closed while the last control of its tab order has the focus.
        const QStringList order = tabOrder(form);
        // With the focus left at the far end, a window that merely kept its old focus would open
        // on the wrong control the second time.
        control(form, order.last())->setFocus();
    });
    // The sound exercise starts with Check disabled, until the wave is discretized.
    QStringList enabledOrder = tabOrder(form);
    // Disabled controls cannot take the focus, so the expected first control is the first enabled
    // one in the tab order.
    enabledOrder.removeIf(
        [form](const QString &name) { return !control(form, name)->isEnabled(); });
    QCOMPARE(first, enabledOrder.first());
    QString reopened;
    whileModal(form, [&] { reopened = form->focusWidget()->objectName(); });
    QCOMPARE(reopened, first);
}

void TestOpenings::restartLeavesNothingToUndo_data()
{
    QTest::addColumn<TForm *>("form");
    QTest::addColumn<QString>("field");
    for (const Topic topic : {Topic::Text, Topic::Numbers, Topic::Sound})
        QTest::newRow(facts(topic).name) << exerciseWindow(topic).form << QStringLiteral("Edit1");
}

void TestOpenings::restartLeavesNothingToUndo()
{
    QFETCH(TForm *, form);
    QFETCH(QString, field);
    // The first opening ends with an unfinished answer in the field, which gives the second
    // something to clear.
    whileModal(form, [&] { typeText(control(form, field), QStringLiteral("ЦИРК")); });
    whileModal(form, [&] {
        // Two separate demands: the field is empty on opening, and Ctrl+Z does not bring ЦИРК
        // back. A field emptied by an edit that can be undone would pass the first check and fail
        // the second.
        QCOMPARE(textOf(control(form, field)), QString());
        pressCtrlZ(control(form, field));
        QCOMPARE(textOf(control(form, field)), QString());
    });
}

void TestOpenings::nextLeavesNothingToUndo_data()
{
    QTest::addColumn<TForm *>("form");
    QTest::addColumn<QString>("field");
    // Solves the current task and leaves the answer in the field.
    QTest::addColumn<std::function<void()>>("solve");
    QTest::newRow("text, task 1") << static_cast<TForm *>(Form3) << QStringLiteral("Edit1")
                                  << std::function<void()>([] {
                                         typeText(control(Form3, "Edit1"), TextTasks.at(0).answer);
                                     });
    QTest::newRow("graphics, task 3")
        << static_cast<TForm *>(Form5) << QStringLiteral("Memo1") << std::function<void()>([] {
               // Tasks 1 and 2 are painted, checked and passed with Next to reach task 3, the
               // first row here that uses the memo. Its answer is only typed: the test itself
               // presses Check.
               for (const QStringList &rows : {FirstRows, SecondRows}) {
                   paint(rows);
                   click(Form5, "Button1");
                   click(Form5, "Button2");
               }
               typeIntoMemo(Task3Rows.join(u'\n'));
           });
}

void TestOpenings::nextLeavesNothingToUndo()
{
    QFETCH(TForm *, form);
    QFETCH(QString, field);
    QFETCH(std::function<void()>, solve);
    whileModal(form, [&] {
        solve();
        click(form, "Button1");
        // An enabled Next shows that the answer was accepted. Without this check a wrong answer
        // would show up only later, as a field that was not cleared.
        QVERIFY(control<TButton>(form, "Button2")->isEnabled());
        click(form, "Button2");
        QCOMPARE(textOf(control(form, field)), QString());
        pressCtrlZ(control(form, field));
        QCOMPARE(textOf(control(form, field)), QString());
    });
}

void TestOpenings::escapeClosesAsTheCloseBox_data()
{
    addWindowRows();
}

// From the first control of the window, whatever it is: a field, a memo, a button.
void TestOpenings::escapeClosesAsTheCloseBox()
{
    QFETCH(TForm *, form);
    whileModal(form, [form] {
        // Key presses go to the active window, so Escape has to wait until this one has become
        // active.
        QVERIFY(QTest::qWaitForWindowActive(form));
        key(Qt::Key_Escape);
        QVERIFY(!form->isVisible());
    });
}

// No row starts from Button1, the first control in the tab order. A main window that simply put
// the focus on its first control would therefore fail in every row.
void TestOpenings::focusReturnsWhereItWas_data()
{
    QTest::addColumn<std::function<void()>>("opening");
    QTest::addColumn<QString>("before");
    QTest::newRow("About from the menu, by the keyboard") << std::function<void()>([] {
        key(Qt::Key_Alt);
        // Makes sure that Alt has moved the focus to the menu bar. Otherwise Return would go to
        // the control that had it before.
        QVERIFY(qobject_cast<QMenuBar *>(focused()));
        key(Qt::Key_Return);
    }) << QStringLiteral("Button3");
    QTest::newRow("About from the menu, by the mouse") << std::function<void()>([] {
        // The click is aimed in the menu bar's own coordinates, which is what actionGeometry
        // returns.
        QTest::mouseClick(Form1->MainMenu1, Qt::LeftButton, {},
                          Form1->MainMenu1->actionGeometry(Form1->MenuItem1).center());
    }) << QStringLiteral("Button2");
    // Here the button that has the focus is also the one that opens the window, as Space presses
    // it.
    QTest::newRow("an exercise from its button")
        << std::function<void()>([] { key(Qt::Key_Space); }) << QStringLiteral("Button4");
}

// The pupil goes on in the main window where the opening began.
void TestOpenings::focusReturnsWhereItWas()
{
    QFETCH(std::function<void()>, opening);
    QFETCH(QString, before);
    Form1->show();
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    control(Form1, before)->setFocus();
    bool opened = false;
    // Queued before the opening starts, because opening() returns only after the modal window has
    // closed. The timer then fires inside that window's event loop.
    QTimer::singleShot(0, Form1, [&opened] {
        QWidget *modal = QApplication::activeModalWidget();
        opened = modal != nullptr && QTest::qWaitForWindowActive(modal);
        // Closed even if it never became active, since otherwise opening() would not return. The
        // flag stays false in that case and the test fails after the return.
        if (modal)
            modal->close();
    });
    opening();
    QVERIFY(opened);
    // As the desktop gives the main window back its activation.
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    // Guards the next line, as there may be no focused control at all.
    QVERIFY(focused());
    QCOMPARE(focused()->objectName(), before);
    Form1->close();
}

// Tab comes to row 1, cell 1 at every opening, wherever the frame was left.
void TestOpenings::gridFrameStartsAtTheFirstCell()
{
    whileModal(Form5, [] {
        QVERIFY(QTest::qWaitForWindowActive(Form5));
        tabTo(QStringLiteral("Shape"));
        key(Qt::Key_Down);
        key(Qt::Key_Right);
        // Cells are numbered along rows of eight: from cell 1, Down leads to 9 and Right to 10.
        // This proves that the frame has really moved before the window closes.
        QCOMPARE(focused(), Form5->shape(10));
    });
    whileModal(Form5, [] {
        QVERIFY(QTest::qWaitForWindowActive(Form5));
        tabTo(QStringLiteral("Shape"));
        // A frame that remembered its place would receive the focus at cell 10 here.
        QCOMPARE(focused(), Form5->shape(1));
    });
}

QTEST_MAIN(TestOpenings)
#include "tst_openings.moc"
