#include "application.h"
#include "button.h"
#include "edit.h"
#include "forms.h"
#include "graphicsgrid.h"
#include "memo.h"
#include "testsupport.h"
#include "unit2.h"
#include "unit3.h"
#include "unit4.h"
#include "unit5.h"
#include "unit6.h"

#include <QtTest>

// What every opening of a window does anew, whatever the last pupil left: its place, the
// keyboard focus, and fields with nothing to undo.
class TestOpenings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void movedWindowOpensAtItsPlace_data();
    void movedWindowOpensAtItsPlace();
    void focusStartsOnFirstControl_data();
    void focusStartsOnFirstControl();
    void restartLeavesNothingToUndo_data();
    void restartLeavesNothingToUndo();
    void nextLeavesNothingToUndo_data();
    void nextLeavesNothingToUndo();

private:
    std::unique_ptr<TApplication> application;
    std::unique_ptr<TemporaryWorkingDirectory> directory;
};

namespace
{

const QStringList FirstRows = {"10000001", "01000010", "00100100", "00011000",
                               "00011000", "00100100", "01000010", "10000001"};
const QStringList SecondRows = {"11110000", "11110000", "11110000", "11110000",
                                "00001111", "00001111", "00001111", "00001111"};

QByteArray fileOf(const QStringList &rows)
{
    return rows.join(u'\n').toLatin1() + '\n';
}

void addWindowRows()
{
    QTest::addColumn<TForm *>("form");
    QTest::newRow("About") << static_cast<TForm *>(Form2);
    QTest::newRow("text") << static_cast<TForm *>(Form3);
    QTest::newRow("numbers") << static_cast<TForm *>(Form4);
    QTest::newRow("graphics") << static_cast<TForm *>(Form5);
    QTest::newRow("sound") << static_cast<TForm *>(Form6);
}

void pressCtrlZ(QWidget *field)
{
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
}

QString textOf(QWidget *field)
{
    if (auto *edit = qobject_cast<TEdit *>(field))
        return edit->text();
    return static_cast<TMemo *>(field)->toPlainText();
}

void pressButton(TForm *form, const char *name)
{
    QTest::mouseClick(control<TButton>(form, name), Qt::LeftButton);
}

} // namespace

Q_DECLARE_METATYPE(TForm *)

void TestOpenings::initTestCase()
{
    application = std::make_unique<TApplication>();
    CreateForms(*application);
}

void TestOpenings::init()
{
    directory = std::make_unique<TemporaryWorkingDirectory>();
    for (const char *name : {"13.png", "14.png", "15.png", "16.png", "17.png", "18.png", "22.png"})
        directory->copyDataFile(QString::fromLatin1(name));
    directory->writeFile(QStringLiteral("1.txt"), fileOf(FirstRows));
    directory->writeFile(QStringLiteral("2.txt"), fileOf(SecondRows));
}

void TestOpenings::cleanup()
{
    directory.reset();
}

void TestOpenings::cleanupTestCase()
{
    application.reset();
}

void TestOpenings::movedWindowOpensAtItsPlace_data()
{
    addWindowRows();
}

void TestOpenings::movedWindowOpensAtItsPlace()
{
    QFETCH(TForm *, form);
    QRect designed;
    whileModal(form, [&] {
        designed = form->geometry();
        // The pupil drags the window away and makes it larger.
        form->setGeometry(designed.translated(120, 80).adjusted(0, 0, 40, 30));
    });
    QRect reopened;
    whileModal(form, [&] { reopened = form->geometry(); });
    QCOMPARE(reopened, designed);
}

void TestOpenings::focusStartsOnFirstControl_data()
{
    addWindowRows();
}

void TestOpenings::focusStartsOnFirstControl()
{
    QFETCH(TForm *, form);
    QString first;
    whileModal(form, [&] {
        QVERIFY(form->focusWidget());
        first = form->focusWidget()->objectName();
        // The window is closed while the last control of its tab order has the focus.
        const QStringList order = tabOrder(form);
        control(form, order.last())->setFocus();
    });
    // The sound exercise starts with Check disabled, until the wave is discretized.
    QStringList enabledOrder = tabOrder(form);
    enabledOrder.removeIf([form](const QString &name) { return !control(form, name)->isEnabled(); });
    QCOMPARE(first, enabledOrder.first());
    QString reopened;
    whileModal(form, [&] { reopened = form->focusWidget()->objectName(); });
    QCOMPARE(reopened, first);
}

void TestOpenings::restartLeavesNothingToUndo_data()
{
    QTest::addColumn<TForm *>("form");
    QTest::addColumn<QString>("field");
    QTest::newRow("text") << static_cast<TForm *>(Form3) << QStringLiteral("Edit1");
    QTest::newRow("numbers") << static_cast<TForm *>(Form4) << QStringLiteral("Edit1");
    QTest::newRow("sound") << static_cast<TForm *>(Form6) << QStringLiteral("Edit1");
}

void TestOpenings::restartLeavesNothingToUndo()
{
    QFETCH(TForm *, form);
    QFETCH(QString, field);
    whileModal(form, [&] { typeText(control(form, field), QStringLiteral("ЦИРК")); });
    whileModal(form, [&] {
        QCOMPARE(textOf(control(form, field)), QString());
        pressCtrlZ(control(form, field));
        QCOMPARE(textOf(control(form, field)), QString());
    });
}

void TestOpenings::nextLeavesNothingToUndo_data()
{
    QTest::addColumn<TForm *>("form");
    QTest::addColumn<QString>("field");
    // Solves the current task and leaves the answer in the field.
    QTest::addColumn<std::function<void()>>("solve");
    QTest::newRow("text, task 1") << static_cast<TForm *>(Form3) << QStringLiteral("Edit1")
                                  << std::function<void()>([] {
                                         typeText(control(Form3, "Edit1"), QStringLiteral("снег"));
                                     });
    QTest::newRow("graphics, task 3")
        << static_cast<TForm *>(Form5) << QStringLiteral("Memo1") << std::function<void()>([] {
               for (const QStringList &rows : {FirstRows, SecondRows}) {
                   paint(rows);
                   pressButton(Form5, "Button1");
                   pressButton(Form5, "Button2");
               }
               typeIntoMemo(QStringLiteral("00011000\n00100100\n01000010\n10100101\n"
                                           "10000001\n01011010\n00100100\n00011000"));
           });
}

void TestOpenings::nextLeavesNothingToUndo()
{
    QFETCH(TForm *, form);
    QFETCH(QString, field);
    QFETCH(std::function<void()>, solve);
    whileModal(form, [&] {
        solve();
        pressButton(form, "Button1");
        QVERIFY(control<TButton>(form, "Button2")->isEnabled());
        pressButton(form, "Button2");
        QCOMPARE(textOf(control(form, field)), QString());
        pressCtrlZ(control(form, field));
        QCOMPARE(textOf(control(form, field)), QString());
    });
}

QTEST_MAIN(TestOpenings)
#include "tst_openings.moc"
