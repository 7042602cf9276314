#include "application.h"
#include "button.h"
#include "edit.h"
#include "forms.h"
#include "image.h"
#include "label.h"
#include "testsupport.h"
#include "unit1.h"
#include "unit6.h"

#include <QBuffer>
#include <QPainter>
#include <QtTest>

namespace
{

const QString Final = QStringLiteral("Правильно! Ты выполнил все задания!");

const QString WaveLine =
    QStringLiteral("Звук представляет собой звуковую волну с разной амплитудой.");
const QString WaveText = QStringLiteral(
    "Чтобы закодировать его в двоичном коде, надо разбить волну на маленькие временные участки, "
    "то есть дискретизировать. Нажмите кнопку дискретизировать, чтобы увидеть разбиение.");
const QString CodesLine = QStringLiteral("Закодируй звук двоичным кодом");
const QString CodesText = QStringLiteral(
    "Запишите коды выделенных точек звуковой волны по порядку слева направо.Группу кодов из трех "
    "цифр разделяйте запятой. Так вы получите двоичное кодирование звука.");

const QStringList Answers = {"011,010,101,101,001,010,100,010", "111,001,000,100,110,100,001"};
const QStringList WavePictures = {"15.png", "17.png"};
const QStringList DiscretizedPictures = {"16.png", "18.png"};
const QStringList DataFiles = {"15.png", "16.png", "17.png", "18.png"};

// The ways a picture file can be unreadable.
enum class Damage { Missing, NotPng, Truncated };

} // namespace

Q_DECLARE_METATYPE(Damage)

namespace
{

void press(const char *button)
{
    QTest::mouseClick(control<TButton>(Form6, button), Qt::LeftButton);
}

void type(const QString &text)
{
    control<TEdit>(Form6, "Edit1")->clear();
    typeText(control<TEdit>(Form6, "Edit1"), text);
}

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
    for (int solved = 1; solved < task; ++solved) {
        press("Button3");
        answer(Form6, Answers.at(solved - 1));
        press("Button2");
    }
}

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
    QCOMPARE(unit6::z, task);
    QCOMPARE(control<TLabel>(Form6, "Label3")->caption(), QStringLiteral("Задание %1").arg(task));
    expectInstructions(WaveLine, WaveText);
    QCOMPARE(shownPicture(), pictureFile(WavePictures.at(task - 1)));
    QCOMPARE(control<TLabel>(Form6, "Label5")->caption(), QString());
    expectButtons(false, false, true);
}

void expectDiscretized(int task)
{
    QCOMPARE(unit6::z, task);
    QCOMPARE(control<TLabel>(Form6, "Label3")->caption(), QStringLiteral("Задание %1").arg(task));
    expectInstructions(CodesLine, CodesText);
    QCOMPARE(shownPicture(), pictureFile(DiscretizedPictures.at(task - 1)));
    expectButtons(true, false, false);
}

} // namespace

class TestSoundExercise : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void windowAsDesigned();
    void controlsAsDesigned_data();
    void controlsAsDesigned();
    void textsFitTheirLabels_data();
    void textsFitTheirLabels();
    void unopenedWindowShowsItsDesign();
    void mainWindowButtonOpensIt();
    void pupilSolvesBothTasks();
    void checkOnlyAfterDiscretizing_data();
    void checkOnlyAfterDiscretizing();
    void wrongAnswersKeepTheTask_data();
    void wrongAnswersKeepTheTask();
    void everyOpeningRestartsAtTaskOne_data();
    void everyOpeningRestartsAtTaskOne();
    void openingWithoutWavePictureIsAbandoned_data();
    void openingWithoutWavePictureIsAbandoned();
    void discretizingWithoutPictureChangesNothing_data();
    void discretizingWithoutPictureChangesNothing();
    void nextWithoutWavePictureStopsHalfway();
    void pictureShownAtItsOwnSize_data();
    void pictureShownAtItsOwnSize();

private:
    void damage(const QString &name, Damage kind);

    std::unique_ptr<TApplication> application;
    std::unique_ptr<TemporaryWorkingDirectory> workingDirectory;
};

