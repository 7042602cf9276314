// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "application.h"
#include "builtinpicture.h"
#include "button.h"
#include "edit.h"
#include "failure.h"
#include "form.h"
#include "image.h"
#include "label.h"
#include "memo.h"
#include "pixelpicture.h"
#include "pngbytes.h"
#include "shape.h"
#include "testsupport.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QImageReader>
#include <QImageWriter>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QProxyStyle>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>
#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <functional>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace
{

// A window whose handlers record what they did, and fail where a test asks them to.
class ProbeForm : public TForm
{
public:
    ProbeForm() : TForm(QStringLiteral("Проба"), QRect(100, 100, 300, 200))
    {
        Edit1 = new TEdit(this, "Edit1", QRect(8, 8, 200, 26));
        Button1 = new TButton(this, "Button1", QRect(8, 40, 100, 25), QStringLiteral("Шаги"));
        Button1->setOnClick(this, &ProbeForm::Button1Click);
    }

    void Button1Click()
    {
        steps << QStringLiteral("first");
        if (failInClick)
            throw Failure(QStringLiteral("сбой в обработчике"));
        steps << QStringLiteral("second");
    }

    TEdit *Edit1;
    TButton *Button1;
    int activations = 0;
    bool failInActivation = false;
    bool failInClick = false;
    QStringList steps;

protected:
    void FormActivate() override
    {
        ++activations;
        if (failInActivation)
            throw Failure(QStringLiteral("сбой при открытии"));
    }
};

// A window that counts how often it makes its controls.
class ControlsProbe : public TForm
{
public:
    ControlsProbe() : TForm(QStringLiteral("Проба"), QRect(120, 120, 200, 100)) {}

    int made = 0;

protected:
    void layOutControls() override { ++made; }
};

QImage filledImage(const QSize &size, const QColor &color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// A black-and-white picture of that size whose pixels follow the rule.
QImage blackAndWhite(const QSize &size, const std::function<bool(int x, int y)> &black)
{
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, black(x, y) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    }
    return picture;
}

// The image in a file of that format; `compression` from 0 to 100, or the format's default.
QByteArray encoded(const QImage &image, const char *format, int compression = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setCompression(compression);
    writer.write(image);
    return bytes;
}

QByteArray validPng()
{
    // Noise, so that the compressed data spans many bytes and a cut lands inside it.
    QImage image(64, 48, QImage::Format_RGB32);
    quint32 seed = 12345;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            seed = seed * 1103515245 + 12345;
            image.setPixel(x, y, seed);
        }
    return encoded(image, "png");
}

// The offset of a chunk's type field in a PNG file.
qsizetype chunkOffset(const QByteArray &png, const char *type)
{
    return png.indexOf(type);
}

// The ways a user answers the error box.
enum class BoxAction { Enter, ClickOk, ClickCancel, Escape, Close };

// What the real error box showed, read while it was open.
struct ShownBox {
    bool found = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool hasIconPicture = false;
    QList<QMessageBox::StandardButton> buttons;
    QStringList buttonTexts;
    bool openAfterAction = false;
};

// Reads the error box that is open now and answers it. A box that stays open after the answer
// is closed all the same, so that the test cannot hang in it.
ShownBox answerShownBox(BoxAction action)
{
    ShownBox shown;
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box)
        return shown;
    shown.found = true;
    shown.title = box->windowTitle();
    shown.text = box->text();
    shown.icon = box->icon();
    shown.hasIconPicture = !box->iconPixmap().isNull();
    for (QAbstractButton *button : box->buttons()) {
        shown.buttons << box->standardButton(button);
        shown.buttonTexts << button->text();
    }
    const auto click = [box](QMessageBox::StandardButton which) {
        if (QAbstractButton *button = box->button(which))
            QTest::mouseClick(button, Qt::LeftButton);
    };
    switch (action) {
    case BoxAction::Enter:
        QTest::keyClick(box, Qt::Key_Return);
        break;
    case BoxAction::ClickOk:
        click(QMessageBox::Ok);
        break;
    case BoxAction::ClickCancel:
        click(QMessageBox::Cancel);
        break;
    case BoxAction::Escape:
        QTest::keyClick(box, Qt::Key_Escape);
        break;
    case BoxAction::Close:
        box->close();
        break;
    }
    shown.openAfterAction = box->isVisible();
    if (shown.openAfterAction)
        box->reject();
    return shown;
}

