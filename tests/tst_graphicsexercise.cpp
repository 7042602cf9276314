// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "button.h"
#include "graphicsgrid.h"
#include "image.h"
#include "label.h"
#include "memo.h"
#include "pngbytes.h"
#include "pngfile.h"
#include "shape.h"
#include "toldpictures.h"
#include "trainerfixture.h"
#include "unit5.h"

#include <QAccessible>
#include <QDir>
#include <QPainter>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace expected;

namespace
{

// Drives Form5 through its four tasks as a pupil would, with cell presses, typed rows and button
// clicks, and compares what the controls show with the globals of unit5. Before each test, init()
// lays out fresh files and opens the window; cleanup() closes it. Tests reach a later task through
// goToTask(), which solves the earlier ones, because Next stays off until Check has accepted an
// answer. The code row files and pictures are read during the run, so a test that swaps a file
// must do it before the step that reads it: opening for 1.txt, Next for the others.
const QColor White(255, 255, 255);
const QColor Black(0, 0, 0);

// The left edge of each column and the top edge of each row of the cell grid.
const int ColumnLeft[] = {360, 389, 418, 447, 476, 505, 534, 563};
// The cells are 30 points wide and high, but the steps here are 28 or 29, so neighbours overlap by
// one or two points and their outlines fall together.
const int RowTop[] = {160, 188, 217, 246, 275, 304, 332, 361};

TMemo *memo()
{
    return control<TMemo>(Form5, "Memo1");
}

// Whether every cell shows, and b holds, the colour its digit gives.
bool gridShows(const QStringList &rows)
{
    // Rows and columns count from 1 for cell() but from 0 in the row strings and in b: cell(3, 6)
    // goes with rows.at(2).at(5) and b[2][5]. Both the colour and the stored number are compared,
    // so a cell painted without its element of b being set is caught as well.
    for (int row = 1; row <= 8; ++row) {
        for (int column = 1; column <= 8; ++column) {
            const bool black = rows.at(row - 1).at(column - 1) == u'1';
            if (cell(row, column)->brushColor() != (black ? Black : White))
                return false;
            if (unit5::b[row - 1][column - 1] != (black ? 1 : 0))
                return false;
        }
    }
    return true;
}

void check()
{
    click(Form5, "Button1");
}

void next()
{
    click(Form5, "Button2");
}

// Solves the tasks before the given one and moves on to it.
void goToTask(int task)
{
    // Holds one solution for each of tasks 1 to 3, which is enough to arrive at task 4. A higher
    // task would run past the end of the list in at().
    const QList<std::function<void()>> solve = {
        [] { paint(FirstRows); },
        [] { paint(SecondRows); },
        [] { typeIntoMemo(Task3Rows.join(u'\n')); },
    };
    // For task 3 this paints FirstRows, checks, moves on, paints SecondRows, checks and moves on.
    // For task 1 the loop does not run, and the window stays as it was opened.
    for (int solved = 1; solved < task; ++solved) {
        solve.at(solved - 1)();
        check();
        next();
    }
}

// The state on arriving at a task: no feedback yet, Check on and Next off. A failed comparison
// returns only from this helper, so the calling test is marked as failed but goes on with its next
// statement.
void expectAnswering(int task)
{
    QCOMPARE(unit5::z, task);
    QCOMPARE(control<TLabel>(Form5, "Label3")->caption(), heading(task));
    QCOMPARE(control<TLabel>(Form5, "Label4")->caption(), taskText(Topic::Graphics, task, false));
    QCOMPARE(control<TLabel>(Form5, "Label5")->caption(), QString());
    QVERIFY(control<TButton>(Form5, "Button1")->isEnabled());
    QVERIFY(!control<TButton>(Form5, "Button2")->isEnabled());
}

// The reverse of expectAnswering() for the buttons: a right answer turns Check off and Next on.
// The feedback differs by task, Right for the first three and AllSolved for the last, so the
// caller passes it.
void expectSolved(const QString &feedback)
{
    QCOMPARE(control<TLabel>(Form5, "Label5")->caption(), feedback);
    QCOMPARE(control<TLabel>(Form5, "Label5")->fontColor(), Green);
    QVERIFY(!control<TButton>(Form5, "Button1")->isEnabled());
    QVERIFY(control<TButton>(Form5, "Button2")->isEnabled());
}

} // namespace

