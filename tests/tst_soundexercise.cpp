// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "button.h"
#include "edit.h"
#include "image.h"
#include "label.h"
#include "pngbytes.h"
#include "soundchartcolors.h"
#include "toldpictures.h"
#include "trainerfixture.h"
#include "unit6.h"

#include <QAccessible>
#include <QPainter>
#include <QtTest>

using namespace expected;

namespace
{

// The ways a picture file can be unreadable.
enum class Damage { Missing, NotPng, Truncated };

} // namespace

// The macro specialises a Qt template, so it has to stand at global scope: the unnamed namespace
// is closed before it and opened again after. It lets QTest::addColumn and QFETCH carry a Damage
// value.
Q_DECLARE_METATYPE(Damage)

namespace
{

void press(const char *button)
{
    click(Form6, button);
}

// Clearing first makes the text replace what an earlier step left in the field instead of joining
// it. Only the field is filled: checking the answer takes a separate press of Button1.
void type(const QString &text)
{
    control<TEdit>(Form6, "Edit1")->clear();
    typeText(control<TEdit>(Form6, "Edit1"), text);
}

// The name is relative, so the file is read from the current directory as it is at the time of the
// call. Compare against a picture only while its file is intact.
QImage pictureFile(const QString &name)
{
    return QImage(name, "png");
}

QImage shownPicture()
{
    return control<TImage>(Form6, "Image1")->picture();
}

// Answers the tasks before the given one right and moves on to it.
void goToTask(int task)
{
    // Expects the window at task 1. goToTask(1) runs no round; goToTask(2) runs one, with the
    // answer at index 0. The order is fixed: the answer can be checked only after Button3, and
    // Button2 is disabled while the wave waits to be discretized.
    for (int solved = 1; solved < task; ++solved) {
        press("Button3");
        answer(Form6, SoundAnswers.at(solved - 1));
        press("Button2");
    }
}

// Like the other expect helpers, this one is left at the first failing QCOMPARE, which marks the
// test as failed but does not stop the caller.
void expectButtons(bool check, bool next, bool discretize)
{
    QCOMPARE(control<TButton>(Form6, "Button1")->isEnabled(), check);
    QCOMPARE(control<TButton>(Form6, "Button2")->isEnabled(), next);
    QCOMPARE(control<TButton>(Form6, "Button3")->isEnabled(), discretize);
}

void expectInstructions(const QString &line, const QString &text)
{
    QCOMPARE(control<TLabel>(Form6, "Label2")->caption(), line);
    QCOMPARE(control<TLabel>(Form6, "Label4")->caption(), text);
}

// The task's wave, waiting for the Discretize button.
void expectWave(int task)
{
    // The counter starts at 1 and the lists at 0, so task 2 is compared with the picture at index
    // 1.
    QCOMPARE(unit6::z, task);
    QCOMPARE(control<TLabel>(Form6, "Label3")->caption(), heading(task));
    expectInstructions(WaveLine, WaveText);
    QCOMPARE(shownPicture(), pictureFile(WavePictures.at(task - 1)));
    QCOMPARE(control<TLabel>(Form6, "Label5")->caption(), QString());
    expectButtons(false, false, true);
}

// The state after a successful press of Button3. Only Button1 is enabled, so a task cannot be
// discretized twice. The verdict and the answer field are left to the callers, since text typed
// earlier stays in the field.
void expectDiscretized(int task)
{
    QCOMPARE(unit6::z, task);
    QCOMPARE(control<TLabel>(Form6, "Label3")->caption(), heading(task));
    expectInstructions(CodesLine, CodesText);
    QCOMPARE(shownPicture(), pictureFile(DiscretizedPictures.at(task - 1)));
    expectButtons(true, false, false);
}

} // namespace

// Drives the one shared Form6 through its cycle: the wave, Button3 to discretize it, Button1 to
// check the typed codes, Button2 for the next task. Every test, and every data row, starts from an
// open window at task 1 in a fresh folder, so a test may damage or replace picture files without
// touching its neighbours. Tests of failures read unit6::z and the labels directly to see how far
// a handler got before it stopped.
class TestSoundExercise : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowAsDesigned();
    void controlsAsDesigned_data();
    void controlsAsDesigned();
    void textsFitTheirLabels_data();
    void textsFitTheirLabels();
    void unopenedWindowShowsItsDesign();
    void answerFieldStaysEditableAtTheEnd();
    void checkOnlyAfterDiscretizing_data();
    void checkOnlyAfterDiscretizing();
    void openingWithoutWavePictureIsAbandoned_data();
    void openingWithoutWavePictureIsAbandoned();
    void discretizingWithoutPictureChangesNothing_data();
    void discretizingWithoutPictureChangesNothing();
    void nextWithoutWavePictureStopsHalfway();
    void pictureShownAtItsOwnSize_data();
    void pictureShownAtItsOwnSize();
    void discretizedWaveToldFromItsPixels_data();
    void discretizedWaveToldFromItsPixels();

