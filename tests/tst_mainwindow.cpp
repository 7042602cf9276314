// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "application.h"
#include "button.h"
#include "image.h"
#include "label.h"
#include "trainerfixture.h"
#include "unit1.h"
#include "unit3.h"

#include <QMenuBar>
#include <QtTest>

// Compares the main window with fixed design values and checks that a topic button runs its
// exercise as a modal window. One fixture serves the whole class, so the tests work on the same
// Form1, and what one leaves there the next one finds. Tests that show the window therefore hide
// it again, and a changed caption is put back. The first test relies on this order too: it expects
// the window not yet shown.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:

    void windowAsDesigned();
    void controlsAsDesigned_data();
    void controlsAsDesigned();
    void completionLabelsStartEmptyAndGrowWithPlus();
    void buttonsInTabOrder();
    void illustrationStretchedToItsBox();
    void topicButtonOpensItsExerciseModally();

private:
    TrainerFixture trainer{TrainerFixture::Controls::AtFirstOpening};
};

void TestMainWindow::windowAsDesigned()
{
    QCOMPARE(trainer.application().MainForm(), Form1);
    QCOMPARE(Form1->windowTitle(), QStringLiteral("Битовичок"));
    QCOMPARE(Form1->geometry(), QRect(330, 125, 712, 413));
    QVERIFY(!Form1->isVisible());
    QCOMPARE(Form1->MainMenu1->actions(), QList<QAction *>{Form1->MenuItem1});
    QCOMPARE(Form1->MenuItem1->text(), QStringLiteral("О программе"));
    // The single menu item has no submenu, so choosing it acts at once.
    QVERIFY(!Form1->MenuItem1->menu());
    // The controls sit in the client area below the menu bar.
    QCOMPARE(Form1->Button1->parentWidget(), Form1->client());
    Form1->show();
    // The client area is measured with the window shown. The menu bar takes the top 20 pixels of
    // the 413, which leaves 393.
    QCOMPARE(Form1->client()->geometry(), QRect(0, 20, 712, 393));
    Form1->hide();
}

void TestMainWindow::controlsAsDesigned_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("color");

    const QColor blue(0, 0, 255);
    // A default QColor is invalid, and controlsAsDesigned takes that as "no colour to check".
    const QColor none;
    // Autosized labels give only their top-left corner (an empty size).
    QTest::newRow("Label1") << "Label1" << QRect(176, 8, 0, 0) << "Битовичок" << true << blue;
    QTest::newRow("Label2")
        << "Label2" << QRect(24, 40, 680, 32)
        << "Вся информация в памяти компьютера хранится в двоичном виде, с помощью 0 и 1" << true
        << QColor(0, 128, 0);
    QTest::newRow("Label3") << "Label3" << QRect(488, 80, 0, 0) << "Выберите задание" << true
                            << blue;
    QTest::newRow("Button1") << "Button1" << QRect(440, 120, 179, 25) << "Кодирование текста"
                             << false << none;
    QTest::newRow("Button2") << "Button2" << QRect(440, 168, 179, 25) << "Кодирование чисел"
                             << false << none;
    QTest::newRow("Button3") << "Button3" << QRect(440, 216, 179, 25) << "Кодирование графики"
                             << false << none;
    QTest::newRow("Button4") << "Button4" << QRect(440, 264, 176, 25) << "Кодирование звука"
                             << false << none;
}

void TestMainWindow::controlsAsDesigned()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(bool, bold);
    QFETCH(QColor, color);

    checkDesignedControl(Form1, name, geometry, text, bold);
    // A failed check inside the helper returns only from the helper. Without this stop the test
    // would go on to use a control that may not have been found.
    if (QTest::currentTestFailed())
        return;
    auto *control = Form1->findChild<QWidget *>(name);
    // The cast is unchecked: it holds because only the rows of labels give a valid colour. A
    // button row with a colour would break it.
    if (color.isValid())
        QCOMPARE(static_cast<TLabel *>(control)->fontColor(), color);
    // Nothing is cut off: a label's text fits it.
    const QFontMetrics metrics(control->font());
    // A wrapped label spreads its text over several lines, so the width of the text on one line
    // says nothing about it. Buttons are no QLabel and drop out at the cast.
    if (auto *label = qobject_cast<QLabel *>(control); label && !label->wordWrap())
        QVERIFY(metrics.horizontalAdvance(text) <= control->width());
}