// The largest difference of a colour channel between two pictures of one size, their colours
// weighed by their opacity: a point nearly transparent may have any colour.
int largestChannelDifference(const QImage &first, const QImage &second)
{
    const QImage a = first.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = second.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q)),
                                qAbs(qBlue(p) - qBlue(q)), qAbs(qAlpha(p) - qAlpha(q))});
        }
    }
    return largest;
}

} // namespace

class TestToolkit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void activationRunsOncePerOpening();
    void closingHidesAndKeepsWhatControlsHold();
    void enterPressesNothingAndEscapeCloses();
    void failingHandlerStopsThere_data();
    void failingHandlerStopsThere();
    void realErrorBoxAsksToGoOnOrEnd_data();
    void realErrorBoxAsksToGoOnOrEnd();
    void failureDuringActivationHidesWindowFirst();
    void closingMainWindowEndsRun();
    void windowMakesItsControlsOnceWhenFirstNeeded();

    void autosizedLabelGrowsFromTopLeft();
    void fixedLabelCentresAndWraps();

    void loadFromFileReplacesPictureOnlyWhenComplete_data();
    void loadFromFileReplacesPictureOnlyWhenComplete();
    void loadFromFileRefusesWhatIsNotAFile();
    void imageBoxShowsOwnSizeOrStretched();
    void stretchedPictureSharpWhenEnlargedSmoothWhenShrunk_data();
    void stretchedPictureSharpWhenEnlargedSmoothWhenShrunk();
    void builtinPictureDecodedOnceWhenNeeded();
    void builtinPictureUsesItsCopyDrawnAtTheBoxSize();
    void picturesReadyToShowAreBuiltInWhole();
    void pixelPictureReadBackOrRefused_data();
    void pixelPictureReadBackOrRefused();
    void ownSizePictureSharpAtWholeScalesSmoothOtherwise_data();
    void ownSizePictureSharpAtWholeScalesSmoothOtherwise();

    void shapeTakesEveryPress();
    void memoLinesByIndex();
    void qtOwnWordsAreRussian();
    void silencedProgramPrintsNothing_data();
    void silencedProgramPrintsNothing();
    void menuThatDoesNotFitShowsOverflowButtonWithItsPicture();

private:
    bool openAfterFailingClick(const std::function<void()> &whileBoxShown = {});

    std::unique_ptr<TApplication> application;
    ProbeForm *form = nullptr;
    // Windows of one test; the application destroys them and clears these.
    ControlsProbe *opened = nullptr;
    ControlsProbe *waiting = nullptr;
};

void TestToolkit::init()
{
    application = std::make_unique<TApplication>();
    application->CreateForm(form);
}

void TestToolkit::cleanup()
{
    application.reset();
}

void TestToolkit::activationRunsOncePerOpening()
{
    whileModal(form, [this] {
        QCOMPARE(form->activations, 1);
        QVERIFY(form->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), form);
        // Coming back from another program, or a repeated show, is no new opening.
        QEvent activation(QEvent::WindowActivate);
        QApplication::sendEvent(form, &activation);
        form->show();
        form->activateWindow();
        QCoreApplication::processEvents();
        QCOMPARE(form->activations, 1);
    });
    QVERIFY(!form->isVisible());
    whileModal(form, [] {});
    QCOMPARE(form->activations, 2);
}

void TestToolkit::closingHidesAndKeepsWhatControlsHold()
{
    QPointer<ProbeForm> alive(form);
    whileModal(form, [this] { typeText(form->Edit1, QStringLiteral("снег")); });
    QVERIFY(alive);
    QVERIFY(!form->isVisible());
    QCOMPARE(form->Edit1->text(), QStringLiteral("снег"));
}

void TestToolkit::enterPressesNothingAndEscapeCloses()
{
    whileModal(form, [this] {
        form->Edit1->setFocus();
        QTest::keyClick(form->Edit1, Qt::Key_Return);
        QTest::keyClick(form->Edit1, Qt::Key_Enter);
        QCoreApplication::processEvents();
        QVERIFY(form->isVisible());
        QVERIFY(form->steps.isEmpty());
        typeText(form->Edit1, QStringLiteral("снег"));
        // As the close box: the window hides and keeps what its controls hold.
        QTest::keyClick(form->Edit1, Qt::Key_Escape);
        QVERIFY(!form->isVisible());
    });
    QCOMPARE(form->Edit1->text(), QStringLiteral("снег"));
    QVERIFY(form->steps.isEmpty());
}

