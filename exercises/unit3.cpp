// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "unit3.h"

#include "image.h"
#include "label.h"
#include "lettercodes.h"

int unit3::z = 0;
TForm3 *Form3 = nullptr;

namespace
{

const QList<ExerciseTask> TextTasks = {
    {QStringLiteral("С помощью кодовой таблицы расшифруйте слово:11110001,11101101,11100101,"
                    "11100011. Запишите ответ без запятых."),
     QStringLiteral("снег")},
    {QStringLiteral("С помощью кодовой таблицы расшифруйте слово:11010110,11001000,11010000,"
                    "11001010. Запишите ответ без запятых."),
     QStringLiteral("ЦИРК")},
    {QStringLiteral("С помощью кодовой таблицы зашифруйте слово КОД. Двоичные коды, "
                    "соответствующие буквам разделяйте запятыми."),
     QStringLiteral("11001010,11001110,11000100")},
    {QStringLiteral("С помощью кодовой таблицы зашифруйте слово лом. Двоичные коды, "
                    "соответствующие буквам разделяйте запятыми."),
     QStringLiteral("11101011,11101110,11101100")},
};

const QString CodeTableDescription = QStringLiteral("Таблица двоичных кодов русских букв");

// The code table in words: how to read it, then a line for each letter, which begins with the
// letter and ends with its code, so that typing either finds it.
QStringList codeTableLines()
{
    QStringList lines{
        QStringLiteral("Буквы и их коды, по строке на букву: сначала заглавные от А до Я, "
                       "потом строчные от а до я; нажатая буква находит свою строку, набранный "
                       "код — строку своей буквы")};
    for (const LetterCode &entry : letterCodes()) {
        const QString letterCase =
            entry.letter.isUpper() ? QStringLiteral("заглавная") : QStringLiteral("строчная");
        lines << QStringLiteral("%1, %2: %3").arg(entry.letter, letterCase, entry.code);
    }
    return lines;
}

} // namespace

TForm3::TForm3()
    : ExerciseForm(QRect(328, 118, 694, 498), unit3::z,
                   {QStringLiteral("Кодирование текста"), TextTasks, AllSolved})
{
}

void TForm3::layOutControls()
{
    Label1 = newTitle(QPoint(160, 8), QStringLiteral("Двоичное кодирование текстовой информации"));
    Label2 = new TLabel(this, "Label2", QPoint(208, 40),
                        QStringLiteral("Таблица двоичных кодов русских букв"));
    Image1 = newPicture(QRect(8, 64, 672, 202), QStringLiteral(":/pictures/letter-codes.png"),
                        CodeTableDescription);
    Image1->setTextAlternative(codeTableLines());
    layOutTypedTask(QPoint(16, 312));
    setLastInTabOrder(Image1);
}