// QtTest runs initTestCase() once, then init() and cleanup() around every test and around every
// data row of a test. A test may therefore leave files and cells in any state without upsetting
// the next.
class TestGraphicsExercise : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowAsDesigned();
    void controlsAsDesigned_data();
    void controlsAsDesigned();
    void cellsAtTheirGridPlaces_data();
    void cellsAtTheirGridPlaces();
    void pressTogglesOnlyItsOwnCell_data();
    void pressTogglesOnlyItsOwnCell();
    void doubleClickTogglesTwice();
    void cellsStillToggleAfterARightAnswer();
    void onlyTheFirstEightCharactersOfARowCount();
    void encodingTasksHoldTheirRowsInA();
    void pictureLiesOverTheGrid();
    void pictureToEncodeToldFromItsPixels_data();
    void pictureToEncodeToldFromItsPixels();
    void linesAfterTheEighthIgnored_data();
    void linesAfterTheEighthIgnored();
    void everyOpeningReadsTheFirstFileAndFreesTheGrid_data();
    void everyOpeningReadsTheFirstFileAndFreesTheGrid();
    void unreadableFirstFileAbandonsTheOpening_data();
    void unreadableFirstFileAbandonsTheOpening();
    void unreadableSecondFileLeavesTheStepsBeforeIt_data();
    void unreadableSecondFileLeavesTheStepsBeforeIt();
    void unreadableTask3PictureKeepsTask2_data();
    void unreadableTask3PictureKeepsTask2();
    void unreadableTask4PictureChangesNothing();

private:
    // Made together with the test object, so all the tests share one fixture; only the working
    // folder is renewed between them.
    TrainerFixture trainer{TrainerFixture::Controls::AllMade};
};

// This has to run before the first init(), since opening the window changes what is compared here:
// z is still 0, the text of the task is empty, and both buttons are on, whereas an opened window
// has Next off.
void TestGraphicsExercise::initTestCase()
{

    // Before the first opening: the designed state.
    QCOMPARE(unit5::z, 0);
    QCOMPARE(control<TLabel>(Form5, "Label3")->caption(), heading(1));
    QCOMPARE(control<TLabel>(Form5, "Label4")->caption(), QString());
    QVERIFY(control<TButton>(Form5, "Button1")->isEnabled());
    QVERIFY(control<TButton>(Form5, "Button2")->isEnabled());
    QVERIFY(control<TImage>(Form5, "Image1")->isHidden());
    QVERIFY(control<TImage>(Form5, "Image1")->picture().isNull());
    QVERIFY(memo()->isReadOnly());
    QCOMPARE(memo()->toPlainText(), QString());
    QVERIFY(gridShows(AllWhite));
}

void TestGraphicsExercise::init()
{
    // The files must be in place before open(), which reads 1.txt and fails if it cannot.
    trainer.freshWorkingFolder(RowsInFiles::OfTheTests);
    QVERIFY(Form5->open());
}

void TestGraphicsExercise::cleanup()
{
    // Also runs after unreadableFirstFileAbandonsTheOpening(), where the last opening was refused
    // and the window is already closed.
    Form5->close();
}

void TestGraphicsExercise::windowAsDesigned()
{
    QCOMPARE(Form5->geometry(), QRect(252, 104, 684, 485));
    // The grid is one stop, at the cell the keyboard focus last had in it.
    QCOMPARE(tabOrder(Form5), QStringList({"Button1", "Button2", "Memo1", "Shape1"}));
    // The cells are the only controls named after their kind "Shape".
    QCOMPARE(Form5->findChildren<QWidget *>(QRegularExpression(QStringLiteral("^Shape"))).size(),
             64);
}