void TestToolkit::failingHandlerStopsThere_data()
{
    QTest::addColumn<ErrorBoxAnswer>("answer");
    QTest::addColumn<bool>("programEnds");
    QTest::newRow("OK goes on") << ErrorBoxAnswer::Ok << false;
    QTest::newRow("Cancel ends the program") << ErrorBoxAnswer::Cancel << true;
}

// Opens the probe window, presses its button whose handler fails, and tells whether the window
// is still open once the error box has been answered. whileBoxShown runs while the box is up.
bool TestToolkit::openAfterFailingClick(const std::function<void()> &whileBoxShown)
{
    form->failInClick = true;
    bool openAfterBox = false;
    QTimer::singleShot(0, form, [this, &openAfterBox, whileBoxShown] {
        if (whileBoxShown)
            QTimer::singleShot(0, form, whileBoxShown);
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QTimer::singleShot(0, form, [this, &openAfterBox] {
            openAfterBox = form->isVisible();
            form->close();
        });
    });
    form->ShowModal();
    return openAfterBox;
}

void TestToolkit::failingHandlerStopsThere()
{
    QFETCH(ErrorBoxAnswer, answer);
    QFETCH(bool, programEnds);
    ErrorBoxRecorder box(answer);
    const bool openAfterBox = openAfterFailingClick();
    QCOMPARE(form->steps, QStringList{QStringLiteral("first")});
    QCOMPARE(box.messages, QStringList{QStringLiteral("сбой в обработчике")});
    QCOMPARE(application->Terminated(), programEnds);
    // Cancel ends the modal loop at once; after OK the window is still there for the pupil.
    QCOMPARE(openAfterBox, !programEnds);
}

void TestToolkit::realErrorBoxAsksToGoOnOrEnd_data()
{
    QTest::addColumn<BoxAction>("action");
    QTest::addColumn<bool>("programEnds");
    QTest::newRow("Enter goes on") << BoxAction::Enter << false;
    QTest::newRow("OK goes on") << BoxAction::ClickOk << false;
    QTest::newRow("Cancel ends the program") << BoxAction::ClickCancel << true;
    QTest::newRow("Esc ends the program") << BoxAction::Escape << true;
    QTest::newRow("closing ends the program") << BoxAction::Close << true;
}

