#include "unit3.h"

#include "button.h"
#include "edit.h"
#include "image.h"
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
    : ExerciseForm(QStringLiteral("Двоичное кодирование"), QRect(328, 118, 694, 498), unit3::z,
                   {QStringLiteral("Кодирование текста"), Tasks, AllSolved})
{
}

void TForm3::layOutControls()
{
    Label1 = newTitle(QPoint(160, 8), QStringLiteral("Двоичное кодирование текстовой информации"));
    Label2 = new TLabel(this, "Label2", QPoint(208, 40),
                        QStringLiteral("Таблица двоичных кодов русских букв"));
    Image1 = new TImage(this, "Image1", QRect(8, 64, 672, 202), TImage::Fit::OwnSize);
    Image1->setBuiltinPicture(QStringLiteral(":/pictures/letter-codes.png"));
    Image1->setAccessibleName(CodeTableDescription);
    Label3 = newHeading(QPoint(296, 280));
    Label4 = new TLabel(this, "Label4", QRect(16, 312, 664, 48));
    Label6 = new TLabel(this, "Label6", QPoint(16, 384), QStringLiteral("Ответ"));
    Edit1 = newAnswerField(QRect(72, 384, 608, 26));
    Label5 = newFeedbackLine(QRect(16, 432, 661, 24));
    Button1 = newCheckButton(QRect(224, 464, 104, 25));
    Button2 = newNextButton(QRect(376, 464, 75, 25));
    setTabOrder(Edit1, Button1);
    setTabOrder(Button1, Button2);
}