void TestGraphicsExercise::controlsAsDesigned_data()
{
    addDesignedControlColumns();

    // Autosized labels give only their top-left corner (an empty size). The controls of the
    // protocol are checked with those of the other exercise windows.
    QTest::newRow("Label1") << "Label1" << QRect(160, 8, 0, 0)
                            << "Двоичное кодирование графической информации" << true;
    QTest::newRow("Label2") << "Label2" << QRect(8, 64, 696, 24)
                            << "В черно-белом изображении черный цвет кодируется 1, а белый 0."
                            << false;
    QTest::newRow("Label4") << "Label4" << QRect(8, 96, 664, 48) << DecodingText << false;
    // The memo's rows are the task's; its place and font are the design's.
    QTest::newRow("Memo1") << "Memo1" << QRect(72, 164, 240, 212) << QString() << false;
    QTest::newRow("Image1") << "Image1" << QRect(360, 160, 232, 231) << QString() << false;
}

void TestGraphicsExercise::controlsAsDesigned()
{
    checkDesignedControlRow(Form5);
}

void TestGraphicsExercise::cellsAtTheirGridPlaces_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QPoint>("topLeft");
    for (int number = 1; number <= 64; ++number) {
        // Numbers run along the rows from 1, so one is taken off before dividing: 12 gives row 1
        // and column 3, counted from 0, and so the corner (447, 188).
        const int row = (number - 1) / 8;
        const int column = (number - 1) % 8;
        QTest::addRow("Shape%d", number) << number << QPoint(ColumnLeft[column], RowTop[row]);
    }
}

void TestGraphicsExercise::cellsAtTheirGridPlaces()
{
    QFETCH(int, number);
    QFETCH(QPoint, topLeft);
    auto *shape = Form5->findChild<TShape *>(QStringLiteral("Shape%1").arg(number));
    QVERIFY(shape);
    QCOMPARE(shape->geometry(), QRect(topLeft, QSize(30, 30)));
}

void TestGraphicsExercise::pressTogglesOnlyItsOwnCell_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("inCell");

    // The number in each name is (row - 1) * 8 + column, so row 4 and column 6 give Shape30.
    // Points are counted from the cell's own corner and run from 0 to 29.
    QTest::newRow("Shape1, left button") << 1 << 1 << Qt::LeftButton << QPoint(15, 15);
    QTest::newRow("Shape12, right button") << 2 << 4 << Qt::RightButton << QPoint(15, 15);
    QTest::newRow("Shape30, middle button") << 4 << 6 << Qt::MiddleButton << QPoint(15, 15);
    // Close to the top right corner, yet clear of the overlaps: the cell to the right begins at
    // offset 29, and the cell above reaches down only to offset 0.
    QTest::newRow("Shape57, near a corner") << 8 << 1 << Qt::LeftButton << QPoint(27, 2);
    QTest::newRow("Shape64, on its outline") << 8 << 8 << Qt::RightButton << QPoint(29, 29);
}

void TestGraphicsExercise::pressTogglesOnlyItsOwnCell()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, inCell);

    QStringList expected = AllWhite;
    // Only this digit differs from a white grid. As gridShows() goes through all 64 cells, a press
    // that also changed a neighbour would fail.
    expected[row - 1][column - 1] = u'1';
    pressCell(row, column, button, inCell);
    QVERIFY(gridShows(expected));
    QCOMPARE(unit5::i, row);
    QCOMPARE(unit5::j, column);

    // The second press must undo the first, in the colour and in b alike, and neither press may
    // bring up feedback.
    pressCell(row, column, button, inCell);
    QVERIFY(gridShows(AllWhite));
    QCOMPARE(control<TLabel>(Form5, "Label5")->caption(), QString());
}

void TestGraphicsExercise::doubleClickTogglesTwice()
{
    // Index [2][5] is cell (3, 6), the one painted before the double click.
    QStringList oneBlack = AllWhite;
    oneBlack[2][5] = u'1';
    pressCell(3, 6);
    // A double click counts as two presses, so a cell ends as it began. It is tried on a black
    // cell and then on a white one, because a press that merely set a fixed colour would pass one
    // of the two.
    QTest::mouseDClick(Form5->windowHandle(), Qt::LeftButton, {}, cell(3, 6)->geometry().center());
    QVERIFY(gridShows(oneBlack));
    QTest::mouseDClick(Form5->windowHandle(), Qt::LeftButton, {}, cell(5, 2)->geometry().center());
    QVERIFY(gridShows(oneBlack));
}

