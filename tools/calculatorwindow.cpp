// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "calculatorwindow.h"

#include "fonts.h"

#include <QLinearGradient>
#include <QPainter>

namespace
{

constexpr int TitleBarHeight = 22;
constexpr int MenuBarHeight = 18;
constexpr int Margin = 8;
constexpr int DisplayTop = 46;
constexpr int DisplayHeight = 38;
constexpr int BitDisplayTop = 88;
constexpr int BitDisplayHeight = 38;
constexpr int SwitchesTop = 130;
constexpr int SwitchesWidth = 88;
constexpr int SwitchGroupHeight = 66;
constexpr int SwitchGroupGap = 4;
constexpr int SwitchRowHeight = 15;
constexpr int RadioRadius = 5;
constexpr int KeyGap = 4;

constexpr int TextPixelSize = 12;
constexpr int DisplayPixelSize = 24;
constexpr int BitPixelSize = 10;
constexpr int BitNumberPixelSize = 8;

constexpr QColor FrameColor(112, 132, 164);
constexpr QColor ClientColor(236, 241, 248);
constexpr QColor TitleLight(222, 234, 250);
constexpr QColor TitleDark(188, 210, 238);
constexpr QColor CloseRed(199, 64, 52);
constexpr QColor LineGrey(160, 170, 185);
constexpr QColor BitGrey(60, 60, 60);
constexpr QColor DisabledGrey(165, 165, 165);

const QString Title = QStringLiteral("Калькулятор");
const QStringList MenuItems = {QStringLiteral("Вид"), QStringLiteral("Правка"),
                               QStringLiteral("Справка")};
const QStringList SystemNames = {QStringLiteral("Hex"), QStringLiteral("Dec"),
                                 QStringLiteral("Oct"), QStringLiteral("Bin")};
// The first word size, eight bytes, is the one chosen.
const QStringList WordSizeNames = {QStringLiteral("8 байт"), QStringLiteral("4 байта"),
                                   QStringLiteral("2 байта"), QStringLiteral("1 байт")};
constexpr int KeypadRows = 4;
constexpr int KeypadColumns = 5;
const QString keyCaptions[KeypadRows][KeypadColumns] = {
    {"A", "B", "7", "8", "9"},
    {"C", "D", "4", "5", "6"},
    {"E", "F", "1", "2", "3"},
    {"←", "CE", "0", "+", "="},
};

constexpr int BitsPerGroup = 4;
constexpr int GroupsPerRow = 8;
constexpr int BitRows = 2;

QRectF switchGroup(const QRect &frame, int group)
{
    return QRectF(frame.left() + Margin,
                  frame.top() + SwitchesTop + group * (SwitchGroupHeight + SwitchGroupGap),
                  SwitchesWidth, SwitchGroupHeight);
}

QPointF radioCentre(const QRectF &group, int row)
{
    return QPointF(group.left() + 11, group.top() + 11 + row * SwitchRowHeight);
}

void drawRadioGroup(QPainter &painter, const QRectF &group, const QStringList &names, int chosen)
{
    painter.setPen(LineGrey);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(group, 3, 3);
    painter.setFont(sansFont(TextPixelSize));
    for (int row = 0; row < names.size(); ++row) {
        const QPointF centre = radioCentre(group, row);
        painter.setPen(QPen(FrameColor, 1));
        painter.setBrush(Qt::white);
        painter.drawEllipse(centre, RadioRadius, RadioRadius);
        if (row == chosen) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(30, 60, 120));
            painter.drawEllipse(centre, 2.5, 2.5);
        }
        painter.setPen(Qt::black);
        painter.drawText(QPointF(centre.x() + 10, centre.y() + 4.5), names.at(row));
    }
}

} // namespace

int CalculatorWindow::radix(NumberSystem system)
{
    switch (system) {
    case NumberSystem::Hex:
        return 16;
    case NumberSystem::Dec:
        return 10;
    case NumberSystem::Oct:
        return 8;
    case NumberSystem::Bin:
        return 2;
    }
    return 10;
}

bool CalculatorWindow::keyEnabled(const QString &caption, NumberSystem system)
{
    bool isDigit = false;
    const int digit = caption.toInt(&isDigit, 16);
    return caption.size() != 1 || !isDigit || digit < radix(system);
}

CalculatorWindow::CalculatorWindow(const QRect &frame, NumberSystem system, quint64 value)
    : frame(frame), system(system), value(value)
{
}

void CalculatorWindow::draw(QPainter &painter) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(FrameColor);
    painter.setBrush(ClientColor);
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
    const QRectF bar(frame.left() + 1, frame.top() + 1, frame.width() - 2, TitleBarHeight - 1);
    QLinearGradient shade(bar.topLeft(), bar.bottomLeft());
    shade.setColorAt(0, TitleLight);
    shade.setColorAt(1, TitleDark);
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

    painter.setFont(sansFont(TextPixelSize));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(icon.right() + 6, bar.top(), 150, bar.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, Title);

    // Minimise, maximise and close.
    const qreal buttonWidth = 24;
    const QRectF close(bar.right() - buttonWidth - 4, bar.top() + 2, buttonWidth, 16);
    const QRectF maximise = close.translated(-buttonWidth - 1, 0);
    const QRectF minimise = maximise.translated(-buttonWidth - 1, 0);
    painter.setPen(QPen(FrameColor, 1));
    painter.setBrush(TitleLight);
    painter.drawRoundedRect(minimise, 2, 2);
    painter.drawRoundedRect(maximise, 2, 2);
    painter.setBrush(CloseRed);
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
    const QRectF bar(frame.left() + 1, frame.top() + TitleBarHeight, frame.width() - 2,
                     MenuBarHeight);
    painter.fillRect(bar, QColor(246, 247, 249));
    painter.setPen(LineGrey);
    painter.drawLine(bar.bottomLeft(), bar.bottomRight());
    painter.setFont(sansFont(TextPixelSize));
    painter.setPen(Qt::black);
    qreal left = bar.left() + 8;
    for (const QString &item : MenuItems) {
        painter.drawText(QRectF(left, bar.top(), 100, bar.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, item);
        left += painter.fontMetrics().horizontalAdvance(item) + 16;
    }
}

