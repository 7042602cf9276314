// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "application.h"
#include "button.h"
#include "colors.h"
#include "image.h"
#include "label.h"
#include "memo.h"
#include "trainerfixture.h"
#include "unit1.h"
#include "unit2.h"
#include "unit3.h"

#include <QAbstractTextDocumentLayout>
#include <QMenuBar>
#include <QScrollBar>
#include <QTextBlock>
#include <QtTest>

namespace
{

// The note as stored: lines 1 to 7 end with a space, line 6 has two spaces in the middle, the
// quotes are straight and the ninth line is empty.
const QStringList StoredNote = {
    "Программа предназначена для ",
    "использования на уроках информатики ",
    "при изучении темы \"Кодирование как ",
    "изменение формы представления ",
    "информации\" в 5 классе по учебнику ",
    "Кодиновой, а также при изучении  темы ",
    "\"Двоичное кодирование\" по любому ",
    "учебнику.",
    "",
};

// Left, top, width and height, without the window's frame. The size serves as both the smallest
// and the largest one allowed.
const QRect DesignedPlace(329, 127, 352, 339);

QPoint centreOfMenuItem()
{
    // The menu bar gives the item's place in its own coordinates; the clicks are sent to the main
    // window and need that window's.
    const QRect item = Form1->MainMenu1->actionGeometry(Form1->MenuItem1);
    return Form1->MainMenu1->mapTo(Form1, item.center());
}

// The mean difference of two images of the same size, over the three colour channels.
double meanDifference(const QImage &first, const QImage &second)
{
    // Transparency is left out. Equal images give 0, black against white gives 255, and images 10
    // levels apart in each channel give 10. The second image must be at least as large as the
    // first, which sets the range of the loops.
    double sum = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            const QColor a = first.pixelColor(x, y);
            const QColor b = second.pixelColor(x, y);
            sum += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                   std::abs(a.blue() - b.blue());
        }
    }
    return sum / (3.0 * first.width() * first.height());
}

} // namespace

// Qt Test runs the slots in the order they are declared, and they share one trainer. The test that
// edits the note therefore stands last: the ones before it compare the note with its stored lines
// or measure it.
class TestAboutWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void windowAsDesigned();
    void toolWindowOfFixedSize();
    void labelsAsDesigned_data();
    void labelsAsDesigned();
    void authorBlockHasFourLines();
    void pictureStretchedToItsBox();
    void noteHoldsTheStoredLines();
    void noteFitsItsMemo();
    void menuOpensItModallyWithFocusInNote();
    void mainWindowTakesNoInputWhileOpen();
    void editedNoteStaysAtNextOpening();

private:
    // With the controls of every window made at once, the tests can look at Form2's labels and
    // note before its first opening.
    TrainerFixture trainer{TrainerFixture::Controls::AllMade};
};

void TestAboutWindow::initTestCase()
{
    // The main window has to be on screen before the tests that click it through its window
    // handle.
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
}

void TestAboutWindow::windowAsDesigned()
{
    QCOMPARE(Form2->windowTitle(), QStringLiteral("О программе"));
    QCOMPARE(Form2->geometry(), DesignedPlace);
    // The design is checked on a window not yet opened, so it has to be in place before the first
    // showing.
    QVERIFY(!Form2->isVisible());
    QCOMPARE(Form2->palette().color(QPalette::Window), clInfoBk());
    QCOMPARE(tabOrder(Form2), QStringList{"Memo1"});
}

void TestAboutWindow::toolWindowOfFixedSize()
{
    const Qt::WindowFlags flags = Form2->windowFlags();
    // The window type is a value within the flags and not a single bit, so it is compared as a
    // whole.
    QCOMPARE(Form2->windowType(), Qt::Tool);
    // Without CustomizeWindowHint the platform would add its usual buttons.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(Form2->minimumSize(), DesignedPlace.size());
    QCOMPARE(Form2->maximumSize(), DesignedPlace.size());

    // The size limits are also tried on the open window: asked for 500 × 420, it must stay at 352
    // × 339.
    whileModal(Form2, [] {
        Form2->resize(500, 420);
        QCOMPARE(Form2->size(), DesignedPlace.size());
    });
}

void TestAboutWindow::labelsAsDesigned_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QColor>("color");

    // Labels sized to their text give only their top-left corner (an empty size).
    QTest::newRow("title") << "Label1" << QRect(48, 8, 0, 0) << "Битовичок" << false
                           << clBackground();
    QTest::newRow("version") << "Label2" << QRect(144, 40, 0, 0) << "версия 1" << true
                             << clBackground();
    // The author block's text is a build setting: authorBlockHasFourLines looks at it.
    QTest::newRow("author block") << "Label3" << QRect(104, 66, 228, 104) << QString() << false
                                  << QColor(0, 128, 0);
}