// Cells still toggle after a right answer; Check stays off until Next.
void TestGraphicsExercise::cellsStillToggleAfterARightAnswer()
{
    paint(FirstRows);
    check();
    expectSolved(Right);
    // One press turns this cell black, which relies on FirstRows having a 0 at row 1, column 2.
    pressCell(1, 2);
    QCOMPARE(cell(1, 2)->brushColor(), Black);
    QVERIFY(!control<TButton>(Form5, "Button1")->isEnabled());
}

void TestGraphicsExercise::onlyTheFirstEightCharactersOfARowCount()
{
    // The window is closed and opened again because 1.txt is read on opening; the one that init()
    // opened holds the ordinary rows.
    Form5->close();
    QStringList longRows = FirstRows;
    // The first row grows to fifteen characters and the last to nine. The memo has to show them
    // whole, while an answer painted from the first eight of each is still right.
    longRows[0] += QStringLiteral("111 abc");
    longRows[7] += QStringLiteral("0");
    trainer.workingFolder().writeFile(QStringLiteral("1.txt"), longRows.join(u'\n').toLatin1());
    QVERIFY(Form5->open());
    QCOMPARE(memo()->toPlainText(), longRows.join(u'\n'));
    paint(FirstRows);
    check();
    expectSolved(Right);
}

// Check writes the rows of the encoding task into a before comparing.
void TestGraphicsExercise::encodingTasksHoldTheirRowsInA()
{
    goToTask(3);
    // The closing line break leaves an empty ninth line in the memo, which must not spoil the
    // answer. Task 4 below is typed without one, so both endings are tried.
    typeIntoMemo(Task3Rows.join(u'\n') + u'\n');
    check();
    expectSolved(Right);
    QCOMPARE(rowsOfA(), Task3Rows);
    next();
    typeIntoMemo(Task4Rows.join(u'\n'));
    check();
    expectSolved(AllSolved);
    QCOMPARE(rowsOfA(), Task4Rows);
}

void TestGraphicsExercise::pictureLiesOverTheGrid()
{
    goToTask(3);
    auto *image = control<TImage>(Form5, "Image1");
    // The first cell, one from the middle and the last stand for the whole grid; childAt() gives
    // the topmost control at a point.
    for (int number : {1, 28, 64}) {
        const QPoint centre = Form5->shape(number)->geometry().center();
        QCOMPARE(Form5->childAt(centre), image);
    }
    // The picture takes the presses: no cell and no element of b changes.
    const auto cellStates = [] {
        // Copies the raw bytes of the whole array, so a change in any element shows up in one
        // comparison.
        return QByteArray(reinterpret_cast<const char *>(unit5::b), sizeof unit5::b);
    };
    const QByteArray before = cellStates();
    pressCell(4, 4);
    pressCell(8, 1);
    QCOMPARE(cellStates(), before);
    QVERIFY(allCellsWhite());
    // Nor does the keyboard reach the cells under it; it reaches the picture, told in words.
    QCOMPARE(tabOrder(Form5), QStringList({"Button1", "Button2", "Memo1", "Image1"}));
}

namespace
{

// A teacher's picture of 8 x 8 points, or of 8 x 8 blocks of the given size with a grey grid
// line at each block's edge: black where the row has 1.
QByteArray teachersPicture(const QStringList &rows, int block)
{
    // With a block of 1 the picture is 8 x 8 points; with 25 it is 200 x 200.
    QImage picture(8 * block, 8 * block, QImage::Format_ARGB32);
    // Cells with a 0 are never painted and stay transparent, so whatever reads the picture has to
    // take transparent points as white.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            const QRect cell(column * block, row * block, block, block);
            if (rows.at(row).at(column) == u'1')
                painter.fillRect(cell, Qt::black);
            // Drawn after the fill so that the line also shows on black cells. It runs along the
            // top edge of each cell; at a block of 1 it would cover the whole cell, hence the
            // condition.
            if (block > 1)
                painter.fillRect(cell.left(), cell.top(), block, 1, Qt::gray);
        }
    }
    // The painter has to finish with the picture before its points are turned into PNG bytes.
    painter.end();
    return pngOf(picture);
}

} // namespace