QRectF CalculatorWindow::displayedNumber() const
{
    const QFontMetricsF metrics(sansFont(DisplayPixelSize));
    const QString digits = QString::number(value, radix(system)).toUpper();
    const qreal width = metrics.horizontalAdvance(digits);
    const qreal right = frame.right() - Margin - 8;
    const qreal centreY = frame.top() + DisplayTop + DisplayHeight / 2.0;
    return QRectF(right - width, centreY - metrics.capHeight() / 2, width, metrics.capHeight());
}

void CalculatorWindow::drawDisplay(QPainter &painter) const
{
    const QRectF display(frame.left() + Margin + 0.5, frame.top() + DisplayTop + 0.5,
                         frame.width() - 2 * Margin - 1, DisplayHeight - 1);
    painter.setPen(LineGrey);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(display, 3, 3);

    const QRectF number = displayedNumber();
    painter.setFont(sansFont(DisplayPixelSize));
    painter.setPen(Qt::black);
    painter.drawText(number.bottomLeft(), QString::number(value, radix(system)).toUpper());
}

void CalculatorWindow::drawBitDisplay(QPainter &painter) const
{
    const QRectF area(frame.left() + Margin, frame.top() + BitDisplayTop,
                      frame.width() - 2 * Margin, BitDisplayHeight);
    const QFont bitFont = sansFont(BitPixelSize);
    const QFont numberFont = sansFont(BitNumberPixelSize);
    const qreal digitWidth = QFontMetricsF(bitFont).horizontalAdvance(u'0');
    const qreal groupGap = digitWidth * 1.3;
    const qreal groupWidth = BitsPerGroup * digitWidth;
    const qreal rowWidth = GroupsPerRow * groupWidth + (GroupsPerRow - 1) * groupGap;
    const qreal left = area.center().x() - rowWidth / 2;
    const qreal rowHeight = area.height() / BitRows;
    const int bitsPerRow = BitsPerGroup * GroupsPerRow;

    for (int row = 0; row < BitRows; ++row) {
        const qreal baseline = area.top() + row * rowHeight + 10;
        const int highestBit = (BitRows - row) * bitsPerRow - 1;
        painter.setFont(bitFont);
        painter.setPen(BitGrey);
        for (int group = 0; group < GroupsPerRow; ++group) {
            QString digits;
            for (int place = 0; place < BitsPerGroup; ++place) {
                const int bit = highestBit - group * BitsPerGroup - place;
                digits += (value >> bit) & 1 ? u'1' : u'0';
            }
            painter.drawText(QPointF(left + group * (groupWidth + groupGap), baseline), digits);
        }

        // Bit numbers under the first, the middle and the last group of the row.
        painter.setFont(numberFont);
        painter.setPen(Qt::gray);
        const qreal numberBaseline = baseline + 8;
        const int middleGroup = GroupsPerRow / 2;
        const qreal middleLeft = left + middleGroup * (groupWidth + groupGap);
        const int lowestBit = highestBit - bitsPerRow + 1;
        painter.drawText(QPointF(left, numberBaseline), QString::number(highestBit));
        painter.drawText(QPointF(middleLeft, numberBaseline),
                         QString::number(highestBit - middleGroup * BitsPerGroup));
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
        QFontMetricsF(sansFont(TextPixelSize)).horizontalAdvance(SystemNames.at(row));
    return QPointF(centre.x() + 10 + nameWidth + 3, centre.y());
}

void CalculatorWindow::drawSwitches(QPainter &painter) const
{
    drawRadioGroup(painter, switchGroup(frame, 0), SystemNames, int(system));
    drawRadioGroup(painter, switchGroup(frame, 1), WordSizeNames, 0);
}

QRectF CalculatorWindow::keypad() const
{
    const qreal left = frame.left() + Margin + SwitchesWidth + 6;
    const qreal top = frame.top() + SwitchesTop;
    return QRectF(left, top, frame.right() - Margin - left, 2 * SwitchGroupHeight + SwitchGroupGap);
}

void CalculatorWindow::drawKeypad(QPainter &painter) const
{
    const QRectF area = keypad();
    const qreal keyWidth = (area.width() - (KeypadColumns - 1) * KeyGap) / KeypadColumns;
    const qreal keyHeight = (area.height() - (KeypadRows - 1) * KeyGap) / KeypadRows;
    painter.setFont(sansFont(TextPixelSize));
    for (int row = 0; row < KeypadRows; ++row) {
        for (int column = 0; column < KeypadColumns; ++column) {
            const QRectF key(area.left() + column * (keyWidth + KeyGap),
                             area.top() + row * (keyHeight + KeyGap), keyWidth, keyHeight);
            QLinearGradient shade(key.topLeft(), key.bottomLeft());
            shade.setColorAt(0, QColor(252, 253, 255));
            shade.setColorAt(1, QColor(218, 226, 238));
            painter.setPen(QPen(LineGrey, 1));
            painter.setBrush(shade);
            painter.drawRoundedRect(key.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
            const QString &caption = keyCaptions[row][column];
            painter.setPen(keyEnabled(caption, system) ? Qt::black : DisabledGrey);
            painter.drawText(key, Qt::AlignCenter, caption);
        }
    }
}
