#include "application.h"
#include "button.h"
#include "forms.h"
#include "graphicsgrid.h"
#include "shape.h"
#include "testsupport.h"
#include "unit3.h"
#include "unit4.h"
#include "unit5.h"
#include "unit6.h"

#include <QAccessible>
#include <QAccessibleBridgePlugin>
#include <QtPlugin>
#include <QtTest>

namespace
{

// An event as a screen reader's bridge receives it, with what the control said then.
struct HeardEvent {
    QAccessible::Event type;
    QObject *object;
    QAccessible::Role role;
    QString name;
    QVariant value;
    bool checkedChanged;
};

QList<HeardEvent> heard;

// Stands where Qt's AT-SPI or UI Automation bridge stands: Qt passes it every accessibility
// event of the program, whether or not a screen reader is running.
class EventRecorder : public QAccessibleBridge
{
public:
    void setRootObject(QAccessibleInterface *) override {}

    void notifyAccessibilityUpdate(QAccessibleEvent *event) override
    {
        QAccessibleInterface *accessible = event->accessibleInterface();
        if (!accessible)
            return;
        QVariant value;
        if (event->type() == QAccessible::ValueChanged)
            value = static_cast<QAccessibleValueChangeEvent *>(event)->value();
        const bool checkedChanged =
            event->type() == QAccessible::StateChanged &&
            static_cast<QAccessibleStateChangeEvent *>(event)->changedStates().checked;
        heard.append({event->type(), event->object(), accessible->role(),
                      accessible->text(QAccessible::Name), value, checkedChanged});
    }
};

// What screen readers speak whatever has the focus. Orca speaks a notification whose
// "showing" state turns on (Qt's AT-SPI bridge sends that for ObjectShow), by its name; NVDA
// speaks a UI Automation notification, which Qt's bridge on Windows raises for a value change
// that carries a text.
QStringList announcements()
{
    QStringList spoken;
    for (const HeardEvent &event : std::as_const(heard)) {
        if (event.role != QAccessible::Notification)
            continue;
        if (event.type == QAccessible::ObjectShow)
            spoken << event.name;
#ifdef Q_OS_WIN
        if (event.type == QAccessible::ValueChanged)
            spoken << QStringLiteral("UIA: ") + event.value.toString();
#endif
    }
    return spoken;
}

QStringList spokenEverywhere(const QStringList &messages)
{
    QStringList spoken;
    for (const QString &message : messages) {
        spoken << message;
#ifdef Q_OS_WIN
        spoken << QStringLiteral("UIA: ") + message;
#endif
    }
    return spoken;
}

void press(QWidget *window, const char *button)
{
    QTest::mouseClick(control<TButton>(window, QString::fromLatin1(button)), Qt::LeftButton);
}

const QString AllSolved =
    QStringLiteral("Правильно! Ты выполнил все задания. Выбери другой тип кодирования");
const QString AllSoundSolved = QStringLiteral("Правильно! Ты выполнил все задания!");

} // namespace

class EventRecorderPlugin : public QAccessibleBridgePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QAccessibleBridgeFactoryInterface_iid FILE "eventrecorder.json")

public:
    // Qt keeps the bridge to the end and never deletes it.
    QAccessibleBridge *create(const QString &) override { return &recorder; }

private:
    EventRecorder recorder;
};

Q_IMPORT_PLUGIN(EventRecorderPlugin)

using PupilSteps = std::function<void()>;
Q_DECLARE_METATYPE(PupilSteps)

class AnnouncementsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void verdictSpoken_data();
    void verdictSpoken();
    void cellTellsItsFocusAndItsState();

private:
    std::unique_ptr<TApplication> application;
    std::unique_ptr<TemporaryWorkingDirectory> workingDirectory;
};

void AnnouncementsTest::initTestCase()
{
    application = std::make_unique<TApplication>();
    CreateForms(*application);
    application->makeControlsOfEveryWindow();
    workingDirectory = std::make_unique<TemporaryWorkingDirectory>();
    for (const char *file :
         {"1.txt", "2.txt", "13.png", "14.png", "15.png", "16.png", "17.png", "18.png", "22.png"})
        workingDirectory->copyDataFile(QString::fromLatin1(file));
}

