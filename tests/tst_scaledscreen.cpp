// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
// The windows as a screen scaled by a fraction shows them, as projectors and laptops often run
// at 125 % or 150 %. CTest runs this program once at each scale, set with QT_SCALE_FACTOR;
// each window is grabbed as the screen shows it.

#include "graphicsgrid.h"
#include "image.h"
#include "memo.h"
#include "pngbytes.h"
#include "shape.h"
#include "trainerfixture.h"
#include "unit2.h"
#include "unit5.h"

#include <QtTest>

#include <cmath>

namespace
{

// The first of the screen pixels from `first` to `last` along the line that is neither the
// window's background nor the memo's inside: the frame's colour there, or the background.
QRgb frameAmong(const QImage &screen, QPoint first, QPoint last, QRgb background, QRgb inside)
{
    const QPoint step((last.x() > first.x()) - (last.x() < first.x()),
                      (last.y() > first.y()) - (last.y() < first.y()));
    for (QPoint at = first; at != last + step; at += step) {
        const QRgb colour = screen.pixel(at);
        if (colour != background && colour != inside)
            return colour;
    }
    return background;
}

// A black-and-white picture of 8 x 8 pixels, as a teacher may draw "13.png".
QImage smallPicture()
{
    QImage picture(8, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x)
            picture.setPixel(x, y,
                             (7 * x + 3 * y + x * y) % 3 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    }
    return picture;
}

} // namespace

Q_DECLARE_METATYPE(TForm *)

class TestScaledScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void memoFrameWhole_data();
    void memoFrameWhole();
    void gridOutlineClosed();
    void smallPictureShownInSharpCells();

private:
    TrainerFixture trainer{TrainerFixture::Controls::AtFirstOpening};
    qreal scale = 1;
};

void TestScaledScreen::initTestCase()
{
    scale = Form5->devicePixelRatioF();
    QVERIFY2(scale != std::round(scale), "run at a screen scale such as QT_SCALE_FACTOR=1.5");
}

void TestScaledScreen::init()
{
    trainer.freshWorkingFolder(RowsInFiles::Committed);
    trainer.workingFolder().writeFile(QStringLiteral("13.png"), pngOf(smallPicture()));
}

void TestScaledScreen::cleanup()
{
    Form2->close();
    Form5->close();
}

void TestScaledScreen::memoFrameWhole_data()
{
    QTest::addColumn<TForm *>("window");
    QTest::newRow("graphics memo") << static_cast<TForm *>(Form5);
    QTest::newRow("About memo") << static_cast<TForm *>(Form2);
}

// The colour of the frame where the style draws its left and top lines is also found along
// the right and bottom edges: no part of the memo covers them.
void TestScaledScreen::memoFrameWhole()
{
    QFETCH(TForm *, window);
    QVERIFY(window->open());
    const auto *memo = control<TMemo>(window, "Memo1");
    const QImage screen = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb background = window->palette().color(QPalette::Window).rgb();
    const QRgb inside = memo->palette().color(QPalette::Base).rgb();

    const QRect place = memo->geometry();
    const QPoint middle = (QPointF(place.center()) * scale).toPoint();
    // The screen pixels of the memo's outermost logical pixel on each side, and one beyond.
    const int left = qFloor(place.left() * scale) - 1;
    const int right = qCeil((place.right() + 1) * scale);
    const int top = qFloor(place.top() * scale) - 1;
    const int bottom = qCeil((place.bottom() + 1) * scale);
    const int edge = qCeil(scale) + 1;
    const auto frameFrom = [&](QPoint outside, QPoint inward) {
        return frameAmong(screen, outside, outside + inward * edge, background, inside);
    };
    const QRgb frame = frameFrom({left, middle.y()}, {1, 0});
    QVERIFY(frame != background);
    QCOMPARE(frameFrom({middle.x(), top}, {0, 1}), frame);
    QCOMPARE(frameFrom({right, middle.y()}, {-1, 0}), frame);
    QCOMPARE(frameFrom({middle.x(), bottom}, {0, -1}), frame);
}

// The grid's outline meets at its four corners: the outermost black pixels on the rows and
// columns through the corner cells are black where they cross.
void TestScaledScreen::gridOutlineClosed()
{
    QVERIFY(Form5->open());
    const QImage screen = Form5->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const auto black = [&screen](QPoint at) { return screen.pixel(at) == qRgb(0, 0, 0); };
    // From inside a cell outwards: the last black pixel of the first black line met.
    const auto outermostBlack = [&black](QPoint at, QPoint step) {
        while (!black(at))
            at += step;
        while (black(at + step))
            at += step;
        return at;
    };
    const auto centre = [this](int row, int column) {
        return (QPointF(centreOf(cell(row, column))) * scale).toPoint();
    };
    const QPoint topLeft = centre(1, 1);
    const QPoint bottomRight = centre(8, 8);
    const int left = outermostBlack(topLeft, {-1, 0}).x();
    const int top = outermostBlack(topLeft, {0, -1}).y();
    const int right = outermostBlack(bottomRight, {1, 0}).x();
    const int bottom = outermostBlack(bottomRight, {0, 1}).y();
    QVERIFY(black({left, top}));
    QVERIFY(black({right, top}));
    QVERIFY(black({left, bottom}));
    QVERIFY(black({right, bottom}));
}

// An 8 x 8 picture stretched over the grid: each cell a sharp block of its pixel's colour.
void TestScaledScreen::smallPictureShownInSharpCells()
{
    QVERIFY(Form5->open());
    for (int task = 1; task <= 2; ++task) {
        paint(rowsOfA());
        QTest::mouseClick(control<QWidget>(Form5, "Button1"), Qt::LeftButton);
        QTest::mouseClick(control<QWidget>(Form5, "Button2"), Qt::LeftButton);
    }
    QCOMPARE(unit5::z, 3);
    auto *image = control<TImage>(Form5, "Image1");
    const QImage shown = image->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), (QSizeF(image->size()) * scale).toSize());
    const QImage picture = smallPicture();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QPoint centre((2 * x + 1) * shown.width() / (2 * picture.width()),
                                (2 * y + 1) * shown.height() / (2 * picture.height()));
            QCOMPARE(shown.pixel(centre), picture.pixel(x, y));
        }
    }
    // The blocks meet without a blend.
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb pixel = shown.pixel(x, y);
            QVERIFY2(pixel == qRgb(0, 0, 0) || pixel == qRgb(255, 255, 255),
                     qPrintable(QStringLiteral("grey at %1, %2").arg(x).arg(y)));
        }
    }
}

QTEST_MAIN(TestScaledScreen)
#include "tst_scaledscreen.moc"
