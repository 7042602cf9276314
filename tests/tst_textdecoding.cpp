// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "textdecoding.h"
#include "windows1251.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestTextDecoding : public QObject
{
    Q_OBJECT

private slots:
    void windows1251ByteIsItsCharacter_data();
    void windows1251ByteIsItsCharacter();
    void utf8WhenValidElseWindows1251_data();
    void utf8WhenValidElseWindows1251();
};

void TestTextDecoding::windows1251ByteIsItsCharacter_data()
{
    QTest::addColumn<int>("byte");
    for (int byte = 0; byte <= 0xFF; ++byte)
        QTest::addRow("0x%02X", byte) << byte;
}

// Each byte decodes to one character, which the platform's own converter encodes back to that
// byte.
void TestTextDecoding::windows1251ByteIsItsCharacter()
{
    QFETCH(int, byte);
    const QString text = fromWindows1251(QByteArray(1, char(byte)));
    QCOMPARE(text.size(), 1);
    QCOMPARE(toWindows1251(text), QByteArray(1, char(byte)));
}

void TestTextDecoding::utf8WhenValidElseWindows1251_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("utf8");

    const QString note = u"00011000 голова, ёж, №5"_s;
    const QByteArray word = u"голова"_s.toUtf8();
    QTest::newRow("ASCII") << "00011000 row 1"_ba << true;
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("UTF-8") << note.toUtf8() << true;
    QTest::newRow("Windows-1251") << toWindows1251(note) << false;
    // Bytes that are valid in both read as UTF-8: "е".
    QTest::newRow("valid in both") << "\xd0\xb5"_ba << true;
    // One byte of another encoding among UTF-8 makes the whole line Windows-1251.
    QTest::newRow("UTF-8 with one stray byte") << word + "\xff" << false;
    QTest::newRow("UTF-8 cut off inside a letter") << word.chopped(1) << false;
    QTest::newRow("overlong UTF-8") << "\xc0\xaf"_ba << false;
    QTest::newRow("surrogate in UTF-8") << "\xed\xa0\x80"_ba << false;
}

// Read as Windows-1251, every byte is one character that the platform's own converter encodes
// back to that byte.
void TestTextDecoding::utf8WhenValidElseWindows1251()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, utf8);
    const QString text = fromUtf8OrWindows1251(line);
    if (utf8) {
        QCOMPARE(text, QString::fromUtf8(line));
        return;
    }
    QCOMPARE(text.size(), line.size());
    QCOMPARE(toWindows1251(text), line);
}

QTEST_APPLESS_MAIN(TestTextDecoding)
#include "tst_textdecoding.moc"
