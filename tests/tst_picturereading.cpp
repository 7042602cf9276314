// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
// The pictures a teacher may save as 13.png, 14.png, 16.png and 18.png, told in words: each
// is either told as it shows on screen or said to be unreadable, never told wrong.

#include "cellpicturereading.h"
#include "expected.h"
#include "soundchartcolors.h"
#include "soundchartreading.h"
#include "spokentext.h"
#include "toldpictures.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QTest>

using namespace expected;

namespace
{

// What a box shows under transparent parts: the window's light background, or a dark one.
const QColor Paper(255, 255, 225);
const QColor DarkBackground(0, 64, 128);
// The sound exercise's picture box.
constexpr QSize ChartBox(320, 280);

const QStringList CellsUnreadable{QStringLiteral("Клетки на этом рисунке не удалось прочитать")};

QImage blank(const QSize &size, const QColor &colour = Qt::white)
{
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(colour);
    return picture;
}

// 8 x 8 cells of that many points each inside a white margin, black where the row has 1.
QImage cellPicture(const QStringList &rows, int cell, int margin = 0)
{
    QImage picture = blank(QSize(8 * cell + 2 * margin, 8 * cell + 2 * margin));
    QPainter painter(&picture);
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            if (rows.at(row).at(column) == u'1')
                painter.fillRect(margin + column * cell, margin + row * cell, cell, cell,
                                 Qt::black);
        }
    }
    return picture;
}

// Cells drawn as the trainer's own pictures are: 232 x 231 points, grey outlines shared by
// neighbouring cells.
QImage outlinedCellPicture(const QStringList &rows)
{
    QImage picture = blank(QSize(232, 231));
    QPainter painter(&picture);
    const auto outlineAt = [](int index, int length) { return index * (length - 1) / 8; };
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            const QRect cell(QPoint(outlineAt(column, 232), outlineAt(row, 231)),
                             QPoint(outlineAt(column + 1, 232), outlineAt(row + 1, 231)));
            if (rows.at(row).at(column) == u'1')
                painter.fillRect(cell, Qt::black);
            painter.setPen(QColor(128, 128, 128));
            painter.drawRect(cell.adjusted(0, 0, -1, -1));
        }
    }
    return picture;
}

QImage withPixel(QImage picture, const QPoint &at, const QColor &colour)
{
    picture.setPixelColor(at, colour);
    return picture;
}

// Specks of 2 x 2 points, as a scanner leaves them, in the middle of every cell and a few
// beside it, in the opposite shade.
QImage speckled(QImage picture, int cell)
{
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            for (const QPoint &offset : {QPoint(cell / 2, cell / 2), QPoint(cell / 3, cell / 4)}) {
                const QPoint at = QPoint(column * cell, row * cell) + offset;
                const QColor speck =
                    picture.pixelColor(at).lightness() > 128 ? Qt::black : Qt::white;
                QPainter(&picture).fillRect(QRect(at, QSize(2, 2)), speck);
            }
        }
    }
    return picture;
}

// The cell of that row and column made fully transparent, its colour kept under the alpha.
QImage erasedCell(QImage picture, int row, int column, int cell)
{
    for (int y = row * cell; y < (row + 1) * cell; ++y) {
        for (int x = column * cell; x < (column + 1) * cell; ++x)
            picture.setPixel(x, y, picture.pixel(x, y) & RGB_MASK);
    }
    return picture;
}

QImage horizontalGradient(const QSize &size)
{
    QImage picture = blank(size);
    QLinearGradient gradient(0, 0, size.width(), 0);
    gradient.setColorAt(0, Qt::black);
    gradient.setColorAt(1, Qt::white);
    QPainter(&picture).fillRect(picture.rect(), gradient);
    return picture;
}