void TestSoundExercise::initTestCase()
{
    workingDirectory = std::make_unique<TemporaryWorkingDirectory>();
    application = std::make_unique<TApplication>();
    CreateForms(*application);
    // As the program has them once its main window has shown its first frame.
    application->makeControlsOfEveryWindow();
}

void TestSoundExercise::init()
{
    for (const QString &name : DataFiles) {
        QFile::remove(name);
        workingDirectory->copyDataFile(name);
    }
    QVERIFY(Form6->open());
}

void TestSoundExercise::cleanup()
{
    Form6->close();
}

void TestSoundExercise::cleanupTestCase()
{
    application.reset();
    workingDirectory.reset();
}

void TestSoundExercise::damage(const QString &name, Damage kind)
{
    QFile file(name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    file.close();
    QVERIFY(QFile::remove(name));
    if (kind == Damage::NotPng)
        workingDirectory->writeFile(name, "GIF89a, not a PNG");
    else if (kind == Damage::Truncated)
        workingDirectory->writeFile(name, content.left(content.size() / 2));
}

void TestSoundExercise::windowAsDesigned()
{
    QCOMPARE(Form6->windowTitle(), QStringLiteral("Двоичное кодирование"));
    QCOMPARE(Form6->geometry(), QRect(285, 104, 665, 504));
    QCOMPARE(tabOrder(Form6), QStringList({"Button1", "Button2", "Button3", "Edit1"}));
    QCOMPARE(control<TLabel>(Form6, "Label1")->fontColor(), QColor(0, 0, 255));
    QCOMPARE(control<TImage>(Form6, "Image1")->geometry(), QRect(32, 160, 320, 280));
}

void TestSoundExercise::controlsAsDesigned_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bold");

    // Autosized labels give only their top-left corner (an empty size).
    QTest::newRow("Label1") << "Label1" << QRect(160, 8, 0, 0)
                            << "Двоичное кодирование звуковой информации" << true;
    QTest::newRow("Label3") << "Label3" << QRect(304, 32, 0, 0) << "Задание 1" << true;
    QTest::newRow("Label2") << "Label2" << QRect(8, 64, 640, 24) << WaveLine << false;
    QTest::newRow("Label4") << "Label4" << QRect(8, 96, 640, 56) << WaveText << false;
    QTest::newRow("Label5") << "Label5" << QRect(368, 168, 280, 56) << "" << true;
    QTest::newRow("Button3") << "Button3" << QRect(368, 240, 147, 25) << "Дискретизировать"
                             << false;
    QTest::newRow("Button1") << "Button1" << QRect(368, 280, 104, 25) << "Проверить" << false;
    QTest::newRow("Button2") << "Button2" << QRect(544, 280, 75, 25) << "Далее" << false;
    QTest::newRow("Label6") << "Label6" << QRect(16, 464, 0, 0) << "Ответ:" << false;
    QTest::newRow("Edit1") << "Edit1" << QRect(88, 464, 560, 26) << "" << false;
}

void TestSoundExercise::controlsAsDesigned()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(bool, bold);

    checkDesignedControl(Form6, name, geometry, text, bold);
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
    QTest::newRow("final") << "Label5" << Final;
}

void TestSoundExercise::textsFitTheirLabels()
{
    QFETCH(QString, name);
    QFETCH(QString, text);

    auto *label = Form6->findChild<TLabel *>(name);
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
    QCOMPARE(colours, QSet<QRgb>({qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(237, 28, 36)}));
    // The axes cross near the bottom left; the wave starts there.
    QCOMPARE(drawing.pixelColor(52, 150), QColor(Qt::black));
    QCOMPARE(drawing.pixelColor(150, 268), QColor(Qt::black));
}

void TestSoundExercise::mainWindowButtonOpensIt()
{
    Form6->close();
    unit6::z = 2;
    bool sawExercise = false;
    whenOpened(Form6,
               [&] { sawExercise = QApplication::activeModalWidget() == Form6 && unit6::z == 1; });
    Form1->Button4->click();
    QVERIFY(sawExercise);
    QVERIFY(!Form6->isVisible());
}