private:
    void damage(const QString &name, Damage kind);

    TrainerFixture trainer{TrainerFixture::Controls::AllMade};
};

void TestSoundExercise::init()
{
    // The folder comes before the opening, because opening reads 15.png from it. If the opening
    // fails here, Qt Test does not run the test function.
    trainer.freshWorkingFolder(RowsInFiles::Committed);
    QVERIFY(Form6->open());
}

void TestSoundExercise::cleanup()
{
    Form6->close();
}

// The file must exist. Its content is read before the removal because Truncated writes the first
// half back: 1001 bytes would leave 500, which still begin like a PNG, so the failure comes only
// in decoding. Missing needs nothing beyond the removal.
void TestSoundExercise::damage(const QString &name, Damage kind)
{
    QFile file(name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    file.close();
    QVERIFY(QFile::remove(name));
    if (kind == Damage::NotPng)
        trainer.workingFolder().writeFile(name, "GIF89a, not a PNG");
    else if (kind == Damage::Truncated)
        trainer.workingFolder().writeFile(name, content.left(content.size() / 2));
}

void TestSoundExercise::windowAsDesigned()
{
    QCOMPARE(Form6->geometry(), QRect(285, 104, 665, 504));
    // Image1 is not a stop while the wave is shown; it joins the order once the chart is
    // discretized.
    QCOMPARE(tabOrder(Form6), QStringList({"Button1", "Button2", "Button3", "Edit1"}));
    QCOMPARE(control<TImage>(Form6, "Image1")->geometry(), QRect(32, 160, 320, 280));
}

void TestSoundExercise::controlsAsDesigned_data()
{
    addDesignedControlColumns();

    // Autosized labels give only their top-left corner (an empty size). The controls of the
    // protocol are checked with those of the other exercise windows.
    QTest::newRow("Label1") << "Label1" << QRect(160, 8, 0, 0)
                            << "Двоичное кодирование звуковой информации" << true;
    // The window is open at its first wave here, so Label2 and Label4 are expected to hold the
    // wave's texts and not those about codes.
    QTest::newRow("Label2") << "Label2" << QRect(8, 64, 640, 24) << WaveLine << false;
    QTest::newRow("Label4") << "Label4" << QRect(8, 96, 640, 56) << WaveText << false;
    QTest::newRow("Button3") << "Button3" << QRect(368, 240, 147, 25) << "Дискретизировать"
                             << false;
}

void TestSoundExercise::controlsAsDesigned()
{
    checkDesignedControlRow(Form6);
}

void TestSoundExercise::textsFitTheirLabels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    QTest::newRow("wave line") << "Label2" << WaveLine;
    QTest::newRow("codes line") << "Label2" << CodesLine;
    QTest::newRow("wave text") << "Label4" << WaveText;
    QTest::newRow("codes text") << "Label4" << CodesText;
    QTest::newRow("wrong") << "Label5" << Wrong;
    QTest::newRow("right") << "Label5" << Right;
    QTest::newRow("final") << "Label5" << AllSoundSolved;
}

void TestSoundExercise::textsFitTheirLabels()
{
    QFETCH(QString, name);
    QFETCH(QString, text);

    auto *label = Form6->findChild<TLabel *>(name);
    // The text is wrapped at the label's own width, with 1000 pixels of height so that it can grow
    // past the label and be measured. Wrapping breaks only between words, so one long word can
    // still come out wider than the label; hence both dimensions are checked.
    const QRect needed =
        QFontMetrics(label->font())
            .boundingRect(QRect(0, 0, label->width(), 1000), Qt::TextWordWrap, text);
    QVERIFY2(needed.width() <= label->width(), qPrintable(QString::number(needed.width())));
    QVERIFY2(needed.height() <= label->height(), qPrintable(QString::number(needed.height())));
}