// The box itself, as the user meets it, not a stand-in.
void TestToolkit::realErrorBoxAsksToGoOnOrEnd()
{
    QFETCH(BoxAction, action);
    QFETCH(bool, programEnds);
    ShownBox shown;
    const bool openAfterBox = openAfterFailingClick([&] { shown = answerShownBox(action); });

    QVERIFY(shown.found);
    QCOMPARE(shown.title, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    QCOMPARE(shown.text, QStringLiteral("сбой в обработчике"));
    QCOMPARE(shown.icon, QMessageBox::Critical);
    QVERIFY(shown.hasIconPicture);
    QCOMPARE(shown.buttons, QList({QMessageBox::Ok, QMessageBox::Cancel}));
    // Qt's own texts of the two buttons.
    QCOMPARE(shown.buttonTexts, QStringList({"OK", "Отмена"}));
    QVERIFY2(!shown.openAfterAction, "the box stayed open");
    QCOMPARE(form->steps, QStringList{QStringLiteral("first")});
    QCOMPARE(application->Terminated(), programEnds);
    QCOMPARE(openAfterBox, !programEnds);
}

void TestToolkit::failureDuringActivationHidesWindowFirst()
{
    bool visibleAtBox = true;
    ErrorBoxRecorder box(ErrorBoxAnswer::Ok,
                         [this, &visibleAtBox] { visibleAtBox = form->isVisible(); });
    form->failInActivation = true;
    // Runs only should the opening wrongly go on into its loop, and then closes it.
    bool loopRan = false;
    QTimer::singleShot(0, form, [this, &loopRan] {
        loopRan = true;
        form->close();
    });
    form->ShowModal();
    QVERIFY(!loopRan);
    QVERIFY(!visibleAtBox);
    QVERIFY(!form->isVisible());
    QCOMPARE(box.messages, QStringList{QStringLiteral("сбой при открытии")});
    QVERIFY(!application->Terminated());
}

void TestToolkit::closingMainWindowEndsRun()
{
    QTimer::singleShot(0, form, [this] { form->close(); });
    QCOMPARE(application->Run(), 0);
    QVERIFY(!form->isVisible());
}

// At its first opening, or once the main window has shown its first frame, whichever comes
// first; never again.
void TestToolkit::windowMakesItsControlsOnceWhenFirstNeeded()
{
    application->CreateForm(opened);
    application->CreateForm(waiting);
    QCOMPARE(opened->made, 0);
    QCOMPARE(waiting->made, 0);
    whileModal(opened, [this] { QCOMPARE(opened->made, 1); });
    QCOMPARE(waiting->made, 0);

    form->show(); // the main window
    QTRY_COMPARE(waiting->made, 1);
    whileModal(opened, [] {});
    QCOMPARE(opened->made, 1);
    QCOMPARE(waiting->made, 1);
}

void TestToolkit::autosizedLabelGrowsFromTopLeft()
{
    TLabel label(form, "Label1", QPoint(632, 120));
    QCOMPARE(label.geometry(), QRect(632, 120, 1, 1));
    // A label of a window that is not open takes its size when the window is shown.
    label.setCaption(QStringLiteral("Задание"));
    form->show();
    QCOMPARE(label.pos(), QPoint(632, 120));
    QCOMPARE(label.size(), label.sizeHint());
    const int shortWidth = label.width();
    label.setCaption(QStringLiteral("Задание 1"));
    QCOMPARE(label.pos(), QPoint(632, 120));
    QCOMPARE(label.size(), label.sizeHint());
    QVERIFY(label.width() > shortWidth);
    label.setCaption(QString());
    QCOMPARE(label.size(), QSize(1, 1));
    form->hide();
}

void TestToolkit::fixedLabelCentresAndWraps()
{
    TLabel label(form, "Label4", QRect(16, 312, 200, 48), QStringLiteral("длинный текст задания"));
    QCOMPARE(label.geometry(), QRect(16, 312, 200, 48));
    QVERIFY(label.wordWrap());
    QCOMPARE(label.alignment(), Qt::AlignHCenter | Qt::AlignTop);
    QCOMPARE(label.textFormat(), Qt::PlainText);
}

void TestToolkit::loadFromFileReplacesPictureOnlyWhenComplete_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("error");

    const QByteArray png = validPng();
    const qsizetype data = chunkOffset(png, "IDAT");
    QTest::newRow("valid") << png << QString();
    QTest::newRow("missing") << QByteArray() << QStringLiteral("файл не найден");
    QTest::newRow("empty") << QByteArray("") << QStringLiteral("не рисунок PNG");
    QTest::newRow("JPEG named .png")
        << encoded(filledImage({20, 20}, Qt::red), "jpeg") << QStringLiteral("не рисунок PNG");
    QTest::newRow("text") << QByteArray("00011000\n") << QStringLiteral("не рисунок PNG");
    QTest::newRow("cut after signature") << png.left(8) << QStringLiteral("повреждён");
    QTest::newRow("cut in header") << png.left(20) << QStringLiteral("повреждён");
    QTest::newRow("cut in data") << png.left(data + 100) << QStringLiteral("повреждён");
    QTest::newRow("cut before end")
        << png.left(chunkOffset(png, "IEND") - 4) << QStringLiteral("повреждён");
    QTest::newRow("damaged data") << withFlippedByte(png, data + 50) << QStringLiteral("повреждён");
    QTest::newRow("damaged header checksum")
        << withFlippedByte(png, chunkOffset(png, "IHDR") + 17) << QStringLiteral("повреждён");
    // A decoder may stop reading at the last pixel; the end marker is checked all the same.
    QTest::newRow("damaged end checksum")
        << withFlippedByte(png, png.size() - 1) << QStringLiteral("повреждён");
    QTest::newRow("enormous size")
        << withDeclaredSize(png, 60000, 60000) << QStringLiteral("слишком велик");

    // The size bound on both sides: white pictures, compressed fast, and each one row or column
    // larger in its header, which is all that is judged before decoding.
    const auto white = [](const QSize &size, QImage::Format format) {
        QImage image(size, format);
        image.fill(Qt::white);
        return encoded(image, "png", 11);
    };
    const QString tooLarge = QStringLiteral("рисунок слишком велик (%1 × %2 точек)");
    // 33 554 432 points in 8 bits a colour channel, half as many in 16.
    const QByteArray most8Bits = white({8192, 4096}, QImage::Format_RGB32);
    QTest::newRow("8 bits, 8192 × 4096") << most8Bits << QString();
    QTest::newRow("8 bits, 8192 × 4097")
        << withDeclaredSize(most8Bits, 8192, 4097) << tooLarge.arg(8192).arg(4097);
    const QByteArray most16Bits = white({4096, 4096}, QImage::Format_RGBX64);
    QTest::newRow("16 bits, 4096 × 4096") << most16Bits << QString();
    QTest::newRow("16 bits, 4096 × 4097")
        << withDeclaredSize(most16Bits, 4096, 4097) << tooLarge.arg(4096).arg(4097);
    // No side longer than a million points, however few points the picture has.
    const QByteArray widest = white({1000000, 1}, QImage::Format_RGB32);
    QTest::newRow("1000000 points wide") << widest << QString();
    QTest::newRow("1000001 points wide")
        << withDeclaredSize(widest, 1000001, 1) << tooLarge.arg(1000001).arg(1);
    QTest::newRow("1000001 points high")
        << withDeclaredSize(widest, 1, 1000001) << tooLarge.arg(1).arg(1000001);
}