void TestSoundExercise::pupilSolvesBothTasks()
{
    Form1->Label7->setCaption(QString());
    expectWave(1);
    QCOMPARE(control<TEdit>(Form6, "Edit1")->text(), QString());

    press("Button3");
    expectDiscretized(1);
    QCOMPARE(control<TLabel>(Form6, "Label5")->caption(), QString());
    answer(Form6, Answers.at(0));
    QCOMPARE(control<TLabel>(Form6, "Label5")->caption(), Right);
    QCOMPARE(control<TLabel>(Form6, "Label5")->fontColor(), Green);
    expectButtons(false, true, false);
    QCOMPARE(Form1->Label7->caption(), QString());

    press("Button2");
    expectWave(2);
    QCOMPARE(control<TEdit>(Form6, "Edit1")->text(), QString());
    press("Button3");
    expectDiscretized(2);
    answer(Form6, Answers.at(1));
    QCOMPARE(control<TLabel>(Form6, "Label5")->caption(), Final);
    QCOMPARE(control<TLabel>(Form6, "Label5")->fontColor(), Green);
    expectButtons(false, false, false);
    QCOMPARE(Form1->Label7->caption(), QStringLiteral("+"));
    QCOMPARE(Form1->Label6->caption(), QString());

    // The answer field stays editable, without effect; Next has nowhere to go.
    type(QStringLiteral("111"));
    QCOMPARE(control<TEdit>(Form6, "Edit1")->text(), QStringLiteral("111"));
    Form6->Button2Click();
    QCOMPARE(unit6::z, 2);
    QCOMPARE(control<TLabel>(Form6, "Label5")->caption(), Final);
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
    type(Answers.at(task - 1));
    press("Button1");
    QCOMPARE(control<TLabel>(Form6, "Label5")->caption(), QString());

    press("Button3");
    QCOMPARE(control<TEdit>(Form6, "Edit1")->text(), Answers.at(task - 1));
    press("Button1");
    QCOMPARE(control<TLabel>(Form6, "Label5")->caption(), task == 1 ? Right : Final);
}

void TestSoundExercise::wrongAnswersKeepTheTask_data()
{
    QTest::addColumn<int>("task");
    QTest::addColumn<QString>("typed");

    QTest::newRow("1: space after commas") << 1 << "011, 010, 101, 101, 001, 010, 100, 010";
    QTest::newRow("1: no commas") << 1 << "011010101101001010100010";
    QTest::newRow("1: trailing comma") << 1 << "011,010,101,101,001,010,100,010,";
    QTest::newRow("1: task 2's answer") << 1 << Answers.at(1);
    QTest::newRow("1: empty") << 1 << "";
    QTest::newRow("1: trailing space") << 1 << "011,010,101,101,001,010,100,010 ";
    QTest::newRow("2: space after commas") << 2 << "111, 001, 000, 100, 110, 100, 001";
    QTest::newRow("2: no commas") << 2 << "111001000100110100001";
    QTest::newRow("2: trailing comma") << 2 << "111,001,000,100,110,100,001,";
    QTest::newRow("2: task 1's answer") << 2 << Answers.at(0);
    QTest::newRow("2: empty") << 2 << "";
}

void TestSoundExercise::wrongAnswersKeepTheTask()
{
    QFETCH(int, task);
    QFETCH(QString, typed);
    goToTask(task);
    press("Button3");
    for (int attempt = 0; attempt < 2; ++attempt) {
        answer(Form6, typed);
        QCOMPARE(control<TLabel>(Form6, "Label5")->caption(), Wrong);
        QCOMPARE(control<TLabel>(Form6, "Label5")->fontColor(), Red);
        QCOMPARE(control<TEdit>(Form6, "Edit1")->text(), typed);
        expectDiscretized(task);
    }
    answer(Form6, Answers.at(task - 1));
    QCOMPARE(control<TLabel>(Form6, "Label5")->fontColor(), Green);
}