void TestAboutWindow::labelsAsDesigned()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(bool, italic);
    QFETCH(QColor, color);

    auto *label = Form2->findChild<TLabel *>(name);
    QVERIFY(label);
    if (geometry.isEmpty()) {
        QCOMPARE(label->pos(), geometry.topLeft());
        // A label that sizes itself has no designed size, so it is compared with the size its own
        // text and font ask for.
        QCOMPARE(label->size(), label->sizeHint());
    } else {
        QCOMPARE(label->geometry(), geometry);
    }
    // A null string, unlike an empty one, marks a text that this table does not check.
    if (!text.isNull())
        QCOMPARE(label->caption(), text);
    QCOMPARE(label->font().family(), QStringLiteral("Arial"));
    QCOMPARE(label->font().pixelSize(), 16);
    QVERIFY(label->font().bold());
    QCOMPARE(label->font().italic(), italic);
    QCOMPARE(label->fontColor(), color);
}

void TestAboutWindow::authorBlockHasFourLines()
{
    const QStringList lines = Form2->Label3->caption().split(QLatin1Char('\n'));
    // A failed comparison leaves the test here, so the lines taken by number below are sure to
    // exist.
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.at(0), QStringLiteral("Автор"));
    // The length is checked before the second character is read; a line of one space fails here
    // without reading past its end.
    QVERIFY2(lines.at(1).startsWith(QLatin1Char(' ')) && lines.at(1).size() > 1 &&
                 !lines.at(1).at(1).isSpace(),
             "the name follows one space");
    QVERIFY2(lines.at(2).contains(QLatin1Char('@')), "an e-mail address");
    QVERIFY(!lines.at(3).trimmed().isEmpty());

    // A long name may wrap, but an address cannot: each must fit the block's width. All of
    // the block must fit its height.
    const QFontMetrics metrics(Form2->Label3->font());
    for (const QString &address : {lines.at(2), lines.at(3)})
        QVERIFY2(metrics.horizontalAdvance(address) <= Form2->Label3->width(), qPrintable(address));
    // heightForWidth counts the extra lines that wrapping makes, so a name that wraps must still
    // leave room for the lines after it.
    QVERIFY(Form2->Label3->heightForWidth(Form2->Label3->width()) <= Form2->Label3->height());
}