void TestToolkit::loadFromFileReplacesPictureOnlyWhenComplete()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, error);
    TemporaryWorkingDirectory directory;
    if (!content.isNull())
        directory.writeFile(QStringLiteral("22.png"), content);
    TImage image(form, "Image1", QRect(0, 0, 100, 100), TImage::Fit::OwnSize);
    const QImage before = filledImage({30, 30}, Qt::blue);
    image.setPicture(before);

    QString message;
    try {
        image.LoadFromFile(QStringLiteral("22.png"));
    } catch (const Failure &failure) {
        message = failure.message();
    }

    if (error.isEmpty()) {
        QVERIFY2(message.isEmpty(), qPrintable(message));
        QBuffer file(&content);
        QCOMPARE(image.picture().size(), QImageReader(&file, "png").size());
    } else {
        QVERIFY2(message.contains(error), qPrintable(message));
        QVERIFY(message.contains(QStringLiteral("«22.png»")));
        QCOMPARE(image.picture(), before);
    }
}

void TestToolkit::imageBoxShowsOwnSizeOrStretched()
{
    const QImage picture = filledImage({40, 30}, Qt::red);
    TImage own(form, "Image1", QRect(0, 0, 80, 60), TImage::Fit::OwnSize);
    own.setPicture(picture);
    TImage stretched(form, "Image2", QRect(0, 0, 80, 60), TImage::Fit::Stretch);
    stretched.setPicture(picture);

    const QImage ownShot = own.grab().toImage();
    QCOMPARE(ownShot.pixelColor(39, 29), QColor(Qt::red));
    QVERIFY(ownShot.pixelColor(60, 45) != QColor(Qt::red));
    const QImage stretchedShot = stretched.grab().toImage();
    QCOMPARE(stretchedShot.pixelColor(79, 59), QColor(Qt::red));
}

void TestToolkit::stretchedPictureSharpWhenEnlargedSmoothWhenShrunk_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<bool>("sharp");

    const auto scattered = [](int x, int y) { return (7 * x + 3 * y + x * y) % 3 == 0; };
    QTest::newRow("8 x 8 enlarged") << blackAndWhite({8, 8}, scattered) << true;
    QTest::newRow("16 x 16 enlarged") << blackAndWhite({16, 16}, scattered) << true;
    // Widened and lowered at once: the columns stay sharp.
    QTest::newRow("8 x 462, columns enlarged")
        << blackAndWhite({8, 462}, [](int x, int) { return x % 3 == 0; }) << true;
    // Lines of one pixel, shrunk to half, are blended rather than dropped.
    QTest::newRow("stripes shrunk")
        << blackAndWhite({464, 462}, [](int x, int) { return x % 2 == 0; }) << false;
}