void AnnouncementsTest::cleanupTestCase()
{
    workingDirectory.reset();
    application.reset();
}

void AnnouncementsTest::verdictSpoken_data()
{
    QTest::addColumn<TForm *>("exercise");
    QTest::addColumn<PupilSteps>("steps");
    QTest::addColumn<QStringList>("spoken");

    const auto text = static_cast<TForm *>(Form3);
    const auto graphics = static_cast<TForm *>(Form5);
    const auto sound = static_cast<TForm *>(Form6);
    QTest::newRow("wrong") << text << PupilSteps([] { answer(Form3, QStringLiteral("снег ")); })
                           << QStringList{Wrong};
    QTest::newRow("wrong twice") << text << PupilSteps([] {
        answer(Form3, QStringLiteral("Снег"));
        answer(Form3, QStringLiteral("снег "));
    }) << QStringList{Wrong, Wrong};
    // Next empties the feedback line, which says nothing.
    QTest::newRow("right, then Next") << text << PupilSteps([] {
        answer(Form3, QStringLiteral("снег"));
        press(Form3, "Button2");
    }) << QStringList{Right};
    // The line still shows the last verdict while the window opens, and is emptied at once.
    QTest::newRow("opening again") << text << PupilSteps([] {}) << QStringList{};
    QTest::newRow("numbers, right")
        << static_cast<TForm *>(Form4)
        << PupilSteps([] { answer(Form4, QStringLiteral("11100111")); }) << QStringList{Right};
    QTest::newRow("graphics, wrong")
        << graphics << PupilSteps([] { press(Form5, "Button1"); }) << QStringList{Wrong};
    QTest::newRow("graphics, right") << graphics << PupilSteps([] {
        paint(rowsOfA());
        press(Form5, "Button1");
    }) << QStringList{Right};
    QTest::newRow("sound, to the end") << sound << PupilSteps([] {
        press(Form6, "Button3");
        answer(Form6, QStringLiteral("011,010,101,101,001,010,100,010"));
        press(Form6, "Button2");
        press(Form6, "Button3");
        answer(Form6, QStringLiteral("111,001,000,100,110,100,001"));
    }) << QStringList{Right, AllSoundSolved};
}

// Every verdict is spoken once, as it appears, the same one again too; nothing else is.
void AnnouncementsTest::verdictSpoken()
{
    QFETCH(TForm *, exercise);
    QFETCH(PupilSteps, steps);
    QFETCH(QStringList, spoken);

    heard.clear();
    QVERIFY(exercise->open());
    steps();
    exercise->close();
    QCOMPARE(announcements(), spokenEverywhere(spoken));
}

// Moving the focus frame and painting a cell reach screen readers as the focus event and the
// checked state's change, which they speak for the focused control.
void AnnouncementsTest::cellTellsItsFocusAndItsState()
{
    QVERIFY(Form5->open());
    const auto close = qScopeGuard([] { Form5->close(); });
    QVERIFY(QTest::qWaitForWindowActive(Form5));
    TShape *first = cell(1, 1);
    first->setFocus();
    heard.clear();
    QTest::keyClick(first, Qt::Key_Right);
    TShape *second = cell(1, 2);
    QVERIFY(second->hasFocus());
    QTest::keyClick(second, Qt::Key_Space);

    const auto firstIndex = [second](const std::function<bool(const HeardEvent &)> &is) {
        for (int index = 0; index < heard.size(); ++index) {
            if (heard.at(index).object == second && is(heard.at(index)))
                return index;
        }
        return -1;
    };
    const int focused = firstIndex([](const HeardEvent &event) {
        return event.type == QAccessible::Focus &&
               event.name == QStringLiteral("Строка 1, клетка 2");
    });
    const int checked = firstIndex([](const HeardEvent &event) { return event.checkedChanged; });
    QVERIFY(focused >= 0);
    QVERIFY(checked > focused);
    QVERIFY(QAccessible::queryAccessibleInterface(second)->state().checked);
}

QTEST_MAIN(AnnouncementsTest)
#include "tst_announcements.moc"