void TestGraphicsExercise::pictureToEncodeToldFromItsPixels_data()
{
    QTest::addColumn<int>("task");
    QTest::addColumn<QByteArray>("picture");
    QTest::addColumn<QStringList>("rows");
    // An empty array means that the picture already in the working folder is kept.
    QTest::newRow("task 3, the committed picture") << 3 << QByteArray() << Task3Rows;
    QTest::newRow("task 4, the committed picture") << 4 << QByteArray() << Task4Rows;
    QTest::newRow("a teacher's picture of 8 x 8 points")
        << 3 << teachersPicture(FirstRows, 1) << FirstRows;
    QTest::newRow("a teacher's picture with a grid, transparent where white")
        << 4 << teachersPicture(SecondRows, 25) << SecondRows;
}

// Read off the file as loaded: a screen reader tells the picture that is shown.
void TestGraphicsExercise::pictureToEncodeToldFromItsPixels()
{
    QFETCH(int, task);
    QFETCH(QByteArray, picture);
    QFETCH(QStringList, rows);
    // Written before goToTask(), as the picture is loaded by the Next that leads to its task. Task
    // 3 takes entry 0 of the list and task 4 entry 1.
    if (!picture.isEmpty())
        trainer.workingFolder().writeFile(EncodingPictures.at(task - 3), picture);
    goToTask(task);
    QCOMPARE(unit5::z, task);
    auto *image = control<TImage>(Form5, "Image1");
    QCOMPARE(image->textAlternative(), toldRows(rows));
    QCOMPARE(QAccessible::queryAccessibleInterface(image)->textInterface()->text(0, -1),
             toldRows(rows).join(u'\n'));
}

void TestGraphicsExercise::linesAfterTheEighthIgnored_data()
{
    QTest::addColumn<int>("task");
    QTest::addColumn<QString>("typed");
    // The extra line is itself a well-formed row, so it can only be passed over for its place. The
    // next data row adds an empty line, one with spaces and one with letters.
    QTest::newRow("a ninth line") << 3 << Task3Rows.join(u'\n') + QStringLiteral("\n11111111");
    QTest::newRow("lines after the eighth")
        << 4 << Task4Rows.join(u'\n') + QStringLiteral("\n\n 0 1\nabc");
}

void TestGraphicsExercise::linesAfterTheEighthIgnored()
{
    QFETCH(int, task);
    QFETCH(QString, typed);
    goToTask(task);
    typeIntoMemo(typed);
    check();
    // Only the colour is compared, because the wording of the feedback is not the same for tasks 3
    // and 4.
    QCOMPARE(control<TLabel>(Form5, "Label5")->fontColor(), Green);
}

void TestGraphicsExercise::everyOpeningReadsTheFirstFileAndFreesTheGrid_data()
{
    QTest::addColumn<int>("closedAt");
    // The numbers 1 to 4 are the task at which the window is closed; 5 stands for task 4 already
    // solved.
    QTest::newRow("task 1 with painted cells") << 1;
    QTest::newRow("task 2") << 2;
    QTest::newRow("task 3 with typed rows") << 3;
    QTest::newRow("all solved") << 5;
}

void TestGraphicsExercise::everyOpeningReadsTheFirstFileAndFreesTheGrid()
{
    QFETCH(int, closedAt);
    // goToTask() can go no further than task 4, so for 5 the last answer is typed and checked
    // here.
    goToTask(qMin(closedAt, 4));
    if (closedAt > 4)
        typeIntoMemo(Task4Rows.join(u'\n'));
    else if (closedAt == 3)
        typeIntoMemo(QStringLiteral("0001"));
    paint(SecondRows);
    if (closedAt > 4)
        check();
    Form5->close();

    // The file changes between closing and opening, so rows kept from the first opening would show
    // up as FirstRows in the memo and in a.
    trainer.workingFolder().writeFile(QStringLiteral("1.txt"), codeRowFileOf(SecondRows));
    whileModal(Form5, [] {
        expectAnswering(1);
        QVERIFY(gridShows(AllWhite));
        QCOMPARE(memo()->toPlainText(), SecondRows.join(u'\n'));
        QCOMPARE(rowsOfA(), SecondRows);
        // The cells are clickable again, and the grid a stop in the tab order.
        pressCell(2, 2);
        QCOMPARE(unit5::b[1][1], 1);
        QCOMPARE(tabOrder(Form5).size(), 4);
    });
}