void TestSoundExercise::unopenedWindowShowsItsDesign()
{
    // A window never opened still shows what it was designed with.
    TForm6 designed;
    // This is a second window beside Form6, and open() is not called on it: the controls alone
    // must already have the button states and the drawing.
    designed.makeControls();
    QVERIFY(!designed.findChild<TButton *>(QStringLiteral("Button1"))->isEnabled());
    QVERIFY(!designed.findChild<TButton *>(QStringLiteral("Button2"))->isEnabled());
    QVERIFY(designed.findChild<TButton *>(QStringLiteral("Button3"))->isEnabled());
    auto *box = designed.findChild<TImage *>(QStringLiteral("Image1"));
    QCOMPARE(box->geometry(), QRect(32, 160, 320, 280));
    const QImage drawing = box->picture();
    QCOMPARE(drawing.size(), QSize(320, 280));

    QSet<QRgb> colours;
    for (int y = 0; y < drawing.height(); ++y)
        for (int x = 0; x < drawing.width(); ++x)
            colours.insert(drawing.pixelColor(x, y).rgb());
    // Comparing the whole set allows no fourth colour, so a single blended pixel along a smoothed
    // line would fail the test.
    QCOMPARE(colours, QSet<QRgb>({qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(237, 28, 36)}));
    // The axes cross near the bottom left; the wave starts there.
    QCOMPARE(drawing.pixelColor(52, 150), QColor(Qt::black));
    // In a drawing 280 pixels high, row 268 lies near the bottom: this point is on the horizontal
    // axis, the one before it on the vertical axis at column 52.
    QCOMPARE(drawing.pixelColor(150, 268), QColor(Qt::black));
}

// The answer field stays editable after the last task, without effect.
void TestSoundExercise::answerFieldStaysEditableAtTheEnd()
{
    goToTask(2);
    press("Button3");
    answer(Form6, SoundAnswers.at(1));
    QCOMPARE(control<TLabel>(Form6, "Label5")->caption(), AllSoundSolved);
    type(QStringLiteral("111"));
    QCOMPARE(control<TEdit>(Form6, "Edit1")->text(), QStringLiteral("111"));
    QCOMPARE(control<TLabel>(Form6, "Label5")->caption(), AllSoundSolved);
    // With all three buttons disabled, nothing is left that could check the new text.
    expectButtons(false, false, false);
}

void TestSoundExercise::checkOnlyAfterDiscretizing_data()
{
    QTest::addColumn<int>("task");
    QTest::newRow("task 1") << 1;
    QTest::newRow("task 2") << 2;
}

void TestSoundExercise::checkOnlyAfterDiscretizing()
{
    QFETCH(int, task);
    goToTask(task);
    // The answer is right, so the empty verdict below can come only from checking too early, not
    // from a wrong code.
    type(SoundAnswers.at(task - 1));
    press("Button1");
    QCOMPARE(control<TLabel>(Form6, "Label5")->caption(), QString());

    press("Button3");
    // Discretizing keeps what was typed, so the next press of Button1 accepts it without retyping.
    // Task 2 is the last one and gets the final message instead of the usual verdict.
    QCOMPARE(control<TEdit>(Form6, "Edit1")->text(), SoundAnswers.at(task - 1));
    press("Button1");
    QCOMPARE(control<TLabel>(Form6, "Label5")->caption(), task == 1 ? Right : AllSoundSolved);
}

void TestSoundExercise::openingWithoutWavePictureIsAbandoned_data()
{
    QTest::addColumn<Damage>("kind");
    QTest::newRow("missing") << Damage::Missing;
    QTest::newRow("not a PNG") << Damage::NotPng;
    QTest::newRow("truncated") << Damage::Truncated;
}

void TestSoundExercise::openingWithoutWavePictureIsAbandoned()
{
    QFETCH(Damage, kind);
    // Moving to task 2 first makes the counter differ from its starting value; at task 1 a reset
    // could not be told from no reset.
    goToTask(2);
    Form6->close();
    damage(QStringLiteral("15.png"), kind);

    ErrorBoxRecorder box;
    QVERIFY(!Form6->open());
    QVERIFY(!Form6->isVisible());
    // The restart stopped before the counter was reset.
    QCOMPARE(unit6::z, 2);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(box.messages.size(), 1);
    QVERIFY2(box.messages.first().contains(QStringLiteral("«15.png»")),
             qPrintable(box.messages.first()));

    // Every opening reads the picture again.
    QFile::remove(QStringLiteral("15.png"));
    trainer.workingFolder().copyDataFile(QStringLiteral("15.png"));
    QVERIFY(Form6->open());
    expectWave(1);
    QCOMPARE(box.messages.size(), 1);
}

