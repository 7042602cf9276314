#include "application.h"
#include "button.h"
#include "edit.h"
#include "forms.h"
#include "image.h"
#include "label.h"
#include "memo.h"
#include "shape.h"
#include "testsupport.h"
#include "unit1.h"
#include "unit2.h"
#include "unit3.h"
#include "unit4.h"
#include "unit5.h"
#include "unit6.h"

#include <QAccessible>
#include <QMenuBar>
#include <QRegularExpression>
#include <QtTest>

#include <set>

namespace
{

const QString Painted = QStringLiteral("закрашена");
const QString Blank = QStringLiteral("не закрашена");
const QString Calculator =
    QStringLiteral("Два окна Калькулятора: перевод обычного числа в двоичный вид");
const QString ReverseCalculator =
    QStringLiteral("Два окна Калькулятора: перевод числа из двоичного кода в обычный вид");
const QString Wave = QStringLiteral("Звуковая волна: график амплитуды A по времени t");
const QString DiscretizedWave = QStringLiteral(
    "Звуковая волна, разбитая на временные участки, с выделенными точками и шкалой кодов");

// What a screen reader is told about the control.
QString accessibleText(QWidget *control, QAccessible::Text kind)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    return accessible ? accessible->text(kind) : QStringLiteral("<no accessible interface>");
}

QString accessibleName(QWidget *control)
{
    return accessibleText(control, QAccessible::Name);
}

QList<QWidget *> windows()
{
    return {Form1, Form2, Form3, Form4, Form5, Form6};
}

// The controls of the window that a pupil sees: those built from the toolkit, and the menu.
QList<QWidget *> controlsOf(QWidget *window)
{
    QList<QWidget *> controls;
    for (QWidget *child : window->findChildren<QWidget *>()) {
        if (qobject_cast<QMenuBar *>(child) || dynamic_cast<TLabel *>(child) ||
            dynamic_cast<TButton *>(child) || dynamic_cast<TEdit *>(child) ||
            dynamic_cast<TMemo *>(child) || dynamic_cast<TImage *>(child) ||
            dynamic_cast<TShape *>(child))
            controls.append(child);
    }
    return controls;
}

void next(QWidget *window)
{
    QTest::mouseClick(control<TButton>(window, "Button2"), Qt::LeftButton);
}

void pressCell(TShape *cell)
{
    QTest::mouseClick(cell, Qt::LeftButton);
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void controlsNamedInRussian_data();
    void controlsNamedInRussian();
    void everyVisibleControlHasAName();
    void cellsNamedByTheirRowAndColumn();
    void cellsTellWhetherTheyArePainted();
    void calculatorPictureNamedForTheConversionShown();
    void wavePictureNamedForWhatItShows();
    void pictureThatCannotBeReadKeepsItsName();

private:
    std::unique_ptr<TApplication> application;
    std::unique_ptr<TemporaryWorkingDirectory> workingDirectory;
};

void AccessibilityTest::initTestCase()
{
    application = std::make_unique<TApplication>();
    CreateForms(*application);
    // As the program has them once its main window has shown its first frame.
    application->makeControlsOfEveryWindow();
    workingDirectory = std::make_unique<TemporaryWorkingDirectory>();
    for (const char *file :
         {"1.txt", "2.txt", "13.png", "14.png", "15.png", "16.png", "17.png", "18.png", "22.png"})
        workingDirectory->copyDataFile(QString::fromLatin1(file));
}

void AccessibilityTest::cleanupTestCase()
{
    workingDirectory.reset();
    application.reset();
}

void AccessibilityTest::cleanup()
{
    for (QWidget *window : windows())
        window->close();
}

void AccessibilityTest::controlsNamedInRussian_data()
{
    QTest::addColumn<QWidget *>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    const auto row = [](const char *window, QWidget *form, const char *name, const QString &text,
                        const QString &description = {}) {
        QTest::addRow("%s %s", window, name)
            << form << QString::fromLatin1(name) << text << description;
    };
    row("main", Form1, "MainMenu1", "Главное меню");
    row("main", Form1, "Image1",
        "Иллюстрация: рисунок из клеток, буквы, число и лампочки, записанные кодами из 0 и 1");
    row("main", Form1, "Button1", "Кодирование текста");
    row("main", Form1, "Button4", "Кодирование звука");
    row("main", Form1, "Label3", "Выберите задание");
    row("main", Form1, "Label4", "", "Отметка выполнения: Кодирование текста");
    row("main", Form1, "Label5", "", "Отметка выполнения: Кодирование чисел");
    row("main", Form1, "Label6", "", "Отметка выполнения: Кодирование графики");
    row("main", Form1, "Label7", "", "Отметка выполнения: Кодирование звука");
    row("about", Form2, "Image1", "Рисунок: двоичные цифры на синем фоне");
    row("about", Form2, "Memo1", "Назначение программы");
    row("text", Form3, "Image1", "Таблица двоичных кодов русских букв");
    row("text", Form3, "Edit1", "Ответ");
    row("text", Form3, "Button1", "Проверить");
    row("text", Form3, "Button2", "Далее");
    row("numbers", Form4, "Image1", Calculator);
    row("numbers", Form4, "Edit1", "Ответ");
    row("graphics", Form5, "Memo1", "Коды строк рисунка");
    row("graphics", Form5, "Image1",
        "Черно-белый рисунок из 8 строк по 8 клеток, который надо зашифровать");
    row("graphics", Form5, "Shape21", "Строка 3, клетка 5", Blank);
    row("sound", Form6, "Image1", Wave);
    row("sound", Form6, "Button3", "Дискретизировать");
    row("sound", Form6, "Edit1", "Ответ");
}

