#include "calculatorwindow.h"

#include "fonts.h"

#include <QLinearGradient>
#include <QPainter>

namespace
{

constexpr int titleBarHeight = 22;
constexpr int menuBarHeight = 18;
constexpr int margin = 8;
constexpr int displayTop = 46;
constexpr int displayHeight = 38;
constexpr int bitDisplayTop = 88;
constexpr int bitDisplayHeight = 38;
constexpr int switchesTop = 130;
constexpr int switchesWidth = 88;
constexpr int switchGroupHeight = 66;
constexpr int switchGroupGap = 4;
constexpr int switchRowHeight = 15;
constexpr int radioRadius = 5;
constexpr int keyGap = 4;

constexpr int textPixelSize = 12;
constexpr int displayPixelSize = 24;
constexpr int bitPixelSize = 10;
constexpr int bitNumberPixelSize = 8;

constexpr QColor frameColor(112, 132, 164);
constexpr QColor clientColor(236, 241, 248);
constexpr QColor titleLight(222, 234, 250);
constexpr QColor titleDark(188, 210, 238);
constexpr QColor closeRed(199, 64, 52);
constexpr QColor lineGrey(160, 170, 185);
constexpr QColor bitGrey(60, 60, 60);
constexpr QColor disabledGrey(165, 165, 165);

const QString title = QStringLiteral("Калькулятор");
const QStringList menuItems = {QStringLiteral("Вид"), QStringLiteral("Правка"),
                               QStringLiteral("Справка")};
const QStringList systemNames = {QStringLiteral("Hex"), QStringLiteral("Dec"),
                                 QStringLiteral("Oct"), QStringLiteral("Bin")};
// The first word size, eight bytes, is the one chosen.
const QStringList wordSizeNames = {QStringLiteral("8 байт"), QStringLiteral("4 байта"),
                                   QStringLiteral("2 байта"), QStringLiteral("1 байт")};
constexpr int keypadRows = 4;
constexpr int keypadColumns = 5;
const QString keyCaptions[keypadRows][keypadColumns] = {
    {"A", "B", "7", "8", "9"},
    {"C", "D", "4", "5", "6"},
    {"E", "F", "1", "2", "3"},
    {"←", "CE", "0", "+", "="},
};

constexpr int bitsPerGroup = 4;
constexpr int groupsPerRow = 8;
constexpr int bitRows = 2;

int radix(CalculatorWindow::NumberSystem system)
{
    switch (system) {
    case CalculatorWindow::NumberSystem::Hex:
        return 16;
    case CalculatorWindow::NumberSystem::Dec:
        return 10;
    case CalculatorWindow::NumberSystem::Oct:
        return 8;
    case CalculatorWindow::NumberSystem::Bin:
        return 2;
    }
    return 10;
}

QRectF switchGroup(const QRect &frame, int group)
{
    return QRectF(frame.left() + margin,
                  frame.top() + switchesTop + group * (switchGroupHeight + switchGroupGap),
                  switchesWidth, switchGroupHeight);
}

QPointF radioCentre(const QRectF &group, int row)
{
    return QPointF(group.left() + 11, group.top() + 11 + row * switchRowHeight);
}

void drawRadioGroup(QPainter &painter, const QRectF &group, const QStringList &names, int chosen)
{
    painter.setPen(lineGrey);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(group, 3, 3);
    painter.setFont(sansFont(textPixelSize));
    for (int row = 0; row < names.size(); ++row) {
        const QPointF centre = radioCentre(group, row);
        painter.setPen(QPen(frameColor, 1));
        painter.setBrush(Qt::white);
        painter.drawEllipse(centre, radioRadius, radioRadius);
        if (row == chosen) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(30, 60, 120));
            painter.drawEllipse(centre, 2.5, 2.5);
        }
        painter.setPen(Qt::black);
        painter.drawText(QPointF(centre.x() + 10, centre.y() + 4.5), names.at(row));
    }
}

// A hex digit or a decimal digit that the chosen number system has no use for is greyed out.
bool keyEnabled(const QString &caption, int radix)
{
    bool isDigit = false;
    const int digit = caption.toInt(&isDigit, 16);
    return caption.size() != 1 || !isDigit || digit < radix;
}

} // namespace

CalculatorWindow::CalculatorWindow(const QRect &frame, NumberSystem system, quint64 value)
    : frame(frame), system(system), value(value)
{
}

