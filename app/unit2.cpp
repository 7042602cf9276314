// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "unit2.h"

#include "author.h"
#include "colors.h"
#include "fonts.h"
#include "image.h"
#include "label.h"
#include "memo.h"
#include "programname.h"

#include <QTextDocument>

TForm2 *Form2 = nullptr;

namespace
{

const QString Version = QStringLiteral("версия 1");

// Four lines: the word, the name after one space, the e-mail and the web address.
const QString AuthorBlock =
    QStringLiteral("Автор\n %1\n%2\n%3")
        .arg(QString::fromUtf8(Author::Name), QString::fromUtf8(Author::Email),
             QString::fromUtf8(Author::Website));

// The note as stored: the spaces at the line ends, the two spaces in the sixth line and the
// empty last line are part of it.
const QStringList Note = {
    QStringLiteral("Программа предназначена для "),
    QStringLiteral("использования на уроках информатики "),
    QStringLiteral("при изучении темы \"Кодирование как "),
    QStringLiteral("изменение формы представления "),
    QStringLiteral("информации\" в 5 классе по учебнику "),
    QStringLiteral("Кодиновой, а также при изучении  темы "),
    QStringLiteral("\"Двоичное кодирование\" по любому "),
    QStringLiteral("учебнику."),
    QString(),
};

// For screen readers: what the picture shows, and what the note is.
const QString PictureDescription = QStringLiteral("Рисунок: двоичные цифры на синем фоне");
const QString NoteName = QStringLiteral("Назначение программы");

} // namespace

TForm2::TForm2()
    : TForm(QStringLiteral("О программе"), QRect(329, 127, 352, 339), BorderStyle::ToolWindow)
{
}

void TForm2::layOutControls()
{
    Label1 = new TLabel(this, "Label1", QPoint(48, 8), ProgramName);
    Label1->setLabelFont(arialFont(16, FontStyle::Bold), clBackground());
    Label2 = new TLabel(this, "Label2", QPoint(144, 40), Version);
    Label2->setLabelFont(arialFont(16, FontStyle::BoldItalic), clBackground());
    Image1 = new TImage(this, "Image1", QRect(8, 66, 96, 90), TImage::Fit::Stretch);
    Image1->setBuiltinPicture(QStringLiteral(":/pictures/binary-digits.jpg"));
    Image1->setAccessibleName(PictureDescription);
    Label3 = new TLabel(this, "Label3", QRect(104, 66, 228, 104), AuthorBlock);
    Label3->setLabelFont(arialFont(16, FontStyle::Bold), clGreen);
    Memo1 = new TMemo(this, "Memo1", QRect(18, 176, 318, 152));
    Memo1->setAccessibleName(NoteName);
    Memo1->setFont(arialFont(16));
    Memo1->setFontColor(clBlue);
    Memo1->setCentred();
    // No inner margin, as in a classic memo: with one, the memo's 152 pixels would cut off
    // the eighth line of the note.
    Memo1->document()->setDocumentMargin(0);
    Memo1->setPlainText(Note.join(QLatin1Char('\n')));
}