void TestGraphicsExercise::unreadableFirstFileAbandonsTheOpening_data()
{
    // Empty content leaves 1.txt missing. The folder case has empty content too and is told apart
    // by its tag in the test.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("what");
    QTest::newRow("missing") << QByteArray() << QStringLiteral("файл не найден");
    QTest::newRow("seven rows") << codeRowFileOf(SecondRows.mid(0, 7)) << QStringLiteral("а их 7");
    QTest::newRow("a short row") << QByteArray("0000000\n").repeated(8)
                                 << QStringLiteral("строка 1 короче");
    QTest::newRow("a folder") << QByteArray() << QStringLiteral("не файл");
    QStringList lettered = FirstRows;
    // Index [3][4] counts from 0, while the message counts from 1: row 4, place 5.
    lettered[3][4] = u'x';
    QTest::newRow("a letter in a code")
        << codeRowFileOf(lettered) << QStringLiteral("в строке 4 на месте 5 стоит «x»");
}

void TestGraphicsExercise::unreadableFirstFileAbandonsTheOpening()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, what);

    // Cells are painted first so that the white grid found at the end shows that the refused
    // opening did clear it.
    paint(FirstRows);
    Form5->close();
    QFile::remove(QStringLiteral("1.txt"));
    if (!content.isEmpty())
        trainer.workingFolder().writeFile(QStringLiteral("1.txt"), content);
    if (QTest::currentDataTag() == QByteArray("a folder"))
        QVERIFY(QDir().mkdir(QStringLiteral("1.txt")));

    // Made before open(), so that it is there when the error is reported.
    ErrorBoxRecorder errors;
    QVERIFY(!Form5->open());
    QVERIFY(!Form5->isVisible());
    QCOMPARE(errors.messages.size(), 1);
    QVERIFY2(errors.messages.at(0).contains(QStringLiteral("«1.txt»")),
             qPrintable(errors.messages.at(0)));
    QVERIFY2(errors.messages.at(0).contains(what), qPrintable(errors.messages.at(0)));
    // The steps before the reading have been taken; a refused file stores and shows nothing.
    QVERIFY(gridShows(AllWhite));
    QCOMPARE(memo()->toPlainText(), QString());
    // These rows come from the opening in init(), which succeeded; the refused file has not
    // replaced any of them.
    QCOMPARE(rowsOfA(), FirstRows);
}

void TestGraphicsExercise::unreadableSecondFileLeavesTheStepsBeforeIt_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("nine rows") << codeRowFileOf(SecondRows + QStringList{"00000000"});
    // Seven good rows come before the bad one, so rows stored one by one while reading would show
    // as a changed a.
    QTest::newRow("a digit 2 in a code")
        << codeRowFileOf(SecondRows.mid(0, 7) + QStringList{"00002111"});
}

void TestGraphicsExercise::unreadableSecondFileLeavesTheStepsBeforeIt()
{
    QFETCH(QByteArray, content);
    // The window is already open, but 2.txt is read only by Next, so replacing it here is early
    // enough.
    QFile::remove(QStringLiteral("2.txt"));
    if (!content.isEmpty())
        trainer.workingFolder().writeFile(QStringLiteral("2.txt"), content);

    paint(FirstRows);
    check();
    ErrorBoxRecorder errors;
    next();
    QCOMPARE(errors.messages.size(), 1);
    QVERIFY(errors.messages.at(0).contains(QStringLiteral("«2.txt»")));
    QVERIFY(Form5->isVisible());
    // The move to task 2 stands although its file was refused. With an unreadable picture, tested
    // further down, the task stays where it was.
    expectAnswering(2);
    QVERIFY(gridShows(AllWhite));
    QCOMPARE(memo()->toPlainText(), QString());
    // The rows of "1.txt" are still those Check compares with.
    QCOMPARE(rowsOfA(), FirstRows);
    paint(FirstRows);
    check();
    expectSolved(Right);
}