void CalculatorWindow::draw(QPainter &painter) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(frameColor);
    painter.setBrush(clientColor);
    painter.drawRect(QRectF(frame).adjusted(0.5, 0.5, -0.5, -0.5));
    drawTitleBar(painter);
    drawMenuBar(painter);
    drawDisplay(painter);
    drawBitDisplay(painter);
    drawSwitches(painter);
    drawKeypad(painter);
    painter.restore();
}

void CalculatorWindow::drawTitleBar(QPainter &painter) const
{
    const QRectF bar(frame.left() + 1, frame.top() + 1, frame.width() - 2, titleBarHeight - 1);
    QLinearGradient shade(bar.topLeft(), bar.bottomLeft());
    shade.setColorAt(0, titleLight);
    shade.setColorAt(1, titleDark);
    painter.fillRect(bar, shade);

    // The icon: a small calculator with a screen and keys.
    const QRectF icon(bar.left() + 6, bar.top() + 3, 12, 15);
    painter.setPen(QPen(QColor(70, 80, 95), 1));
    painter.setBrush(QColor(120, 130, 145));
    painter.drawRoundedRect(icon, 2, 2);
    painter.fillRect(QRectF(icon.left() + 2, icon.top() + 2, 8, 4), QColor(220, 235, 220));
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column)
            painter.fillRect(QRectF(icon.left() + 2 + column * 3, icon.top() + 8 + row * 3, 2, 2),
                             Qt::white);

    painter.setFont(sansFont(textPixelSize));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(icon.right() + 6, bar.top(), 150, bar.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, title);

    // Minimise, maximise and close.
    const qreal buttonWidth = 24;
    const QRectF close(bar.right() - buttonWidth - 4, bar.top() + 2, buttonWidth, 16);
    const QRectF maximise = close.translated(-buttonWidth - 1, 0);
    const QRectF minimise = maximise.translated(-buttonWidth - 1, 0);
    painter.setPen(QPen(frameColor, 1));
    painter.setBrush(titleLight);
    painter.drawRoundedRect(minimise, 2, 2);
    painter.drawRoundedRect(maximise, 2, 2);
    painter.setBrush(closeRed);
    painter.drawRoundedRect(close, 2, 2);
    painter.setPen(QPen(QColor(40, 40, 40), 1.5));
    painter.drawLine(QPointF(minimise.center().x() - 4, minimise.center().y() + 3),
                     QPointF(minimise.center().x() + 4, minimise.center().y() + 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(maximise.center().x() - 4, maximise.center().y() - 4, 8, 7));
    painter.setPen(QPen(Qt::white, 1.8));
    const QPointF cross = close.center();
    painter.drawLine(cross + QPointF(-3.5, -3.5), cross + QPointF(3.5, 3.5));
    painter.drawLine(cross + QPointF(-3.5, 3.5), cross + QPointF(3.5, -3.5));
}