// Noise with a smooth light and dark shape, as a photograph has.
QImage photograph(const QSize &size)
{
    QImage picture = blank(size);
    QRandomGenerator random(7);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const int shade = std::clamp(128 + (x - y) / 2 + int(random.bounded(-40, 40)), 0, 255);
            picture.setPixel(x, y, qRgb(shade, shade * 9 / 10, shade * 8 / 10));
        }
    }
    return picture;
}

// A chequerboard of that many cells per side.
QImage chequerboard(int cells, int cell)
{
    QImage picture = blank(QSize(cells * cell, cells * cell));
    QPainter painter(&picture);
    for (int row = 0; row < cells; ++row) {
        for (int column = row % 2; column < cells; column += 2)
            painter.fillRect(column * cell, row * cell, cell, cell, Qt::black);
    }
    return picture;
}

const QStringList EightCodes = expected::SoundAnswers.at(0).split(u',');

// The level line of a level, 20 points above the one below it; the lowest at row 200.
int levelRow(int level)
{
    return 200 - 20 * level;
}

int pointColumn(int index)
{
    return 40 + 22 * index;
}

QPoint pointAt(int index, const QString &code)
{
    return QPoint(pointColumn(index), levelRow(code.toInt(nullptr, 2)));
}

// A round marked point of 9 points across.
void drawPoint(QPainter &painter, const QPoint &centre, const QColor &colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(centre.x() - 4, centre.y() - 4, 9, 9));
}

// A teacher's chart, 300 x 240 points: eight level lines from column 20 to 280 and a marked
// point on the level of each code, left to right.
QImage chart(const QStringList &codes, const QSize &size = QSize(300, 240))
{
    QImage picture = blank(size);
    QPainter painter(&picture);
    for (int level = 0; level < 8; ++level)
        painter.fillRect(20, levelRow(level), 260, 1, SoundChartColors::LevelLine);
    for (int index = 0; index < codes.size(); ++index)
        drawPoint(painter, pointAt(index, codes.at(index)), SoundChartColors::MarkedPoint);
    return picture;
}

// Lines of one point drawn over every marked point, through its middle.
QImage crossed(QImage picture, const QColor &colour, Qt::Orientation direction)
{
    QPainter painter(&picture);
    for (int index = 0; index < EightCodes.size(); ++index) {
        const QPoint centre = pointAt(index, EightCodes.at(index));
        if (direction == Qt::Vertical)
            painter.fillRect(centre.x(), 20, 1, 200, colour);
        else
            painter.fillRect(pointColumn(index) - 10, centre.y(), 20, 1, colour);
    }
    return picture;
}

QImage withDot(QImage picture, const QRect &dot, const QColor &colour)
{
    QPainter(&picture).fillRect(dot, colour);
    return picture;
}

QImage withPoint(QImage picture, const QPoint &centre, const QColor &colour)
{
    QPainter painter(&picture);
    drawPoint(painter, centre, colour);
    return picture;
}

// A marked point made fully transparent, its colour kept under the alpha, as an eraser
// leaves it.
QImage erasedPoint(QImage picture, const QPoint &centre)
{
    const QRgb colour = SoundChartColors::MarkedPoint.rgb();
    for (int y = centre.y() - 5; y <= centre.y() + 5; ++y) {
        for (int x = centre.x() - 5; x <= centre.x() + 5; ++x) {
            if (picture.pixel(x, y) == colour)
                picture.setPixel(x, y, colour & RGB_MASK);
        }
    }
    return picture;
}

// A marked point in the point colour under full transparency, as an invisible layer holds it.
QImage withInvisiblePoint(QImage picture, const QPoint &centre)
{
    const QRgb colour = SoundChartColors::MarkedPoint.rgb();
    for (int y = centre.y() - 4; y <= centre.y() + 4; ++y) {
        for (int x = centre.x() - 4; x <= centre.x() + 4; ++x)
            picture.setPixel(x, y, colour & RGB_MASK);
    }
    return picture;
}

QStringList codesRepeated(int count)
{
    QStringList codes;
    for (int index = 0; index < count; ++index)
        codes << EightCodes.at(index % EightCodes.size());
    return codes;
}

} // namespace