void TestGraphicsExercise::unreadableTask3PictureKeepsTask2_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("not a PNG picture") << QByteArray("00011000\n");
}

void TestGraphicsExercise::unreadableTask3PictureKeepsTask2()
{
    QFETCH(QByteArray, content);
    QFile::remove(QStringLiteral("13.png"));
    if (!content.isEmpty())
        trainer.workingFolder().writeFile(QStringLiteral("13.png"), content);
    // What the picture box held from an earlier run.
    QImage earlier(8, 8, QImage::Format_RGB32);
    // A new QImage starts with undefined points, so it is filled; the colour also tells it apart
    // from the task's black and white picture.
    earlier.fill(Qt::darkCyan);
    auto *image = control<TImage>(Form5, "Image1");
    image->setPicture(earlier);

    goToTask(2);
    paint(SecondRows);
    check();
    ErrorBoxRecorder errors;
    next();
    QCOMPARE(errors.messages.size(), 1);
    QVERIFY(errors.messages.at(0).contains(QStringLiteral("«13.png»")));
    QCOMPARE(unit5::z, 2);
    QCOMPARE(control<TLabel>(Form5, "Label3")->caption(), heading(2));
    QCOMPARE(control<TLabel>(Form5, "Label4")->caption(), DecodingText);
    // Next is still on, which is what lets the pupil try the step again further down.
    expectSolved(Right);
    QCOMPARE(memo()->toPlainText(), SecondRows.join(u'\n'));
    QVERIFY(memo()->isReadOnly());
    QVERIFY(image->isVisible());
    QCOMPARE(image->picture(), earlier);
    // SecondRows was painted in these cells just before, so Next has cleared the grid even though
    // the picture could not be read.
    QVERIFY(allCellsWhite());

    // Next again repeats the step.
    QFile::remove(QStringLiteral("13.png"));
    trainer.workingFolder().copyDataFile(QStringLiteral("13.png"));
    next();
    expectAnswering(3);
    QCOMPARE(image->picture(), readPngFile(QStringLiteral("13.png")));
}

void TestGraphicsExercise::unreadableTask4PictureChangesNothing()
{
    QFile::remove(QStringLiteral("14.png"));
#ifdef Q_OS_UNIX
    // On Unix the name belongs to a named pipe. Opening one for reading normally waits until
    // something writes to it, so a loader that simply opened the file would hang here instead of
    // reporting an error. Elsewhere the picture is just missing.
    QVERIFY(mkfifo("14.png", 0600) == 0);
#endif
    goToTask(3);
    const QString typed = Task3Rows.join(u'\n');
    typeIntoMemo(typed);
    check();
    ErrorBoxRecorder errors;
    next();
    QCOMPARE(errors.messages.size(), 1);
    QVERIFY(errors.messages.at(0).contains(QStringLiteral("«14.png»")));
    QCOMPARE(unit5::z, 3);
    QCOMPARE(control<TLabel>(Form5, "Label3")->caption(), heading(3));
    expectSolved(Right);
    QCOMPARE(memo()->toPlainText(), typed);
    QVERIFY(!memo()->isReadOnly());
    // The picture of task 3 stays on show, along with the typed rows and a memo that can still be
    // edited.
    QCOMPARE(control<TImage>(Form5, "Image1")->picture(), readPngFile(QStringLiteral("13.png")));

    // The pipe has to go before the real picture can take its name; after that the same Next leads
    // on to task 4.
    QFile::remove(QStringLiteral("14.png"));
    trainer.workingFolder().copyDataFile(QStringLiteral("14.png"));
    next();
    expectAnswering(4);
}

QTEST_MAIN(TestGraphicsExercise)
#include "tst_graphicsexercise.moc"