void TestAboutWindow::pictureStretchedToItsBox()
{
    const QImage picture = Form2->Image1->picture();
    QCOMPARE(picture.size(), QSize(200, 150));
    QCOMPARE(Form2->Image1->geometry(), QRect(8, 66, 96, 90));
    // The whole picture squeezed into the box, not its top-left part at its own size.
    const QImage shown = Form2->Image1->grab().toImage();
    // The box has other proportions than the picture: the width shrinks to 0.48 (96 of 200) and
    // the height to 0.6 (90 of 150), so the aspect ratio is ignored here too.
    const QImage squeezed = picture.scaled(96, 90, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage clipped = picture.copy(0, 0, 96, 90);
    // Up to 10 levels of 255 are allowed on average, since the label's drawing and this scaling
    // need not round alike.
    QVERIFY(meanDifference(shown, squeezed) < 10);
    // Closeness alone would prove little if the clipped picture looked much the same. It must be
    // more than three times as far off: with a difference of 4 from the squeezed picture, more
    // than 12 from the clipped one.
    QVERIFY(meanDifference(shown, clipped) > 3 * meanDifference(shown, squeezed));
}

void TestAboutWindow::noteHoldsTheStoredLines()
{
    TMemo *memo = Form2->Memo1;
    // Compared line by line with the spaces at the ends, so trimming or joining lines on loading
    // would show.
    QCOMPARE(memo->lines(), StoredNote);
    QCOMPARE(memo->geometry(), QRect(18, 176, 318, 152));
    QCOMPARE(memo->font().family(), QStringLiteral("Arial"));
    QCOMPARE(memo->font().pixelSize(), 16);
    QVERIFY(!memo->font().bold());
    QCOMPARE(memo->palette().color(QPalette::Text), QColor(0, 0, 255));
    QVERIFY(memo->document()->defaultTextOption().alignment().testFlag(Qt::AlignHCenter));
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // The pupil may write in the note, which editedNoteStaysAtNextOpening relies on.
    QVERIFY(!memo->isReadOnly());
}

void TestAboutWindow::noteFitsItsMemo()
{
    // Measured while the window is open, because the wrapping depends on the width the memo really
    // has on screen.
    whileModal(Form2, [] {
        TMemo *memo = Form2->Memo1;
        QCOMPARE(memo->verticalScrollBar()->value(), 0);
        // Every line of the note is one line on screen, and the last line of text stands
        // inside the memo, with its letters' lowest parts.
        const QTextDocument *note = memo->document();
        for (QTextBlock line = note->begin(); line.isValid(); line = line.next()) {
            note->documentLayout()->blockBoundingRect(line); // lays the line out
            // A line too wide for the memo would wrap and count two or more here.
            QVERIFY2(line.layout()->lineCount() == 1, qPrintable(line.text()));
        }
        // Blocks count from 0, so 7 is the eighth line, the last one with text; the ninth is
        // empty.
        QTextCursor lastText(note->findBlockByNumber(7));
        const QFontMetrics metrics(memo->font());
        // The top of the line plus the ascent is the baseline, and the bounding rectangle is
        // measured from that baseline. With a top of 130, an ascent of 15 and a bottom of 3, the
        // lowest point is 148.
        const int lowest = memo->cursorRect(lastText).top() + metrics.ascent() +
                           metrics.tightBoundingRect(StoredNote.at(7)).bottom();
        QVERIFY2(lowest < memo->viewport()->height(), qPrintable(QString::number(lowest)));
    });
}

void TestAboutWindow::menuOpensItModallyWithFocusInNote()
{
    bool sawWindow = false;
    bool focusInNote = false;
    QRect place;
    // Arranged before the click, because the click itself runs the window's modal loop and returns
    // after the window has closed. What the body sees is kept in variables and checked afterwards.
    whenOpened(Form2, [&] {
        sawWindow = QApplication::activeModalWidget() == Form2 && Form2->isVisible();
        // The window becomes the active one when the platform says so, a moment after showing.
        focusInNote =
            QTest::qWaitFor([] { return QApplication::focusWidget() == Form2->Memo1; }, 2000);
        place = Form2->geometry();
    });
    QTest::mouseClick(Form1->windowHandle(), Qt::LeftButton, {}, centreOfMenuItem());
    QVERIFY(sawWindow);
    QVERIFY(focusInNote);
    QCOMPARE(place, DesignedPlace);
    // By now whenOpened has closed the window, and no modal window may remain behind it.
    QVERIFY(!Form2->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TestAboutWindow::mainWindowTakesNoInputWhileOpen()
{
    whileModal(Form2, [] {
        // The menu item and the button would each open a window if the main window took the click.
        // The second check shows that the modal window blocks ordinary buttons as well as the
        // menu.
        QVERIFY(!clickOpensWindow(Form1, centreOfMenuItem()));
        QVERIFY(!clickOpensWindow(Form1, centreOf(Form1->Button1)));
        QVERIFY(!Form3->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), Form2);
    });
    // clickOpensWindow terminates the application when a click opens something, so this confirms
    // from outside the loop that neither did.
    QVERIFY(!trainer.application().Terminated());
}

void TestAboutWindow::editedNoteStaysAtNextOpening()
{
    TMemo *memo = Form2->Memo1;
    whileModal(Form2, [memo] {
        // Ctrl+Home and End put the cursor at the end of the first line, wherever it stood before.
        QTest::keyClick(memo, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(memo, Qt::Key_End);
        typeText(memo, QStringLiteral("и дома!"));
        // Takes away the exclamation mark, so that deleting is tried as well as typing: "и дома"
        // remains.
        QTest::keyClick(memo, Qt::Key_Backspace);
        QTest::keyClick(memo, Qt::Key_Return);
        typeText(memo, QStringLiteral("Новая строка"));
        // Esc closes the window as its close box does.
        QTest::keyClick(memo, Qt::Key_Escape);
        // Checked inside the body, before whenOpened would close the window itself, so that Esc
        // alone must have done it.
        QVERIFY(!Form2->isVisible());
    });
    QStringList edited = StoredNote;
    // The stored first line ends with a space, so the added words follow it without another one.
    edited[0] += QStringLiteral("и дома");
    // Return at the end of the first line makes a new second line and moves the stored ones down
    // by one.
    edited.insert(1, QStringLiteral("Новая строка"));
    QCOMPARE(memo->lines(), edited);

    QStringList seenAtNextOpening;
    // Read while the window is open again, so that a note refilled on opening would be noticed.
    whileModal(Form2, [&] { seenAtNextOpening = memo->lines(); });
    QCOMPARE(seenAtNextOpening, edited);
    QCOMPARE(Form2->Label1->caption(), QStringLiteral("Битовичок"));
    QCOMPARE(Form2->geometry(), DesignedPlace);
}

// The macro creates the QApplication before the test object, whose trainer member already builds
// widgets in its constructor.
QTEST_MAIN(TestAboutWindow)
#include "tst_aboutwindow.moc"