void AccessibilityTest::controlsNamedInRussian()
{
    QFETCH(QWidget *, window);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QWidget *found = window->findChild<QWidget *>(control);
    QVERIFY(found);
    QCOMPARE(accessibleName(found), name);
    QCOMPARE(accessibleText(found, QAccessible::Description), description);
}

// A label is read as it is shown; every other control has a Russian name of its own. A label
// that shows nothing is read as nothing.
void AccessibilityTest::everyVisibleControlHasAName()
{
    const QRegularExpression russian(QStringLiteral("[А-Яа-яЁё]"));
    for (QWidget *window : windows()) {
        for (QWidget *control : controlsOf(window)) {
            const QString name = accessibleName(control);
            const QString where = window->windowTitle() + u' ' + control->objectName();
            if (auto *label = dynamic_cast<TLabel *>(control)) {
                QVERIFY2(name == label->caption(), qPrintable(where));
                continue;
            }
            QVERIFY2(name.contains(russian),
                     qPrintable(QStringLiteral("%1: \"%2\"").arg(where, name)));
        }
    }
}

// Names and places agree: the cell named row r, cell c lies in the r-th row from the top and
// the c-th column from the left, and no two cells share a name.
void AccessibilityTest::cellsNamedByTheirRowAndColumn()
{
    std::set<int> tops;
    std::set<int> lefts;
    for (int number = 1; number <= unit5::CellCount; ++number) {
        tops.insert(Form5->Shape(number)->y());
        lefts.insert(Form5->Shape(number)->x());
    }
    QCOMPARE(int(tops.size()), unit5::GridSize);
    QCOMPARE(int(lefts.size()), unit5::GridSize);

    QSet<QString> names;
    for (int number = 1; number <= unit5::CellCount; ++number) {
        TShape *cell = Form5->Shape(number);
        const int row = int(std::distance(tops.begin(), tops.find(cell->y()))) + 1;
        const int column = int(std::distance(lefts.begin(), lefts.find(cell->x()))) + 1;
        const QString name = accessibleName(cell);
        QCOMPARE(name, QStringLiteral("Строка %1, клетка %2").arg(row).arg(column));
        names.insert(name);
    }
    QCOMPARE(int(names.size()), unit5::CellCount);
}

void AccessibilityTest::cellsTellWhetherTheyArePainted()
{
    QVERIFY(Form5->Open());
    TShape *cell = Form5->Shape(21);
    TShape *neighbour = Form5->Shape(22);
    QCOMPARE(accessibleText(cell, QAccessible::Description), Blank);

    pressCell(cell);
    QCOMPARE(accessibleText(cell, QAccessible::Description), Painted);
    QCOMPARE(accessibleText(neighbour, QAccessible::Description), Blank);
    pressCell(cell);
    QCOMPARE(accessibleText(cell, QAccessible::Description), Blank);

    // A new opening paints every cell white again.
    pressCell(cell);
    pressCell(neighbour);
    Form5->close();
    QVERIFY(Form5->Open());
    QCOMPARE(accessibleText(cell, QAccessible::Description), Blank);
    QCOMPARE(accessibleText(neighbour, QAccessible::Description), Blank);
}

void AccessibilityTest::calculatorPictureNamedForTheConversionShown()
{
    QWidget *image = control(Form4, "Image1");
    QVERIFY(Form4->Open());
    answer(Form4, QStringLiteral("11100111"));
    next(Form4);
    answer(Form4, QStringLiteral("1111111111"));
    next(Form4);
    QCOMPARE(unit4::z, 3);
    QCOMPARE(accessibleName(image), ReverseCalculator);

    Form4->close();
    QVERIFY(Form4->Open());
    QCOMPARE(accessibleName(image), Calculator);
}

void AccessibilityTest::wavePictureNamedForWhatItShows()
{
    QWidget *image = control(Form6, "Image1");
    QVERIFY(Form6->Open());
    QTest::mouseClick(control<TButton>(Form6, "Button3"), Qt::LeftButton);
    QCOMPARE(accessibleName(image), DiscretizedWave);
    answer(Form6, QStringLiteral("011,010,101,101,001,010,100,010"));
    next(Form6);
    QCOMPARE(unit6::z, 2);
    QCOMPARE(accessibleName(image), Wave);
}

// The picture stays as it was, and so does what a screen reader is told about it.
void AccessibilityTest::pictureThatCannotBeReadKeepsItsName()
{
    ErrorBoxRecorder errorBoxes;
    QWidget *image = control(Form6, "Image1");
    QVERIFY(Form6->Open());
    QVERIFY(QFile::remove(QStringLiteral("16.png")));
    QTest::mouseClick(control<TButton>(Form6, "Button3"), Qt::LeftButton);
    workingDirectory->copyDataFile(QStringLiteral("16.png"));
    QCOMPARE(errorBoxes.messages.size(), 1);
    QCOMPARE(accessibleName(image), Wave);
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
