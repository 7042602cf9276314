// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "unit3.h"

#include "label.h"

int unit3::z = 0;
TForm3 *Form3 = nullptr;

namespace
{

const QList<ExerciseTask> Tasks = {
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

} // namespace

TForm3::TForm3()
    : ExerciseForm(QRect(328, 118, 694, 498), unit3::z,
                   {QStringLiteral("Кодирование текста"), Tasks, AllSolved})
{
}

void TForm3::layOutControls()
{
    Label1 = newTitle(QPoint(160, 8), QStringLiteral("Двоичное кодирование текстовой информации"));
    Label2 = new TLabel(this, "Label2", QPoint(208, 40),
                        QStringLiteral("Таблица двоичных кодов русских букв"));
    Image1 = newPicture(QRect(8, 64, 672, 202), QStringLiteral(":/pictures/letter-codes.png"),
                        CodeTableDescription);
    layOutTypedTask(QPoint(16, 312));
}
