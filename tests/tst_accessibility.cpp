// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "announcer.h"
#include "button.h"
#include "edit.h"
#include "graphicsgrid.h"
#include "image.h"
#include "label.h"
#include "memo.h"
#include "shape.h"
#include "spokentext.h"
#include "trainerfixture.h"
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

using namespace expected;

namespace
{

const QString Calculator =
    QStringLiteral("Два окна Калькулятора: перевод обычного числа в двоичный вид");
const QString ReverseCalculator =
    QStringLiteral("Два окна Калькулятора: перевод числа из двоичного кода в обычный вид");
const QString Wave = QStringLiteral("Звуковая волна: график амплитуды A по времени t");
// A picture told in words describes itself by the first line of its words, and says how it
// is read.
const QString CodeTableTold = QStringLiteral(
    "Буквы и их коды, по строке на букву: сначала заглавные от А до Я, потом строчные от а до "
    "я; нажатая буква находит свою строку, набранный код — строку своей буквы. Стрелки вверх и "
    "вниз читают рисунок по строкам");
const QString CalculatorTold =
    QStringLiteral("Два окна Калькулятора в виде Программист, стрелка от левого окна к правому. "
                   "Стрелки вверх и вниз читают рисунок по строкам");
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
        if (qobject_cast<QMenuBar *>(child) || qobject_cast<TLabel *>(child) ||
            qobject_cast<TButton *>(child) || qobject_cast<TEdit *>(child) ||
            qobject_cast<TMemo *>(child) || qobject_cast<TImage *>(child) ||
            qobject_cast<TShape *>(child))
            controls.append(child);
    }
    return controls;
}

void next(QWidget *window)
{
    click(window, "Button2");
}

void pressCell(TShape *cell)
{
    QTest::mouseClick(cell, Qt::LeftButton);
}

// The states a screen reader is told of, by name, among those the controls here can have.
QStringList stateNames(const QAccessible::State &state)
{
    QStringList names;
    const auto add = [&names](bool set, const char *name) {
        if (set)
            names << QString::fromLatin1(name);
    };
    add(state.focusable, "focusable");
    add(state.disabled, "disabled");
    add(state.checkable, "checkable");
    add(state.checked, "checked");
    add(state.editable, "editable");
    add(state.readOnly, "readOnly");
    add(state.multiLine, "multiLine");
    return names;
}

QStringList actionNames(QAccessibleInterface *accessible)
{
    QAccessibleActionInterface *actions = accessible->actionInterface();
    return actions ? actions->actionNames() : QStringList();
}

// The window itself where the name is empty, otherwise its control of that name.
QAccessibleInterface *accessibleOf(QWidget *window, const QString &name)
{
    QWidget *widget = name.isEmpty() ? window : window->findChild<QWidget *>(name);
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

QString withoutSpaces(QString text)
{
    return text.remove(u' ');
}

// The line a screen reader reads at the caret of the control's text.
QString lineAtCaret(QWidget *control)
{
    QAccessibleTextInterface *text =
        QAccessible::queryAccessibleInterface(control)->textInterface();
    if (!text)
        return QStringLiteral("<no text interface>");
    int start = 0;
    int end = 0;
    return text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end)
        .remove(u'\n');
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    // First: no window has been opened yet.
    void checkControlsNextAndTheAnswerFromTheStart_data();
    void checkControlsNextAndTheAnswerFromTheStart();
    void controlsNamedInRussian_data();
    void controlsNamedInRussian();
    void everyVisibleControlHasAName();
    void binaryCodesSpokenDigitByDigit_data();
    void binaryCodesSpokenDigitByDigit();
    void spokenPositionsMapToShownOnes();
    void taskTextReadDigitByDigit();
    void codeTableReadLineByLine();
    void codeTableSpeaksTheLineALetterFinds();
    void codeTableFindsTheLineOfATypedCode_data();
    void codeTableFindsTheLineOfATypedCode();
    void codeTableArrivalReadsTheFirstLine();
    void readOnlyMemoReadRowByRow();
    void completionMarkSaysTheTopicIsSolved();
    void coveredCellsAreNotShowing();
    void cellsNamedByTheirRowAndColumn();
    void cellsTellWhetherTheyArePainted();
    void gridTellsItsKeysAndStartsEachTaskAtItsFirstCell();
    void calculatorPictureNamedForTheConversionShown();
    void wavePictureNamedForWhatItShows();
    void pictureThatCannotBeReadKeepsItsName();
    void treeAsAScreenReaderSeesIt_data();
    void treeAsAScreenReaderSeesIt();
    void noControlIsAFiller();
    void cellPressedThroughItsAction_data();
    void cellPressedThroughItsAction();
    void buttonPressedThroughItsAction();

private:
    TrainerFixture trainer{TrainerFixture::Controls::AllMade};
};