void TestMainWindow::completionLabelsStartEmptyAndGrowWithPlus()
{
    // The two lists run in parallel: the mark at an index belongs to the button at the same index
    // and must share its top edge.
    const QList<TLabel *> marks = {Form1->Label4, Form1->Label5, Form1->Label6, Form1->Label7};
    const QList<TButton *> buttons = {Form1->Button1, Form1->Button2, Form1->Button3,
                                      Form1->Button4};
    for (int topic = 0; topic < marks.size(); ++topic) {
        TLabel *mark = marks.at(topic);
        QCOMPARE(mark->caption(), QString());
        // An empty autosized label shrinks to one pixel each way, but its place must already be
        // right, since the mark appears there later.
        QCOMPARE(mark->size(), QSize(1, 1));
        QCOMPARE(mark->y(), buttons.at(topic)->y());
        QCOMPARE(mark->x(), 632);
        QCOMPARE(mark->font().pixelSize(), 21);
        QVERIFY(mark->font().bold());
        QCOMPARE(mark->fontColor(), QColor(128, 0, 0));
    }
    Form1->show();
    Form1->Label6->setCaption(QStringLiteral("+"));
    // Label6 stands beside Button3, hence 216. The label may grow only to the right and downwards,
    // so its corner stays.
    QCOMPARE(Form1->Label6->pos(), QPoint(632, 216));
    QVERIFY(Form1->Label6->width() > 5 && Form1->Label6->height() > 15);
    // Form1 is shared, so the mark is taken away again for the tests that follow.
    Form1->Label6->setCaption(QString());
    Form1->hide();
}

void TestMainWindow::buttonsInTabOrder()
{
    // The whole list is compared, so a label or the picture becoming a Tab stop would fail here as
    // well.
    QCOMPARE(tabOrder(Form1), QStringList({"Button1", "Button2", "Button3", "Button4"}));
}

void TestMainWindow::illustrationStretchedToItsBox()
{
    QCOMPARE(Form1->Image1->picture().size(), QSize(800, 600));
    const QImage shot = Form1->Image1->grab().toImage();
    // Width and height are scaled separately: 800 by 600 kept in proportion would come to 392 by
    // 294 and leave two rows of the box uncovered. The corners below lie one pixel inside the
    // edge, as the last pixel is (391, 295).
    QCOMPARE(shot.size(), QSize(392, 296));
    // The dark frame reaches every corner of the box: the whole picture is squeezed in.
    for (const QPoint corner : {QPoint(1, 1), QPoint(390, 1), QPoint(1, 294), QPoint(390, 294)})
        QVERIFY2(shot.pixelColor(corner).lightness() < 100,
                 qPrintable(QStringLiteral("corner %1,%2").arg(corner.x()).arg(corner.y())));
}

void TestMainWindow::topicButtonOpensItsExerciseModally()
{
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    bool sawExercise = false;
    // Set up before the click, because the click does not return until the exercise has closed.
    // The flag is checked afterwards, so a callback that never ran also fails the test.
    whenOpened(Form3, [&] {
        sawExercise = QApplication::activeModalWidget() == Form3 && Form3->isVisible();
        // The main window takes no input while the exercise is open: a second opening
        // would restart the exercise at task 1.
        unit3::z = 2;
        QVERIFY(!clickOpensWindow(Form1, centreOf(Form1->Button1)));
        QCOMPARE(unit3::z, 2);
    });
    QTest::mouseClick(Form1->windowHandle(), Qt::LeftButton, {}, centreOf(Form1->Button1));
    QVERIFY(sawExercise);
    QVERIFY(!Form3->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // Closing an exercise must lead back to the main window and not end the program.
    QVERIFY(!trainer.application().Terminated());
    Form1->hide();
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