void TestSoundExercise::discretizingWithoutPictureChangesNothing_data()
{
    QTest::addColumn<int>("task");
    QTest::addColumn<Damage>("kind");
    QTest::newRow("16.png missing") << 1 << Damage::Missing;
    QTest::newRow("16.png not a PNG") << 1 << Damage::NotPng;
    QTest::newRow("18.png missing") << 2 << Damage::Missing;
    QTest::newRow("18.png truncated") << 2 << Damage::Truncated;
}

void TestSoundExercise::discretizingWithoutPictureChangesNothing()
{
    QFETCH(int, task);
    QFETCH(Damage, kind);
    goToTask(task);
    // Typed beforehand to show that a failed press leaves the field alone too.
    type(QStringLiteral("101"));
    const QString picture = DiscretizedPictures.at(task - 1);
    damage(picture, kind);

    ErrorBoxRecorder box;
    press("Button3");
    QCOMPARE(box.messages.size(), 1);
    QVERIFY2(box.messages.first().contains("«" + picture + "»"), qPrintable(box.messages.first()));
    // The whole wave state must survive, including Button3 being enabled, which is what allows the
    // second try below.
    expectWave(task);
    QCOMPARE(control<TEdit>(Form6, "Edit1")->text(), QStringLiteral("101"));

    // The button can be pressed again and reads the file again.
    QFile::remove(picture);
    trainer.workingFolder().copyDataFile(picture);
    press("Button3");
    expectDiscretized(task);
    QCOMPARE(box.messages.size(), 1);
}

void TestSoundExercise::nextWithoutWavePictureStopsHalfway()
{
    press("Button3");
    answer(Form6, SoundAnswers.at(0));
    damage(QStringLiteral("17.png"), Damage::Missing);

    ErrorBoxRecorder box;
    press("Button2");
    QCOMPARE(box.messages.size(), 1);
    QVERIFY2(box.messages.first().contains(QStringLiteral("«17.png»")),
             qPrintable(box.messages.first()));
    // The counter, heading and instructions already belong to task 2, while the picture, verdict,
    // answer and buttons are still those of task 1. A change to the order of steps in the handler
    // of Button2 would show up here.
    const auto expectStoppedHalfway = [] {
        QCOMPARE(unit6::z, 2);
        QCOMPARE(control<TLabel>(Form6, "Label3")->caption(), heading(2));
        expectInstructions(WaveLine, WaveText);
        QCOMPARE(shownPicture(), pictureFile(QStringLiteral("16.png")));
        QCOMPARE(control<TLabel>(Form6, "Label5")->caption(), Right);
        QCOMPARE(control<TLabel>(Form6, "Label5")->fontColor(), Green);
        QCOMPARE(control<TEdit>(Form6, "Edit1")->text(), SoundAnswers.at(0));
        expectButtons(false, true, false);
    };
    expectStoppedHalfway();

    // Next has already moved the counter on, so it does nothing now, even with the file back.
    trainer.workingFolder().copyDataFile(QStringLiteral("17.png"));
    press("Button2");
    expectStoppedHalfway();
    QCOMPARE(box.messages.size(), 1);

    // Reopening is the way out of the halfway state: it starts again at task 1, whose picture is
    // intact.
    Form6->close();
    QVERIFY(Form6->open());
    expectWave(1);
}

void TestSoundExercise::pictureShownAtItsOwnSize_data()
{
    // Against the box of 320 x 280, the first size loses 80 columns and 20 rows, the second leaves
    // 220 of each uncovered, and the third leaves 220 columns uncovered and loses 20 rows.
    QTest::addColumn<QSize>("size");
    QTest::newRow("larger: cut at the right and the bottom") << QSize(400, 300);
    QTest::newRow("smaller: the window around it") << QSize(100, 60);
    QTest::newRow("narrower and taller") << QSize(100, 300);
}