void AccessibilityTest::initTestCase()
{
    trainer.freshWorkingFolder(RowsInFiles::Committed);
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
    row("text", Form3, "Image1", "Таблица двоичных кодов русских букв", CodeTableTold);
    row("text", Form3, "Edit1", "Ответ");
    row("text", Form3, "Button1", "Проверить");
    row("text", Form3, "Button2", "Далее");
    row("numbers", Form4, "Image1", Calculator, CalculatorTold);
    row("numbers", Form4, "Edit1", "Ответ");
    row("graphics", Form5, "Memo1", "Коды строк рисунка");
    row("graphics", Form5, "Image1",
        "Черно-белый рисунок из 8 строк по 8 клеток, который надо зашифровать");
    row("graphics", Form5, "Shape21", "Строка 3, клетка 5");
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

// A label is read as it is shown, but for the spaces that keep the digits of a code apart;
// every other control has a Russian name of its own. A label that shows nothing is read as
// nothing.
void AccessibilityTest::everyVisibleControlHasAName()
{
    const QRegularExpression russian(QStringLiteral("[А-Яа-яЁё]"));
    for (QWidget *window : windows()) {
        for (QWidget *control : controlsOf(window)) {
            const QString name = accessibleName(control);
            const QString where = window->windowTitle() + u' ' + control->objectName();
            if (auto *label = qobject_cast<TLabel *>(control)) {
                QVERIFY2(withoutSpaces(name) == withoutSpaces(label->caption()), qPrintable(where));
                QVERIFY2(!hasBinaryCode(name), qPrintable(where + u' ' + name));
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
        tops.insert(Form5->shape(number)->y());
        lefts.insert(Form5->shape(number)->x());
    }
    QCOMPARE(int(tops.size()), unit5::GridSize);
    QCOMPARE(int(lefts.size()), unit5::GridSize);

    QSet<QString> names;
    for (int number = 1; number <= unit5::CellCount; ++number) {
        TShape *cell = Form5->shape(number);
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
    QVERIFY(Form5->open());
    TShape *cell = Form5->shape(21);
    TShape *neighbour = Form5->shape(22);
    const auto painted = [](TShape *shape) {
        return QAccessible::queryAccessibleInterface(shape)->state().checked;
    };
    QVERIFY(!painted(cell));

    pressCell(cell);
    QVERIFY(painted(cell));
    QVERIFY(!painted(neighbour));
    pressCell(cell);
    QVERIFY(!painted(cell));

    // A new opening paints every cell white again.
    pressCell(cell);
    pressCell(neighbour);
    Form5->close();
    QVERIFY(Form5->open());
    QVERIFY(!painted(cell));
    QVERIFY(!painted(neighbour));
    // The checked state alone tells it: a description saying it again would be heard twice.
    QCOMPARE(accessibleText(cell, QAccessible::Description), QString());
}

// Reached by Tab, a cell says how the grid is used; reached by an arrow, its name and state
// alone. A new task starts at the first cell, as an opening does.
void AccessibilityTest::gridTellsItsKeysAndStartsEachTaskAtItsFirstCell()
{
    QVERIFY(Form5->open());
    QVERIFY(QTest::qWaitForWindowActive(Form5));
    TShape *first = Form5->shape(1);
    first->setFocus(Qt::TabFocusReason);
    const QString description = accessibleText(first, QAccessible::Description);
    QVERIFY(description.contains(QStringLiteral("Стрелки")));
    QVERIFY(description.contains(QStringLiteral("пробел")));
    QTest::keyClick(first, Qt::Key_Down);
    QTest::keyClick(Form5->shape(9), Qt::Key_Right);
    QVERIFY(Form5->shape(10)->hasFocus());
    QCOMPARE(accessibleText(Form5->shape(10), QAccessible::Description), QString());

    paint(rowsOfA());
    click(Form5, "Button1");
    next(Form5);
    QCOMPARE(tabOrder(Form5).filter(QStringLiteral("Shape")), QStringList{"Shape1"});
}

void AccessibilityTest::calculatorPictureNamedForTheConversionShown()
{
    QWidget *image = control(Form4, "Image1");
    QVERIFY(Form4->open());
    answer(Form4, NumberTasks.at(0).answer);
    next(Form4);
    answer(Form4, NumberTasks.at(1).answer);
    next(Form4);
    QCOMPARE(unit4::z, 3);
    QCOMPARE(accessibleName(image), ReverseCalculator);

    Form4->close();
    QVERIFY(Form4->open());
    QCOMPARE(accessibleName(image), Calculator);
}

void AccessibilityTest::wavePictureNamedForWhatItShows()
{
    QWidget *image = control(Form6, "Image1");
    QVERIFY(Form6->open());
    click(Form6, "Button3");
    QCOMPARE(accessibleName(image), DiscretizedWave);
    answer(Form6, SoundAnswers.at(0));
    next(Form6);
    QCOMPARE(unit6::z, 2);
    QCOMPARE(accessibleName(image), Wave);
}

// The picture stays as it was, and so does what a screen reader is told about it.
void AccessibilityTest::pictureThatCannotBeReadKeepsItsName()
{
    ErrorBoxRecorder errorBoxes;
    QWidget *image = control(Form6, "Image1");
    QVERIFY(Form6->open());
    QVERIFY(QFile::remove(QStringLiteral("16.png")));
    click(Form6, "Button3");
    trainer.workingFolder().copyDataFile(QStringLiteral("16.png"));
    QCOMPARE(errorBoxes.messages.size(), 1);
    QCOMPARE(accessibleName(image), Wave);
}

void AccessibilityTest::treeAsAScreenReaderSeesIt_data()
{
    QTest::addColumn<QWidget *>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QStringList>("states");
    QTest::addColumn<QStringList>("actions");

    const QString press = QAccessibleActionInterface::pressAction();
    const QString toggle = QAccessibleActionInterface::toggleAction();
    const QString focus = QAccessibleActionInterface::setFocusAction();
    const QString exerciseCaption = ExerciseCaption;
    const QStringList focusable{"focusable"};
    const QStringList readOnly{"readOnly"};
    const QStringList button{press, focus};
    const auto row = [](const char *window, const char *control, QWidget *form,
                        QAccessible::Role role, const QString &name,
                        const QString &description = {}, const QStringList &states = {},
                        const QStringList &actions = {}) {
        QTest::addRow("%s %s", window, control) << form << QString::fromLatin1(control) << role
                                                << name << description << states << actions;
    };
    using A = QAccessible;
    row("main", "window", Form1, A::Window, "Битовичок");
    row("main", "MainMenu1", Form1, A::MenuBar, "Главное меню");
    row("main", "Image1", Form1, A::Graphic,
        "Иллюстрация: рисунок из клеток, буквы, число и лампочки, записанные кодами из 0 и 1");
    row("main", "Label3", Form1, A::StaticText, "Выберите задание", {}, readOnly);
    row("main", "Button3", Form1, A::PushButton, "Кодирование графики", {}, focusable, button);
    row("main", "Label6", Form1, A::StaticText, "", "Отметка выполнения: Кодирование графики",
        readOnly);
    row("about", "window", Form2, A::Dialog, "О программе");
    row("about", "Image1", Form2, A::Graphic, "Рисунок: двоичные цифры на синем фоне");
    row("about", "Memo1", Form2, A::EditableText, "Назначение программы", {},
        {"focusable", "editable", "multiLine"}, {focus});
    row("text", "window", Form3, A::Dialog, exerciseCaption, "Кодирование текста");
    // A picture told in words is an image with a read-only text that the keyboard reaches.
    const QStringList toldPicture{"focusable", "readOnly", "multiLine"};
    row("text", "Image1", Form3, A::Graphic, "Таблица двоичных кодов русских букв", CodeTableTold,
        toldPicture, {focus});
    row("text", "Edit1", Form3, A::EditableText, "Ответ", {}, {"focusable", "editable"}, {focus});
    row("text", "Button1", Form3, A::PushButton, "Проверить", {}, focusable, button);
    // The feedback line is read as shown; its hidden notification speaks each verdict.
    row("text", "Label5", Form3, A::StaticText, "", {}, readOnly);
    row("text", "announcer", Form3, A::Notification, "");
    row("numbers", "window", Form4, A::Dialog, exerciseCaption, "Кодирование чисел");
    row("numbers", "Image1", Form4, A::Graphic, Calculator, CalculatorTold, toldPicture, {focus});
    row("graphics", "window", Form5, A::Dialog, exerciseCaption, "Кодирование графики");
    row("graphics", "Memo1", Form5, A::EditableText, "Коды строк рисунка", {},
        {"focusable", "readOnly", "multiLine"}, {focus});
    // The memo's inner area is part of the memo, no stop of its own.
    row("graphics", "qt_scrollarea_viewport", Form5, A::Client, "");
    // The grid's one stop in the tab order, and a cell that Tab does not reach.
    row("graphics", "Shape1", Form5, A::CheckBox, "Строка 1, клетка 1", QString(),
        {"focusable", "checkable"}, {press, toggle, focus});
    row("graphics", "Shape64", Form5, A::CheckBox, "Строка 8, клетка 8", QString(), {"checkable"},
        {press, toggle});
    row("graphics", "Image1", Form5, A::Graphic,
        "Черно-белый рисунок из 8 строк по 8 клеток, который надо зашифровать");
    row("sound", "window", Form6, A::Dialog, exerciseCaption, "Кодирование звука");
    row("sound", "Image1", Form6, A::Graphic, Wave);
    row("sound", "Button3", Form6, A::PushButton, "Дискретизировать", {}, focusable, button);
    row("sound", "Button1", Form6, A::PushButton, "Проверить", {}, {"focusable", "disabled"});
}

// Before any window is opened, as the program makes them.
void AccessibilityTest::treeAsAScreenReaderSeesIt()
{
    QFETCH(QWidget *, window);
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QStringList, states);
    QFETCH(QStringList, actions);

    QAccessibleInterface *accessible =
        accessibleOf(window, control == u"window" ? QString() : control);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), role);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(accessible->text(QAccessible::Description), description);
    QCOMPARE(stateNames(accessible->state()), states);
    QCOMPARE(actionNames(accessible), actions);
    if (role == QAccessible::Graphic) {
        QAccessibleImageInterface *image = accessible->imageInterface();
        QVERIFY(image);
        QCOMPARE(image->imageDescription(), name);
    }
}

// A screen reader shows an unnamed "filler" for a control of no known kind.
void AccessibilityTest::noControlIsAFiller()
{
    for (QWidget *window : windows()) {
        QVERIFY(accessibleOf(window, {})->role() != QAccessible::Client);
        for (QWidget *control : controlsOf(window)) {
            const QString where = window->windowTitle() + u' ' + control->objectName();
            QVERIFY2(accessibleOf(control, {})->role() != QAccessible::Client, qPrintable(where));
        }
    }
}

void AccessibilityTest::checkControlsNextAndTheAnswerFromTheStart_data()
{
    QTest::addColumn<QWidget *>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("controller");
    QTest::newRow("text answer") << static_cast<QWidget *>(Form3) << "Edit1" << "Button1";
    QTest::newRow("text Next") << static_cast<QWidget *>(Form3) << "Button2" << "Button1";
    QTest::newRow("text task") << static_cast<QWidget *>(Form3) << "Label4" << "Button2";
    QTest::newRow("numbers answer") << static_cast<QWidget *>(Form4) << "Edit1" << "Button1";
    QTest::newRow("graphics Next") << static_cast<QWidget *>(Form5) << "Button2" << "Button1";
    QTest::newRow("sound answer") << static_cast<QWidget *>(Form6) << "Edit1" << "Button1";
}

// Before any window is opened: Orca reads the controls of windows not shown yet and keeps
// their relations for a while, and the focus handed on after a verdict cuts the verdict off
// unless Check controls the control that takes it.
void AccessibilityTest::checkControlsNextAndTheAnswerFromTheStart()
{
    QFETCH(QWidget *, window);
    QFETCH(QString, control);
    QFETCH(QString, controller);

    const auto relations = accessibleOf(window, control)->relations(QAccessible::Controller);
    QCOMPARE(relations.size(), 1);
    QCOMPARE(relations.first().first->object(), window->findChild<QWidget *>(controller));
}

void AccessibilityTest::cellPressedThroughItsAction_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("press") << QAccessibleActionInterface::pressAction();
    QTest::newRow("toggle") << QAccessibleActionInterface::toggleAction();
}