void TestSoundExercise::everyOpeningRestartsAtTaskOne_data()
{
    QTest::addColumn<int>("task");
    QTest::addColumn<bool>("discretized");
    QTest::addColumn<QString>("typed");

    QTest::newRow("wave 1, answer typed") << 1 << false << Answers.at(0);
    QTest::newRow("discretized 1, wrong answer") << 1 << true << "011";
    QTest::newRow("wave 2") << 2 << false << "";
    QTest::newRow("discretized 2, wrong answer") << 2 << true << "111";
    QTest::newRow("all solved") << 2 << true << Answers.at(1);
}

void TestSoundExercise::everyOpeningRestartsAtTaskOne()
{
    QFETCH(int, task);
    QFETCH(bool, discretized);
    QFETCH(QString, typed);

    Form1->Label7->setCaption(QStringLiteral("+"));
    goToTask(task);
    if (discretized) {
        press("Button3");
        answer(Form6, typed);
    } else {
        type(typed);
    }
    Form6->close();

    // The real opening, through the modal loop.
    whileModal(Form6, [] {
        expectWave(1);
        QCOMPARE(control<TEdit>(Form6, "Edit1")->text(), QString());
    });
    QCOMPARE(Form1->Label7->caption(), QStringLiteral("+"));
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
    workingDirectory->copyDataFile(QStringLiteral("15.png"));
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
    type(QStringLiteral("101"));
    const QString picture = DiscretizedPictures.at(task - 1);
    damage(picture, kind);

    ErrorBoxRecorder box;
    press("Button3");
    QCOMPARE(box.messages.size(), 1);
    QVERIFY2(box.messages.first().contains("«" + picture + "»"), qPrintable(box.messages.first()));
    expectWave(task);
    QCOMPARE(control<TEdit>(Form6, "Edit1")->text(), QStringLiteral("101"));

    // The button can be pressed again and reads the file again.
    QFile::remove(picture);
    workingDirectory->copyDataFile(picture);
    press("Button3");
    expectDiscretized(task);
    QCOMPARE(box.messages.size(), 1);
}

void TestSoundExercise::nextWithoutWavePictureStopsHalfway()
{
    press("Button3");
    answer(Form6, Answers.at(0));
    damage(QStringLiteral("17.png"), Damage::Missing);

    ErrorBoxRecorder box;
    press("Button2");
    QCOMPARE(box.messages.size(), 1);
    QVERIFY2(box.messages.first().contains(QStringLiteral("«17.png»")),
             qPrintable(box.messages.first()));
    const auto expectStoppedHalfway = [] {
        QCOMPARE(unit6::z, 2);
        QCOMPARE(control<TLabel>(Form6, "Label3")->caption(), QStringLiteral("Задание 2"));
        expectInstructions(WaveLine, WaveText);
        QCOMPARE(shownPicture(), pictureFile(QStringLiteral("16.png")));
        QCOMPARE(control<TLabel>(Form6, "Label5")->caption(), Right);
        QCOMPARE(control<TLabel>(Form6, "Label5")->fontColor(), Green);
        QCOMPARE(control<TEdit>(Form6, "Edit1")->text(), Answers.at(0));
        expectButtons(false, true, false);
    };
    expectStoppedHalfway();

    // Next has already moved the counter on, so it does nothing now, even with the file back.
    workingDirectory->copyDataFile(QStringLiteral("17.png"));
    press("Button2");
    expectStoppedHalfway();
    QCOMPARE(box.messages.size(), 1);

    Form6->close();
    QVERIFY(Form6->open());
    expectWave(1);
}

void TestSoundExercise::pictureShownAtItsOwnSize_data()
{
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
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(picture.save(&buffer, "png"));
    QFile::remove(QStringLiteral("16.png"));
    workingDirectory->writeFile(QStringLiteral("16.png"), png);

    press("Button3");
    auto *box = control<TImage>(Form6, "Image1");
    QImage expected(box->size(), QImage::Format_RGB32);
    expected.fill(Form6->palette().color(QPalette::Window));
    QPainter(&expected).drawImage(0, 0, picture);
    QCOMPARE(box->grab().toImage().convertToFormat(QImage::Format_RGB32), expected);
}

QTEST_MAIN(TestSoundExercise)
#include "tst_soundexercise.moc"