class TestPictureReading : public QObject
{
    Q_OBJECT

private slots:
    void cellPictureToldOrUnreadable_data();
    void cellPictureToldOrUnreadable();
    void soundChartToldOrUnreadable_data();
    void soundChartToldOrUnreadable();
    void countsSpokenAsNumbers();
};

void TestPictureReading::cellPictureToldOrUnreadable_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QStringList>("told");

    QTest::newRow("8 x 8 points") << cellPicture(Task3Rows, 1) << Paper << toldRows(Task3Rows);
    QTest::newRow("as the trainer's own, with outlines")
        << outlinedCellPicture(Task4Rows) << Paper << toldRows(Task4Rows);
    // A white point at the middle of the first cell, of a cell that is a whole number of
    // points wide.
    for (int cell : {4, 8, 16, 32, 64, 128}) {
        const int side = 8 * cell;
        QTest::addRow("black %d x %d, one white point at (%d, %d)", side, side, cell / 2, cell / 2)
            << withPixel(blank(QSize(side, side), Qt::black), QPoint(cell / 2, cell / 2), Qt::white)
            << Paper << toldRows(QStringList(8, QStringLiteral("11111111")));
    }
    QTest::newRow("512 x 512 with scanner specks")
        << speckled(cellPicture(Task3Rows, 64), 64) << Paper << toldRows(Task3Rows);
    QTest::newRow("25-point cells in a 16-point margin, cells to every edge")
        << cellPicture(Task3Rows, 25, 16) << Paper << toldRows(Task3Rows);
    QTest::newRow("25-point cells in a 16-point margin, white rows at the edges")
        << cellPicture(Task4Rows, 25, 16) << Paper << toldRows(Task4Rows);
    QStringList erasedRows = Task3Rows;
    erasedRows[0][3] = u'0';
    QTest::newRow("a black cell erased to transparency")
        << erasedCell(cellPicture(Task3Rows, 25), 0, 3, 25) << Paper << toldRows(erasedRows);
    QImage transparentWhite = cellPicture(Task3Rows, 25);
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            if (Task3Rows.at(row).at(column) == u'0')
                transparentWhite = erasedCell(transparentWhite, row, column, 25);
        }
    }
    QTest::newRow("white cells transparent, over the light window")
        << transparentWhite << Paper << toldRows(Task3Rows);
    QTest::newRow("white cells transparent, over a dark window")
        << transparentWhite << DarkBackground
        << toldRows(QStringList(8, QStringLiteral("11111111")));
    QTest::newRow("a gradient") << horizontalGradient(QSize(232, 231)) << Paper << CellsUnreadable;
    QTest::newRow("a photograph") << photograph(QSize(240, 200)) << Paper << CellsUnreadable;
    QTest::newRow("6 x 6 cells") << chequerboard(6, 30) << Paper << CellsUnreadable;
    QTest::newRow("16 x 16 cells") << chequerboard(16, 15) << Paper << CellsUnreadable;
    QTest::newRow("8 x 8 cells, a chequerboard")
        << chequerboard(8, 29) << Paper
        << toldRows(QStringList{"10101010", "01010101", "10101010", "01010101", "10101010",
                                "01010101", "10101010", "01010101"});
    QTest::newRow("no picture") << QImage() << Paper << CellsUnreadable;
}

void TestPictureReading::cellPictureToldOrUnreadable()
{
    QFETCH(QImage, picture);
    QFETCH(QColor, background);
    QFETCH(QStringList, told);
    const CellPictureReading reading = readCellPicture(picture, background);
    QCOMPARE(describeCellPicture(reading), told);
    QCOMPARE(reading.isRead(), told != CellsUnreadable);
}