// As a mouse press on it: the cell of row 2, column 4 and its element of b, and nothing else.
void AccessibilityTest::cellPressedThroughItsAction()
{
    QFETCH(QString, action);
    QVERIFY(Form5->open());
    TShape *cell = Form5->shape(12);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(cell);
    accessible->actionInterface()->doAction(action);
    QCOMPARE(cell->brushColor(), QColor(Qt::black));
    QCOMPARE(unit5::b[1][3], 1);
    QVERIFY(accessible->state().checked);
    int painted = 0;
    for (int number = 1; number <= unit5::CellCount; ++number)
        painted += Form5->shape(number)->brushColor() == QColor(Qt::black);
    QCOMPARE(painted, 1);

    accessible->actionInterface()->doAction(action);
    QCOMPARE(cell->brushColor(), QColor(Qt::white));
    QCOMPARE(unit5::b[1][3], 0);
    QVERIFY(!accessible->state().checked);
}

void AccessibilityTest::buttonPressedThroughItsAction()
{
    QVERIFY(Form3->open());
    typeText(control(Form3, "Edit1"), TextTasks.at(0).answer);
    QAccessible::queryAccessibleInterface(control(Form3, "Button1"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    // Qt presses a button through its action as a short animated click.
    QTRY_COMPARE(control<TLabel>(Form3, "Label5")->caption(), Right);
    QAccessible::queryAccessibleInterface(control(Form3, "Button2"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(unit3::z, 2);
}

void AccessibilityTest::binaryCodesSpokenDigitByDigit_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("a code") << "11110001"
                            << "1 1 1 1 0 0 0 1";
    QTest::newRow("codes after a colon, between commas")
        << "слово:11110001,11101101."
        << "слово: 1 1 1 1 0 0 0 1, 1 1 1 0 1 1 0 1.";
    QTest::newRow("sound codes") << "011,010"
                                 << "0 1 1, 0 1 0";
    QTest::newRow("code with a note") << "00011000 снеговик"
                                      << "0 0 0 1 1 0 0 0 снеговик";
    QTest::newRow("number with other digits") << "число 1023 и 231"
                                              << "число 1023 и 231";
    QTest::newRow("single digits") << "0 и 1 записывайте"
                                   << "0 и 1 записывайте";
    QTest::newRow("task number") << "Задание 1"
                                 << "Задание 1";
    QTest::newRow("counts marked as numbers")
        << QStringLiteral("Выделенных точек: %1, точка %2 на уровне 011")
               .arg(markedNumber(10), markedNumber(11))
        << "Выделенных точек: 10, точка 11 на уровне 0 1 1";
    QTest::newRow("empty") << ""
                           << "";
}

// What a label, a memo row or a description says reaches a speech synthesiser digit by digit.
void AccessibilityTest::binaryCodesSpokenDigitByDigit()
{
    QFETCH(QString, shown);
    QFETCH(QString, spoken);
    auto *label = new TLabel(Form3, "probe", QPoint(0, 0), shown);
    const auto remove = qScopeGuard([label] { delete label; });
    QCOMPARE(accessibleName(label), spoken);
}

// A screen reader's caret and selection land on the character the pupil's are on.
void AccessibilityTest::spokenPositionsMapToShownOnes()
{
    const QString shown = QStringLiteral("слово:1101,231\n011");
    const SpokenText spoken(shown);
    for (int position = 0; position < shown.size(); ++position) {
        const int there = spoken.spokenPosition(position);
        QCOMPARE(spoken.text().at(there), shown.at(position));
        QCOMPARE(spoken.shownPosition(there), position);
    }
    QCOMPARE(spoken.spokenPosition(int(shown.size())), int(spoken.text().size()));
    QCOMPARE(spoken.shownPosition(int(spoken.text().size())), int(shown.size()));
}

void AccessibilityTest::taskTextReadDigitByDigit()
{
    QVERIFY(Form3->open());
    // Read with its heading, which screen readers would otherwise leave out of the window.
    QCOMPARE(
        accessibleName(control(Form3, "Label4")),
        QStringLiteral("Задание 1. С помощью кодовой таблицы расшифруйте слово: 1 1 1 1 0 0 0 1, "
                       "1 1 1 0 1 1 0 1, 1 1 1 0 0 1 0 1, 1 1 1 0 0 0 1 1. Запишите ответ "
                       "без запятых."));
}

// The code table is a stop of the keyboard read as lines: how to read it, then a letter a
// line; a typed letter goes to its line.
void AccessibilityTest::codeTableReadLineByLine()
{
    QVERIFY(Form3->open());
    QWidget *table = control(Form3, "Image1");
    QVERIFY(tabOrder(Form3).contains(QStringLiteral("Image1")));
    table->setFocus();
    QVERIFY(lineAtCaret(table).startsWith(QStringLiteral("Буквы и их коды")));
    QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(lineAtCaret(table), QStringLiteral("А, заглавная: 1 1 0 0 0 0 0 0"));
    QTest::keyClick(table, Qt::Key_End);
    QCOMPARE(lineAtCaret(table), QStringLiteral("я, строчная: 1 1 1 1 1 1 1 1"));
    typeText(table, QStringLiteral("К"));
    QCOMPARE(lineAtCaret(table), QStringLiteral("К, заглавная: 1 1 0 0 1 0 1 0"));
    typeText(table, QStringLiteral("н"));
    QCOMPARE(lineAtCaret(table), QStringLiteral("н, строчная: 1 1 1 0 1 1 0 1"));
    QTest::keyClick(table, Qt::Key_Up);
    QCOMPARE(lineAtCaret(table), QStringLiteral("м, строчная: 1 1 1 0 1 1 0 0"));
    QTest::keyClick(table, Qt::Key_Home);
    QVERIFY(lineAtCaret(table).startsWith(QStringLiteral("Буквы и их коды")));
}

// A screen reader reads the caret's new line only after an arrow key: the line that a typed
// letter finds is announced, in its spoken form, the same line found again too.
void AccessibilityTest::codeTableSpeaksTheLineALetterFinds()
{
    QVERIFY(Form3->open());
    QWidget *table = control(Form3, "Image1");
    table->setFocus();
    typeText(table, QStringLiteral("К"));
    auto *announcer = table->findChild<TAnnouncer *>();
    QVERIFY(announcer);
    QCOMPARE(accessibleName(announcer), QStringLiteral("К, заглавная: 1 1 0 0 1 0 1 0"));
    QTest::keyClick(table, Qt::Key_Down);
    typeText(table, QStringLiteral("л"));
    QCOMPARE(lineAtCaret(table), QStringLiteral("л, строчная: 1 1 1 0 1 0 1 1"));
    QCOMPARE(accessibleName(announcer), QStringLiteral("л, строчная: 1 1 1 0 1 0 1 1"));
}

// A code typed digit by digit goes to the line of its letter, which is announced once the
// code is whole; a code no line holds is said to be missing, and typing starts over. Another
// key between the digits starts the code over. Each row starts on the last line, found by its
// letter.
void AccessibilityTest::codeTableFindsTheLineOfATypedCode_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("announced");

    const QString snowS = QStringLiteral("с, строчная: 1 1 1 1 0 0 0 1");
    QTest::newRow("a whole code") << "11110001" << snowS << snowS;
    QTest::newRow("a capital's code") << "11001010"
                                      << "К, заглавная: 1 1 0 0 1 0 1 0"
                                      << "К, заглавная: 1 1 0 0 1 0 1 0";
    const QString lastLine = QStringLiteral("я, строчная: 1 1 1 1 1 1 1 1");
    QTest::newRow("part of a code") << "1111" << lastLine << lastLine;
    QTest::newRow("no such code") << "10" << lastLine << "Кода 1 0 нет на рисунке";
    QTest::newRow("a code again after a missing one") << "1011110001" << snowS << snowS;
    QTest::newRow("a letter between the digits") << "1111К11110001" << snowS << snowS;
}

void AccessibilityTest::codeTableFindsTheLineOfATypedCode()
{
    QFETCH(QString, typed);
    QFETCH(QString, line);
    QFETCH(QString, announced);

    QVERIFY(Form3->open());
    QWidget *table = control(Form3, "Image1");
    table->setFocus();
    typeText(table, QStringLiteral("я") + typed);
    QCOMPARE(lineAtCaret(table), line);
    auto *announcer = table->findChild<TAnnouncer *>();
    QVERIFY(announcer);
    QCOMPARE(accessibleName(announcer), announced);
}

// Arriving at the table, a screen reader reads its description, the first line, once an
// opening: a later arrival says the table's name alone. Down then reads the line after the
// first, wherever the pupil left the table before, in this task or the last.
void AccessibilityTest::codeTableArrivalReadsTheFirstLine()
{
    QVERIFY(Form3->open());
    QVERIFY(QTest::qWaitForWindowActive(Form3));
    QWidget *table = control(Form3, "Image1");
    table->setFocus(Qt::TabFocusReason);
    QCOMPARE(accessibleText(table, QAccessible::Description), CodeTableTold);
    typeText(table, QStringLiteral("т"));
    control(Form3, "Edit1")->setFocus(Qt::TabFocusReason);
    table->setFocus(Qt::BacktabFocusReason);
    QCOMPARE(accessibleText(table, QAccessible::Description), QString());
    QVERIFY(lineAtCaret(table).startsWith(QStringLiteral("Буквы и их коды")));
    QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(lineAtCaret(table), QStringLiteral("А, заглавная: 1 1 0 0 0 0 0 0"));
    Form3->close();
    QVERIFY(Form3->open());
    QCOMPARE(accessibleText(table, QAccessible::Description), CodeTableTold);
}

// The rows of tasks 1 and 2, from the first, one at a time.
void AccessibilityTest::readOnlyMemoReadRowByRow()
{
    trainer.freshWorkingFolder(RowsInFiles::OfTheTests);
    const auto spoken = [](const QString &row) {
        return row.split(QString()).join(u' ').trimmed();
    };
    QVERIFY(Form5->open());
    auto *memo = control<TMemo>(Form5, "Memo1");
    memo->setFocus();
    QCOMPARE(lineAtCaret(memo), spoken(FirstRows.at(0)));
    QTest::keyClick(memo, Qt::Key_Down);
    QCOMPARE(lineAtCaret(memo), spoken(FirstRows.at(1)));
    QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(lineAtCaret(memo), spoken(FirstRows.at(7)));
    QTest::keyClick(memo, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(lineAtCaret(memo), spoken(FirstRows.at(0)));
    QVERIFY(memo->isReadOnly());
    trainer.freshWorkingFolder(RowsInFiles::Committed);
}

void AccessibilityTest::completionMarkSaysTheTopicIsSolved()
{
    QVERIFY(Form6->open());
    click(Form6, "Button3");
    answer(Form6, SoundAnswers.at(0));
    next(Form6);
    click(Form6, "Button3");
    answer(Form6, SoundAnswers.at(1));
    const QString solved = QStringLiteral("все задания решены");
    QCOMPARE(accessibleName(Form1->Label7), solved);
    QCOMPARE(accessibleText(Form1->Button4, QAccessible::Description), solved);
    QCOMPARE(accessibleText(Form1->Button4, QAccessible::Name),
             QStringLiteral("Кодирование звука"));
}

// Under the picture of tasks 3 and 4 the cells are out of sight, and screen readers are told
// so; a new opening shows them again.
void AccessibilityTest::coveredCellsAreNotShowing()
{
    const auto showing = [](int cell) {
        return !QAccessible::queryAccessibleInterface(Form5->shape(cell))->state().invisible;
    };
    QVERIFY(Form5->open());
    QVERIFY(showing(1) && showing(64));
    unit5::z = 2;
    Form5->Button2Click();
    QCOMPARE(unit5::z, 3);
    QVERIFY(!showing(1) && !showing(64));
    Form5->close();
    QVERIFY(Form5->open());
    QVERIFY(showing(1) && showing(64));
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
