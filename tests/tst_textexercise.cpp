// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "edit.h"
#include "image.h"
#include "label.h"
#include "lettercodes.h"
#include "trainerfixture.h"
#include "unit3.h"
#include "windows1251.h"

#include <QtTest>

using namespace expected;

namespace
{

// The letters of the codes as the code table gives them; a code not in it reads as "?".
QString readOffTable(const QStringList &codes)
{
    QString letters;
    for (const QString &code : codes) {
        QChar letter = u'?';
        for (const LetterCode &entry : letterCodes()) {
            if (entry.code == code)
                letter = entry.letter;
        }
        letters += letter;
    }
    return letters;
}

// The eight binary digits of each letter's Windows-1251 byte.
QStringList windows1251Codes(const QString &letters)
{
    QStringList codes;
    for (const char byte : toWindows1251(letters))
        codes << QString::number(static_cast<unsigned char>(byte), 2).rightJustified(8, u'0');
    return codes;
}

} // namespace

class TestTextExercise : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowAsDesigned();
    void controlsAsDesigned_data();
    void controlsAsDesigned();
    void enterChecksNothingAndEscapeCloses();
    void codeTableToldLetterByLetter();
    void taskCodesAreTheLettersCodes_data();
    void taskCodesAreTheLettersCodes();

private:
    TrainerFixture trainer{TrainerFixture::Controls::AtFirstOpening};
};

void TestTextExercise::init()
{
    QVERIFY(Form3->open());
}

void TestTextExercise::cleanup()
{
    Form3->close();
}

void TestTextExercise::windowAsDesigned()
{
    QCOMPARE(Form3->geometry(), QRect(328, 118, 694, 498));
    // The code table told in words comes last.
    QCOMPARE(tabOrder(Form3), QStringList({"Edit1", "Button1", "Button2", "Image1"}));

    auto *table = control<TImage>(Form3, "Image1");
    QCOMPARE(table->picture().size(), QSize(668, 192));
    // Shown at its own size: the last column of the box is window background.
    const QImage shot = table->grab().toImage();
    QCOMPARE(shot.pixelColor(670, 100), Form3->palette().color(QPalette::Window));
}

void TestTextExercise::controlsAsDesigned_data()
{
    addDesignedControlColumns();

    // Autosized labels give only their top-left corner (an empty size). The controls of the
    // protocol are checked with those of the other exercise windows.
    QTest::newRow("Label1") << "Label1" << QRect(160, 8, 0, 0)
                            << "Двоичное кодирование текстовой информации" << true;
    QTest::newRow("Label2") << "Label2" << QRect(208, 40, 0, 0)
                            << "Таблица двоичных кодов русских букв" << false;
    QTest::newRow("Image1") << "Image1" << QRect(8, 64, 672, 202) << QString() << false;
    QTest::newRow("Label4") << "Label4" << QRect(16, 312, 664, 48) << TextTasks.at(0).text << false;
}

void TestTextExercise::controlsAsDesigned()
{
    checkDesignedControlRow(Form3);
}

// Enter presses no button; Escape closes the window as its close box does, the answer kept.
void TestTextExercise::enterChecksNothingAndEscapeCloses()
{
    auto *edit = control<TEdit>(Form3, "Edit1");
    edit->setFocus();
    typeText(edit, TextTasks.at(0).answer);
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(control<TLabel>(Form3, "Label5")->caption(), QString());
    QVERIFY(Form3->isVisible());
    QTest::keyClick(edit, Qt::Key_Escape);
    QVERIFY(!Form3->isVisible());
    QCOMPARE(edit->text(), TextTasks.at(0).answer);
    QCOMPARE(control<TLabel>(Form3, "Label5")->caption(), QString());
}

// A line on how to read it, then the 64 letters from А to я, each with its case and the
// binary digits of its Windows-1251 byte.
void TestTextExercise::codeTableToldLetterByLetter()
{
    const QString capitals = QStringLiteral("АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
    const QString letters = capitals + capitals.toLower();
    const QStringList codes = windows1251Codes(letters);
    const QStringList told = control<TImage>(Form3, "Image1")->textAlternative();
    QCOMPARE(told.size(), 1 + letters.size());
    QVERIFY(told.first().startsWith(QStringLiteral("Буквы и их коды")));
    for (int index = 0; index < letters.size(); ++index) {
        const QString letterCase =
            index < capitals.size() ? QStringLiteral("заглавная") : QStringLiteral("строчная");
        QCOMPARE(told.at(index + 1),
                 QStringLiteral("%1, %2: %3").arg(letters.at(index), letterCase, codes.at(index)));
    }
}

void TestTextExercise::taskCodesAreTheLettersCodes_data()
{
    addTypedTaskRows(TextTasks);
}

// A word and its codes, one given by the task and the other its answer, agree through the
// letter code table the pupil reads, and through Windows-1251 itself.
void TestTextExercise::taskCodesAreTheLettersCodes()
{
    QFETCH(QString, text);
    QFETCH(QString, answer);
    static const QRegularExpression givenWord(QStringLiteral("слово ([^.]+)\\."));
    static const QRegularExpression givenCodes(QStringLiteral("[01]{8}(,[01]{8})*"));
    const QRegularExpressionMatch word = givenWord.match(text);
    const QString letters = word.hasMatch() ? word.captured(1) : answer;
    const QStringList codes =
        (word.hasMatch() ? answer : givenCodes.match(text).captured()).split(u',');
    QVERIFY(!letters.isEmpty());

    QCOMPARE(readOffTable(codes), letters);
    QCOMPARE(windows1251Codes(letters), codes);
}

QTEST_MAIN(TestTextExercise)
#include "tst_textexercise.moc"