// Sharp: the centre of each picture pixel's block in the box shows that pixel, pure black or
// pure white. Smooth: grey between black and white.
void TestToolkit::stretchedPictureSharpWhenEnlargedSmoothWhenShrunk()
{
    QFETCH(QImage, picture);
    QFETCH(bool, sharp);
    const QSize box(232, 231);
    TImage image(form, "Image1", QRect(QPoint(0, 0), box), TImage::Fit::Stretch);
    image.setPicture(picture);
    const QImage shown = image.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), box);

    if (!sharp) {
        const QRgb middle = shown.pixel(box.width() / 2, box.height() / 2);
        QVERIFY(qGray(middle) > 0 && qGray(middle) < 255);
        return;
    }
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QPoint centre((2 * x + 1) * box.width() / (2 * picture.width()),
                                (2 * y + 1) * box.height() / (2 * picture.height()));
            QVERIFY2(shown.pixel(centre) == picture.pixel(x, y),
                     qPrintable(QStringLiteral("pixel %1, %2 at %3, %4")
                                    .arg(x)
                                    .arg(y)
                                    .arg(centre.x())
                                    .arg(centre.y())));
        }
    }
}

void TestToolkit::builtinPictureDecodedOnceWhenNeeded()
{
    const QString resource = QStringLiteral(":/pictures/illustration.jpg");
    TImage box(form, "Image1", QRect(0, 0, 300, 200), TImage::Fit::Stretch);
    box.setBuiltinPicture(resource);
    const QImage first = box.picture();
    QCOMPARE(first.size(), QSize(800, 600));
    // Shown again, as at every opening of a window, it is the same decoded picture.
    box.setPicture(QImage());
    box.setBuiltinPicture(resource);
    QCOMPARE(box.picture().cacheKey(), first.cacheKey());
    // Stretched smoothly to the whole box.
    const QImage expected = first.scaled(300, 200, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(box.grab().toImage().convertToFormat(QImage::Format_RGB32), expected);
}

void TestToolkit::builtinPictureUsesItsCopyDrawnAtTheBoxSize()
{
    const QImage full = decodeBuiltinPicture(QStringLiteral(":/pictures/illustration.jpg"));
    const QImage copy =
        decodeBuiltinPicture(QStringLiteral(":/pictures/illustration-392x296.pixels"));
    QCOMPARE(copy.size(), QSize(392, 296));
    // The copy shows the same picture as the large one squeezed into the box.
    const QImage squeezed =
        full.scaled(copy.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    qint64 difference = 0;
    for (int y = 0; y < copy.height(); ++y)
        for (int x = 0; x < copy.width(); ++x) {
            const QRgb a = copy.pixel(x, y);
            const QRgb b = squeezed.pixel(x, y);
            difference +=
                qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
        }
    QVERIFY2(difference < 4LL * 3 * copy.width() * copy.height(),
             qPrintable(QString::number(difference)));

    TImage box(form, "Image1", QRect(0, 0, 392, 296), TImage::Fit::Stretch);
    box.setBuiltinPicture(QStringLiteral(":/pictures/illustration.jpg"),
                          QStringLiteral(":/pictures/illustration-392x296.pixels"));
    QCOMPARE(box.grab().toImage().convertToFormat(QImage::Format_RGB32),
             copy.convertToFormat(QImage::Format_RGB32));
}

// Each picture stored ready to show is built in uncompressed, as it is shown in place, and
// has the size its name gives.
void TestToolkit::picturesReadyToShowAreBuiltInWhole()
{
    const QRegularExpression sizeInName(QStringLiteral("(\\d+)x(\\d+)$|^(\\d+)$"));
    QDirIterator pictures(QStringLiteral(":/pictures"), {QStringLiteral("*.pixels")}, QDir::Files,
                          QDirIterator::Subdirectories);
    int found = 0;
    while (pictures.hasNext()) {
        const QString resource = pictures.next();
        const QRegularExpressionMatch size = sizeInName.match(QFileInfo(resource).baseName());
        QVERIFY2(size.hasMatch(), qPrintable(resource));
        const int width =
            size.captured(1).isEmpty() ? size.captured(3).toInt() : size.captured(1).toInt();
        const int height = size.captured(2).isEmpty() ? width : size.captured(2).toInt();
        QCOMPARE(decodeBuiltinPicture(resource).size(), QSize(width, height));
        ++found;
    }
    QVERIFY(found > 0);
}

void TestToolkit::pixelPictureReadBackOrRefused_data()
{
    QImage picture(3, 2, QImage::Format_ARGB32);
    picture.fill(QColor(200, 30, 40));
    picture.setPixelColor(1, 0, QColor(0, 0, 255, 128));
    picture.setPixelColor(2, 1, Qt::transparent);
    const QByteArray bytes = pixelPictureBytes(picture);
    QByteArray huge = bytes;
    qToLittleEndian<quint32>(0x40000001, huge.data()); // its byte count wraps in 32 bits

    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QImage>("expected");
    QTest::newRow("written picture") << bytes << picture;
    QTest::newRow("empty") << QByteArray() << QImage();
    QTest::newRow("size only") << bytes.left(8) << QImage();
    QTest::newRow("one byte short") << bytes.chopped(1) << QImage();
    QTest::newRow("one byte over") << bytes + '\0' << QImage();
    QTest::newRow("no width") << QByteArray(4, '\0') + bytes.mid(4) << QImage();
    QTest::newRow("width beyond any picture") << huge << QImage();
}

void TestToolkit::pixelPictureReadBackOrRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QImage, expected);
    const QImage read = pixelPictureFromBytes(bytes.constData(), bytes.size());
    QCOMPARE(read.isNull(), expected.isNull());
    if (!expected.isNull())
        QCOMPARE(read.convertToFormat(QImage::Format_ARGB32), expected);
}

