// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "programmercalculator.h"

#include "fonts.h"

#include <QPainter>
#include <QPainterPath>

namespace
{

using NumberSystem = CalculatorWindow::NumberSystem;

constexpr int Width = 340;
constexpr int Height = 520;
constexpr int Margin = 12;
constexpr int TitleBarHeight = 32;
constexpr int ModeRowTop = 40;
constexpr int DisplayTop = 84;
constexpr int RowsTop = 150;
constexpr int RowHeight = 30;
constexpr int KeypadTop = 286;
constexpr int KeyGap = 3;
constexpr int KeypadRows = 6;
constexpr int KeypadColumns = 5;

constexpr QColor Background(243, 243, 243);
constexpr QColor Accent(0, 103, 192);
constexpr QColor KeyFace(251, 251, 251);
constexpr QColor DigitFace(255, 255, 255);
constexpr QColor KeyEdge(229, 229, 229);
constexpr QColor DisabledText(170, 170, 170);
constexpr QColor ChosenRow(230, 238, 248);
// The outline of the row the pupil reads the answer from.
constexpr QColor AnswerOutline(224, 112, 0);

struct SystemRow {
    NumberSystem system;
    const char *name;
};
constexpr SystemRow Rows[] = {{NumberSystem::Hex, "HEX"},
                              {NumberSystem::Dec, "DEC"},
                              {NumberSystem::Oct, "OCT"},
                              {NumberSystem::Bin, "BIN"}};

const char *const Keys[KeypadRows][KeypadColumns] = {
    {"A", "<<", ">>", "CE", "←"}, {"B", "(", ")", "%", "÷"}, {"C", "7", "8", "9", "×"},
    {"D", "4", "5", "6", "−"},    {"E", "1", "2", "3", "+"}, {"F", "+/−", "0", ",", "="},
};

// The value as the Calculator writes it: hex and binary digits in groups of four.
QString written(quint64 value, NumberSystem system)
{
    const QString digits = QString::number(value, CalculatorWindow::radix(system)).toUpper();
    if (system != NumberSystem::Hex && system != NumberSystem::Bin)
        return digits;
    QString grouped;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 4 == 0)
            grouped += u' ';
        grouped += digits.at(i);
    }
    return grouped;
}

void drawTitleBar(QPainter &painter)
{
    painter.setPen(Qt::black);
    painter.setFont(sansFont(12));
    painter.drawText(QRectF(Margin, 0, 200, TitleBarHeight), Qt::AlignVCenter,
                     QStringLiteral("Калькулятор"));
    // The window's buttons: minimise, maximise, close.
    painter.setPen(QPen(Qt::black, 1));
    const qreal y = TitleBarHeight / 2.0;
    painter.drawLine(QPointF(Width - 118, y), QPointF(Width - 108, y));
    painter.drawRect(QRectF(Width - 73, y - 5, 10, 10));
    painter.drawLine(QPointF(Width - 28, y - 5), QPointF(Width - 18, y + 5));
    painter.drawLine(QPointF(Width - 28, y + 5), QPointF(Width - 18, y - 5));
}

void drawModeRow(QPainter &painter)
{
    painter.setPen(QPen(Qt::black, 1.5));
    for (int line = 0; line < 3; ++line) {
        const qreal y = ModeRowTop + 12 + line * 6;
        painter.drawLine(QPointF(Margin + 2, y), QPointF(Margin + 18, y));
    }
    painter.setFont(sansFont(20, QFont::Bold));
    painter.drawText(QRectF(Margin + 34, ModeRowTop, 250, 36), Qt::AlignVCenter,
                     QStringLiteral("Программист"));
}

void drawDisplay(QPainter &painter, NumberSystem typedIn, quint64 value)
{
    painter.setPen(Qt::black);
    painter.setFont(sansFont(38, QFont::Bold));
    painter.drawText(QRectF(Margin, DisplayTop, Width - 2 * Margin, 56),
                     Qt::AlignRight | Qt::AlignVCenter, written(value, typedIn));
}

// The answer of a conversion from decimal is read in the BIN row, from binary in the DEC row.
void drawSystemRows(QPainter &painter, NumberSystem typedIn, quint64 value)
{
    const NumberSystem answer =
        typedIn == NumberSystem::Dec ? NumberSystem::Bin : NumberSystem::Dec;
    for (int index = 0; index < 4; ++index) {
        const SystemRow &row = Rows[index];
        const QRectF box(Margin, RowsTop + index * RowHeight, Width - 2 * Margin, RowHeight - 2);
        const bool chosen = row.system == typedIn;
        if (chosen) {
            painter.fillRect(box, ChosenRow);
            painter.fillRect(QRectF(box.left(), box.top() + 6, 3, box.height() - 12), Accent);
        }
        painter.setPen(Qt::black);
        painter.setFont(sansFont(14, chosen ? QFont::Bold : QFont::Normal));
        painter.drawText(box.adjusted(12, 0, 0, 0), Qt::AlignVCenter,
                         QString::fromLatin1(row.name));
        painter.setFont(sansFont(14));
        painter.drawText(box.adjusted(64, 0, 0, 0), Qt::AlignVCenter, written(value, row.system));
        if (row.system == answer) {
            painter.setPen(QPen(AnswerOutline, 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(box.adjusted(1, 1, -1, -1), 4, 4);
        }
    }
}

void drawKeypad(QPainter &painter, NumberSystem typedIn)
{
    const qreal keyWidth = (Width - 2.0 * Margin - (KeypadColumns - 1) * KeyGap) / KeypadColumns;
    const qreal keyHeight =
        (Height - Margin - KeypadTop - (KeypadRows - 1.0) * KeyGap) / KeypadRows;
    painter.setFont(sansFont(15));
    for (int row = 0; row < KeypadRows; ++row) {
        for (int column = 0; column < KeypadColumns; ++column) {
            const QString caption = QString::fromUtf8(Keys[row][column]);
            const QRectF key(Margin + column * (keyWidth + KeyGap),
                             KeypadTop + row * (keyHeight + KeyGap), keyWidth, keyHeight);
            bool isNumber = false;
            caption.toInt(&isNumber, 16);
            const bool digit = isNumber && caption.size() == 1;
            const bool equals = caption == u'=';
            painter.setPen(KeyEdge);
            painter.setBrush(equals ? Accent : digit ? DigitFace : KeyFace);
            painter.drawRoundedRect(key.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
            QColor captionColor =
                CalculatorWindow::keyEnabled(caption, typedIn) ? QColor(Qt::black) : DisabledText;
            if (equals)
                captionColor = Qt::white;
            painter.setPen(captionColor);
            painter.drawText(key, Qt::AlignCenter, caption);
        }
    }
}

} // namespace

QImage drawProgrammerCalculator(NumberSystem typedIn, quint64 value)
{
    QImage picture(Width, Height, QImage::Format_RGB32);
    picture.fill(Background);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(200, 200, 200));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(0.5, 0.5, Width - 1, Height - 1));
    drawTitleBar(painter);
    drawModeRow(painter);
    drawDisplay(painter, typedIn, value);
    drawSystemRows(painter, typedIn, value);
    drawKeypad(painter, typedIn);
    return picture;
}