void TestPictureReading::soundChartToldOrUnreadable_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QStringList>("told");

    const QImage plain = chart(EightCodes);
    QTest::newRow("eight points") << plain << Paper << toldChart(EightCodes);
    QTest::newRow("points crossed by slice lines")
        << crossed(plain, SoundChartColors::SliceLine, Qt::Vertical) << Paper
        << toldChart(EightCodes);
    QTest::newRow("points crossed by the wave")
        << crossed(plain, SoundChartColors::Wave, Qt::Vertical) << Paper << toldChart(EightCodes);
    QTest::newRow("points crossed by their level lines")
        << crossed(plain, SoundChartColors::LevelLine, Qt::Horizontal) << Paper
        << toldChart(EightCodes);
    QTest::newRow("two points touching")
        << withPoint(plain, pointAt(0, EightCodes.at(0)) + QPoint(9, 0),
                     SoundChartColors::MarkedPoint)
        << Paper << ChartUnreadable;
    QTest::newRow("a dot of 2 x 2 points on a level line")
        << withDot(plain, QRect(pointColumn(8), levelRow(3), 2, 2), SoundChartColors::MarkedPoint)
        << Paper << ChartUnreadable;
    QTest::newRow("a dot beside the scale, as a legend")
        << withPoint(plain, QPoint(8, levelRow(7)), SoundChartColors::MarkedPoint) << Paper
        << ChartUnreadable;
    QTest::newRow("a point erased to transparency")
        << erasedPoint(plain, pointAt(7, EightCodes.at(7))) << Paper
        << toldChart(EightCodes.mid(0, 7));
    QTest::newRow("an invisible point added")
        << withInvisiblePoint(plain, QPoint(pointColumn(8), levelRow(0))) << Paper
        << toldChart(EightCodes);
    QTest::newRow("ten points") << chart(codesRepeated(10)) << Paper
                                << toldChart(codesRepeated(10));
    QTest::newRow("eleven points")
        << chart(codesRepeated(11)) << Paper << toldChart(codesRepeated(11));
    QTest::newRow("a point beyond the box's right edge, not shown")
        << withPoint(chart(EightCodes, QSize(400, 240)), QPoint(360, levelRow(2)),
                     SoundChartColors::MarkedPoint)
        << Paper << toldChart(EightCodes);
    QTest::newRow("a point cut by the box's right edge")
        << withPoint(chart(EightCodes, QSize(400, 240)), QPoint(ChartBox.width() - 2, levelRow(2)),
                     SoundChartColors::MarkedPoint)
        << Paper << ChartUnreadable;
    QTest::newRow("a point between two levels")
        << withPoint(plain, QPoint(pointColumn(8), levelRow(2) - 10), SoundChartColors::MarkedPoint)
        << Paper << ChartUnreadable;
    QTest::newRow("no marked points") << chart({}) << Paper << ChartUnreadable;
    QTest::newRow("no picture") << QImage() << Paper << ChartUnreadable;
}

void TestPictureReading::soundChartToldOrUnreadable()
{
    QFETCH(QImage, picture);
    QFETCH(QColor, background);
    QFETCH(QStringList, told);
    const SoundChartReading reading = readSoundChart(picture, background, ChartBox);
    QCOMPARE(describeSoundChart(reading), told);
    QCOMPARE(reading.isRead(), told != ChartUnreadable);
}

// Screen readers hear a count as a number, and a level as its code's digits.
void TestPictureReading::countsSpokenAsNumbers()
{
    const QStringList codes = codesRepeated(11);
    const QStringList told = describeSoundChart(readSoundChart(chart(codes), Paper, ChartBox));
    QCOMPARE(spokenForm(told.at(1)), QStringLiteral("Выделенных точек: 11, слева направо"));
    QCOMPARE(spokenForm(told.at(11)), QStringLiteral("Точка 10 на уровне 0 1 0"));
    QCOMPARE(spokenForm(told.at(12)), QStringLiteral("Точка 11 на уровне 1 0 1"));
}

QTEST_MAIN(TestPictureReading)
#include "tst_picturereading.moc"