void TestToolkit::ownSizePictureSharpAtWholeScalesSmoothOtherwise_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<bool>("sharp");
    QTest::newRow("100 %") << 1.0 << true;
    QTest::newRow("200 %") << 2.0 << true;
    QTest::newRow("300 %") << 3.0 << true;
    QTest::newRow("125 %") << 1.25 << false;
    QTest::newRow("150 %") << 1.5 << false;
}

// A picture of one-pixel black and white stripes, painted as a screen of that scale shows it:
// sharp means only black and white, smoothed means grey between them.
void TestToolkit::ownSizePictureSharpAtWholeScalesSmoothOtherwise()
{
    QFETCH(qreal, scale);
    QFETCH(bool, sharp);
    QImage stripes(20, 20, QImage::Format_RGB32);
    for (int x = 0; x < stripes.width(); ++x) {
        for (int y = 0; y < stripes.height(); ++y)
            stripes.setPixelColor(x, y, x % 2 ? Qt::black : Qt::white);
    }
    TImage image(form, "Image1", QRect(QPoint(0, 0), stripes.size()), TImage::Fit::OwnSize);
    image.setPicture(stripes);

    QImage screen(stripes.size() * scale, QImage::Format_RGB32);
    screen.setDevicePixelRatio(scale);
    screen.fill(Qt::white);
    image.render(&screen);
    bool grey = false;
    for (int x = 0; x < screen.width(); ++x) {
        const QRgb pixel = screen.pixel(x, screen.height() / 2);
        grey = grey || (pixel != qRgb(0, 0, 0) && pixel != qRgb(255, 255, 255));
    }
    QCOMPARE(grey, !sharp);
}

void TestToolkit::loadFromFileRefusesWhatIsNotAFile()
{
    TemporaryWorkingDirectory directory;
    QDir(directory.path()).mkdir(QStringLiteral("13.png"));
#ifdef Q_OS_UNIX
    QVERIFY(mkfifo("14.png", 0600) == 0);
#endif
    TImage image(form, "Image1", QRect(0, 0, 100, 100), TImage::Fit::OwnSize);
    const QImage before = filledImage({30, 30}, Qt::blue);
    image.setPicture(before);
    for (const QString &name : {QStringLiteral("13.png"), QStringLiteral("14.png")}) {
        if (!QFileInfo::exists(name))
            continue;
        try {
            image.LoadFromFile(name);
            QFAIL("a directory or FIFO was read as a picture");
        } catch (const Failure &failure) {
            QVERIFY(failure.message().contains(QStringLiteral("«%1»").arg(name)));
            QVERIFY(failure.message().contains(QStringLiteral("не файл")));
        }
        QCOMPARE(image.picture(), before);
    }
}

void TestToolkit::shapeTakesEveryPress()
{
    struct Cell : TShape {
        Cell(QWidget *parent) : TShape(parent, "Shape1", QRect(10, 10, 30, 30))
        {
            setOnMouseDown(this, &Cell::Shape1MouseDown);
        }
        void Shape1MouseDown() { ++presses; }
        int presses = 0;
    } cell(form);
    QCOMPARE(cell.brushColor(), QColor(Qt::white));

    // Through the window, as the platform delivers presses, so that Qt itself makes the
    // double click out of two presses.
    form->show();
    QWindow *window = form->windowHandle();
    const QPoint centre = cell.geometry().center();
    QTest::mouseClick(window, Qt::LeftButton, {}, centre);
    QTest::mouseClick(window, Qt::RightButton, {}, cell.geometry().topLeft() + QPoint(2, 28));
    QTest::mouseClick(window, Qt::MiddleButton, {}, centre);
    QCOMPARE(cell.presses, 3);
    QTest::mouseDClick(window, Qt::LeftButton, {}, centre);
    QCOMPARE(cell.presses, 5);

    cell.setBrushColor(Qt::black);
    const QImage shot = cell.grab().toImage();
    QCOMPARE(shot.pixelColor(0, 0), QColor(Qt::black));
    QCOMPARE(shot.pixelColor(15, 15), QColor(Qt::black));
}

