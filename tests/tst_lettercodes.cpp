// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "lettercodes.h"
#include "windows1251.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Holds the letter code table to three independent measures: a fixed string of letters, the
// Windows-1251 encoder, and a plain count upwards in binary. The encoder is itself checked in
// initTestCase, which Qt Test runs before the other tests. A further test walks the same list
// through letterTablePlace to see which column pair and row each index gets. The tests share no
// state: each one that needs the table asks letterCodes() for it.
class TestLetterCodes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void lettersInTableOrder();
    void codeIsWindows1251Byte_data();
    void codeIsWindows1251Byte();
    void codesRunWithoutGap();
    void columnPairs_data();
    void columnPairs();
};

void TestLetterCodes::initTestCase()
{
    // The oracle itself: the first and the last letter of the table.
    QCOMPARE(toWindows1251(u"Ая"_s), QByteArray("\xc0\xff"));
}

void TestLetterCodes::lettersInTableOrder()
{
    QString letters;
    for (const LetterCode &entry : letterCodes())
        letters.append(entry.letter);
    QCOMPARE(letters, u"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя"_s);
}

void TestLetterCodes::codeIsWindows1251Byte_data()
{
    QTest::addColumn<QChar>("letter");
    QTest::addColumn<QString>("code");
    for (const LetterCode &entry : letterCodes())
        QTest::newRow(QString(entry.letter).toUtf8()) << entry.letter << entry.code;
}

// The byte is written in base 2 and padded to eight digits before the comparison. For А the byte
// is 0xC0, or 192, so the expected code is "11000000".
void TestLetterCodes::codeIsWindows1251Byte()
{
    QFETCH(QChar, letter);
    QFETCH(QString, code);

    const QByteArray bytes = toWindows1251(QString(letter));
    QCOMPARE(bytes.size(), 1);
    const auto byte = static_cast<unsigned char>(bytes.front());
    QCOMPARE(code, QString::number(byte, 2).rightJustified(8, u'0'));
}

void TestLetterCodes::codesRunWithoutGap()
{
    const QList<LetterCode> codes = letterCodes();
    QCOMPARE(codes.size(), 64);
    // One below the first code, 191, so that the loop needs no special first step: А must give
    // 192, and 64 steps of one end at 255.
    int previous = 0b10111111;
    for (const LetterCode &entry : codes) {
        QCOMPARE(entry.code.size(), 8);
        bool isBinary = false;
        const int value = entry.code.toInt(&isBinary, 2);
        QVERIFY(isBinary);
        QCOMPARE(value, previous + 1);
        previous = value;
    }
    QCOMPARE(previous, 0b11111111);
}

void TestLetterCodes::columnPairs_data()
{
    QTest::addColumn<int>("pair");
    QTest::addColumn<QString>("letters");

    QTest::newRow("pair 1") << 0 << u"АБВГДЕЖЗИЙК"_s;
    QTest::newRow("pair 2") << 1 << u"ЛМНОПРСТУФХ"_s;
    QTest::newRow("pair 3") << 2 << u"ЦЧШЩЪЫЬЭЮЯ"_s;
    QTest::newRow("pair 4") << 3 << u"абвгдежзийк"_s;
    QTest::newRow("pair 5") << 4 << u"лмнопрстуфх"_s;
    QTest::newRow("pair 6") << 5 << u"цчшщъыьэюя"_s;
}

void TestLetterCodes::columnPairs()
{
    QFETCH(int, pair);
    QFETCH(QString, letters);

    const QList<LetterCode> codes = letterCodes();
    QString inPair;
    for (qsizetype i = 0; i < codes.size(); ++i) {
        const LetterTablePlace place = letterTablePlace(i);
        if (place.pair != pair)
            continue;
        // The letters collected so far give the expected row, so rows must start at 0 in each pair
        // and leave no gap. Index 32, the letter а, starts pair 3 at row 0 although pair 2 holds
        // ten letters and not eleven.
        QCOMPARE(place.row, inPair.size());
        inPair.append(codes[i].letter);
    }
    QCOMPARE(inPair, letters);
}

QTEST_APPLESS_MAIN(TestLetterCodes)
#include "tst_lettercodes.moc"