void CalculatorWindow::drawMenuBar(QPainter &painter) const
{
    const QRectF bar(frame.left() + 1, frame.top() + titleBarHeight, frame.width() - 2,
                     menuBarHeight);
    painter.fillRect(bar, QColor(246, 247, 249));
    painter.setPen(lineGrey);
    painter.drawLine(bar.bottomLeft(), bar.bottomRight());
    painter.setFont(sansFont(textPixelSize));
    painter.setPen(Qt::black);
    qreal left = bar.left() + 8;
    for (const QString &item : menuItems) {
        painter.drawText(QRectF(left, bar.top(), 100, bar.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, item);
        left += painter.fontMetrics().horizontalAdvance(item) + 16;
    }
}

QRectF CalculatorWindow::displayedNumber() const
{
    const QFontMetricsF metrics(sansFont(displayPixelSize));
    const QString digits = QString::number(value, radix(system)).toUpper();
    const qreal width = metrics.horizontalAdvance(digits);
    const qreal right = frame.right() - margin - 8;
    const qreal centreY = frame.top() + displayTop + displayHeight / 2.0;
    return QRectF(right - width, centreY - metrics.capHeight() / 2, width, metrics.capHeight());
}

void CalculatorWindow::drawDisplay(QPainter &painter) const
{
    const QRectF display(frame.left() + margin + 0.5, frame.top() + displayTop + 0.5,
                         frame.width() - 2 * margin - 1, displayHeight - 1);
    painter.setPen(lineGrey);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(display, 3, 3);

    const QRectF number = displayedNumber();
    painter.setFont(sansFont(displayPixelSize));
    painter.setPen(Qt::black);
    painter.drawText(number.bottomLeft(), QString::number(value, radix(system)).toUpper());
}

void CalculatorWindow::drawBitDisplay(QPainter &painter) const
{
    const QRectF area(frame.left() + margin, frame.top() + bitDisplayTop,
                      frame.width() - 2 * margin, bitDisplayHeight);
    const QFont bitFont = sansFont(bitPixelSize);
    const QFont numberFont = sansFont(bitNumberPixelSize);
    const qreal digitWidth = QFontMetricsF(bitFont).horizontalAdvance(u'0');
    const qreal groupGap = digitWidth * 1.3;
    const qreal groupWidth = bitsPerGroup * digitWidth;
    const qreal rowWidth = groupsPerRow * groupWidth + (groupsPerRow - 1) * groupGap;
    const qreal left = area.center().x() - rowWidth / 2;
    const qreal rowHeight = area.height() / bitRows;
    const int bitsPerRow = bitsPerGroup * groupsPerRow;

    for (int row = 0; row < bitRows; ++row) {
        const qreal baseline = area.top() + row * rowHeight + 10;
        const int highestBit = (bitRows - row) * bitsPerRow - 1;
        painter.setFont(bitFont);
        painter.setPen(bitGrey);
        for (int group = 0; group < groupsPerRow; ++group) {
            QString digits;
            for (int place = 0; place < bitsPerGroup; ++place) {
                const int bit = highestBit - group * bitsPerGroup - place;
                digits += (value >> bit) & 1 ? u'1' : u'0';
            }
            painter.drawText(QPointF(left + group * (groupWidth + groupGap), baseline), digits);
        }

        // Bit numbers under the first, the middle and the last group of the row.
        painter.setFont(numberFont);
        painter.setPen(Qt::gray);
        const qreal numberBaseline = baseline + 8;
        const int middleGroup = groupsPerRow / 2;
        const qreal middleLeft = left + middleGroup * (groupWidth + groupGap);
        const int lowestBit = highestBit - bitsPerRow + 1;
        painter.drawText(QPointF(left, numberBaseline), QString::number(highestBit));
        painter.drawText(QPointF(middleLeft, numberBaseline),
                         QString::number(highestBit - middleGroup * bitsPerGroup));
        const QString lowest = QString::number(lowestBit);
        painter.drawText(
            QPointF(left + rowWidth - QFontMetricsF(numberFont).horizontalAdvance(lowest),
                    numberBaseline),
            lowest);
    }
}

QPointF CalculatorWindow::switchPoint(NumberSystem system) const
{
    const int row = int(system);
    const QPointF centre = radioCentre(switchGroup(frame, 0), row);
    const qreal nameWidth =
        QFontMetricsF(sansFont(textPixelSize)).horizontalAdvance(systemNames.at(row));
    return QPointF(centre.x() + 10 + nameWidth + 3, centre.y());
}

void CalculatorWindow::drawSwitches(QPainter &painter) const
{
    drawRadioGroup(painter, switchGroup(frame, 0), systemNames, int(system));
    drawRadioGroup(painter, switchGroup(frame, 1), wordSizeNames, 0);
}

QRectF CalculatorWindow::keypad() const
{
    const qreal left = frame.left() + margin + switchesWidth + 6;
    const qreal top = frame.top() + switchesTop;
    return QRectF(left, top, frame.right() - margin - left, 2 * switchGroupHeight + switchGroupGap);
}

void CalculatorWindow::drawKeypad(QPainter &painter) const
{
    const QRectF area = keypad();
    const qreal keyWidth = (area.width() - (keypadColumns - 1) * keyGap) / keypadColumns;
    const qreal keyHeight = (area.height() - (keypadRows - 1) * keyGap) / keypadRows;
    painter.setFont(sansFont(textPixelSize));
    for (int row = 0; row < keypadRows; ++row) {
        for (int column = 0; column < keypadColumns; ++column) {
            const QRectF key(area.left() + column * (keyWidth + keyGap),
                             area.top() + row * (keyHeight + keyGap), keyWidth, keyHeight);
            QLinearGradient shade(key.topLeft(), key.bottomLeft());
            shade.setColorAt(0, QColor(252, 253, 255));
            shade.setColorAt(1, QColor(218, 226, 238));
            painter.setPen(QPen(lineGrey, 1));
            painter.setBrush(shade);
            painter.drawRoundedRect(key.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
            const QString &caption = keyCaptions[row][column];
            painter.setPen(keyEnabled(caption, radix(system)) ? Qt::black : disabledGrey);
            painter.drawText(key, Qt::AlignCenter, caption);
        }
    }
}