void TestToolkit::memoLinesByIndex()
{
    TMemo memo(form, "Memo1", QRect(0, 0, 240, 212));
    QCOMPARE(memo.line(0), QString());
    memo.appendLine(QStringLiteral("00011000"));
    memo.appendLine(QStringLiteral(" 0100100 "));
    QCOMPARE(memo.line(0), QStringLiteral("00011000"));
    QCOMPARE(memo.line(1), QStringLiteral(" 0100100 "));
    QCOMPARE(memo.line(2), QString());
    QCOMPARE(memo.line(-1), QString());

    memo.clear();
    memo.setFocus();
    QTest::keyClicks(&memo, QStringLiteral("0101"));
    QTest::keyClick(&memo, Qt::Key_Return);
    QTest::keyClicks(&memo, QStringLiteral("1111"));
    QTest::keyClick(&memo, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(&memo, QStringLiteral("0000"));
    QCOMPARE(memo.lines(),
             QStringList({QStringLiteral("0101"), QStringLiteral("1111"), QStringLiteral("0000")}));
}

// The words Qt itself shows in an answer field's context menu; the error box's buttons are
// checked with the real box.
void TestToolkit::qtOwnWordsAreRussian()
{
    const std::unique_ptr<QMenu> menu(form->Edit1->createStandardContextMenu());
    QStringList entries;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            entries << action->text().section(u'\t', 0, 0);
    }
    QCOMPARE(entries, (QStringList{"&Отменить действие", "&Повторить действие", "&Вырезать",
                                   "&Копировать", "В&ставить", "Удалить", "Выделить всё"}));
}

void TestToolkit::silencedProgramPrintsNothing_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("prints");
    QTest::newRow("as Qt and libpng leave it") << QString() << true;
    QTest::newRow("silenced") << QStringLiteral("silenced") << false;
}

// A damaged picture makes libpng complain straight on the standard error stream, past Qt.
void TestToolkit::silencedProgramPrintsNothing()
{
    QFETCH(QString, mode);
    QFETCH(bool, prints);
    TemporaryWorkingDirectory directory;
    const QByteArray png = validPng();
    directory.writeFile(QStringLiteral("damaged.png"), png.left(png.size() / 2));

    QProcess program;
    program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/quietprogram"), {mode});
    QVERIFY(program.waitForFinished());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    const QByteArray printed = program.readAllStandardError();
    if (prints)
        QVERIFY2(printed.contains("a warning of Qt's"), printed.constData());
    else
        QVERIFY2(printed.isEmpty(), printed.constData());
}

// The overflow button's picture is loaded when the button is drawn; it is the style's own.
void TestToolkit::menuThatDoesNotFitShowsOverflowButtonWithItsPicture()
{
    QMainWindow window;
    for (int item = 1; item <= 8; ++item)
        window.menuBar()->addAction(QStringLiteral("Пункт меню %1").arg(item));
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *overflow = window.menuBar()->findChild<QToolButton *>();
    QVERIFY(overflow && overflow->isVisible());
    const QImage shown = overflow->icon().pixmap(QSize(16, 16)).toImage();
    QVERIFY(!shown.isNull());
    const auto *style = qobject_cast<QProxyStyle *>(QApplication::style());
    QVERIFY(style);
    const QImage own = style->baseStyle()
                           ->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton)
                           .pixmap(QSize(16, 16))
                           .toImage();
    QCOMPARE(shown.size(), own.size());
    // Qt 6.8 scales a standard picture otherwise at its first request than at those after,
    // a level or two apart; the button has asked before, the style's own icon has not.
    QVERIFY2(largestChannelDifference(shown, own) <= 3, "not the style's own picture");
}

QTEST_MAIN(TestToolkit)
#include "tst_toolkit.moc"