// From the box's top left corner, never scaled; the box shows the window where the picture
// does not reach.
void TestSoundExercise::pictureShownAtItsOwnSize()
{
    QFETCH(QSize, size);
    // The colour depends on the position, so a shifted or scaled picture would not match: the
    // pixel at (200, 10) is red 200, green 10, blue 2000 % 256 = 208.
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    // Replacing the file while the window is open is enough, since Button3 reads it when pressed.
    QFile::remove(QStringLiteral("16.png"));
    trainer.workingFolder().writeFile(QStringLiteral("16.png"), pngOf(picture));

    press("Button3");
    auto *box = control<TImage>(Form6, "Image1");
    QImage expected(box->size(), QImage::Format_RGB32);
    expected.fill(Form6->palette().color(QPalette::Window));
    // The painter clips at the image's edge, which gives the expected cut. Being a temporary, it
    // finishes painting at the end of this statement, before the comparison.
    QPainter(&expected).drawImage(0, 0, picture);
    // The grab is in screen pixels and the expected image in logical ones, so the sizes agree only
    // at a screen scale of 1.
    QCOMPARE(box->grab().toImage().convertToFormat(QImage::Format_RGB32), expected);
}

// The generated main() needs only the class declaration, so the remaining test functions can be
// defined below it.
QTEST_MAIN(TestSoundExercise)
#include "tst_soundexercise.moc"

namespace
{

// A teacher's chart: eight level lines 20 points apart, the lowest at row 200, and a marked
// point on the level of each code, or a chart in colours of the teacher's own.
QByteArray teachersChart(const QStringList &codes, bool ownColours)
{
    // A code read as binary gives its level, and each level is 20 rows higher: "000" is at row
    // 200, "011" at 140, "111" at 60. Points are squares of 7 x 7 centred on their level, at
    // columns 40, 70, 100 and so on, painted after the lines so that they cover them.
    QImage chart(300, 240, QImage::Format_RGB32);
    chart.fill(Qt::white);
    QPainter painter(&chart);
    const QColor line = ownColours ? QColor(Qt::lightGray) : SoundChartColors::LevelLine;
    const QColor point = ownColours ? QColor(Qt::black) : SoundChartColors::MarkedPoint;
    for (int level = 0; level < 8; ++level)
        painter.fillRect(20, 200 - 20 * level, 260, 1, line);
    for (int index = 0; index < codes.size(); ++index) {
        const int level = codes.at(index).toInt(nullptr, 2);
        painter.fillRect(40 + 30 * index - 3, 200 - 20 * level - 3, 7, 7, point);
    }
    // Painting has to be finished before the image is encoded.
    painter.end();
    return pngOf(chart);
}

} // namespace

// An empty chart means that the committed file stays in place. The last two rows draw the same
// codes in the same places, so only the colours explain why one is told and the other reported as
// unreadable.
void TestSoundExercise::discretizedWaveToldFromItsPixels_data()
{
    QTest::addColumn<int>("task");
    QTest::addColumn<QByteArray>("chart");
    QTest::addColumn<QStringList>("told");
    QTest::newRow("task 1, the committed chart")
        << 1 << QByteArray() << toldChart(SoundAnswers.at(0).split(u','));
    QTest::newRow("task 2, the committed chart")
        << 2 << QByteArray() << toldChart(SoundAnswers.at(1).split(u','));
    const QStringList codes{"111", "000", "011"};
    QTest::newRow("a teacher's chart in the trainer's colours")
        << 1 << teachersChart(codes, false) << toldChart(codes);
    QTest::newRow("a teacher's chart in colours of their own")
        << 2 << teachersChart(codes, true) << ChartUnreadable;
}

// Read off the file as loaded, and reached from the keyboard; the wave before it is not
// told in words and is no stop.
void TestSoundExercise::discretizedWaveToldFromItsPixels()
{
    QFETCH(int, task);
    QFETCH(QByteArray, chart);
    QFETCH(QStringList, told);
    if (!chart.isEmpty())
        trainer.workingFolder().writeFile(DiscretizedPictures.at(task - 1), chart);
    goToTask(task);
    auto *image = control<TImage>(Form6, "Image1");
    // For task 2 this also shows that moving on drops the words told for the first chart.
    QCOMPARE(image->textAlternative(), QStringList());
    QVERIFY(!tabOrder(Form6).contains(QStringLiteral("Image1")));
    press("Button3");
    QCOMPARE(image->textAlternative(), told);
    // The picture becomes the last stop even when its chart could not be read, so that message can
    // be reached from the keyboard too.
    QCOMPARE(tabOrder(Form6), QStringList({"Button1", "Button2", "Button3", "Edit1", "Image1"}));
}
