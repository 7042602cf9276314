// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "graphicsgrid.h"
#include "shape.h"
#include "trainerfixture.h"
#include "unit3.h"
#include "unit4.h"
#include "unit5.h"
#include "unit6.h"

#include <QAccessible>
#include <QAccessibleBridgePlugin>
#include <QtPlugin>
#include <QtTest>

using namespace expected;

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

    void verdictSpoken_data();
    void verdictSpoken();
    void cellTellsItsFocusAndItsState();

private:
    TrainerFixture trainer{TrainerFixture::Controls::AllMade};
};

void AnnouncementsTest::initTestCase()
{
    trainer.freshWorkingFolder(RowsInFiles::Committed);
}

void AnnouncementsTest::verdictSpoken_data()
{
    QTest::addColumn<TForm *>("exercise");
    QTest::addColumn<PupilSteps>("steps");
    QTest::addColumn<QStringList>("spoken");

    TForm *const text = exerciseWindow(Topic::Text).form;
    TForm *const graphics = exerciseWindow(Topic::Graphics).form;
    TForm *const sound = exerciseWindow(Topic::Sound).form;
    const QString snow = TextTasks.at(0).answer;
    QTest::newRow("wrong") << text << PupilSteps([snow] { answer(Form3, snow + u' '); })
                           << QStringList{Wrong};
    QTest::newRow("wrong twice") << text << PupilSteps([snow] {
        answer(Form3, QStringLiteral("Снег"));
        answer(Form3, snow + u' ');
    }) << QStringList{Wrong, Wrong};
    // Next empties the feedback line, which says nothing.
    QTest::newRow("right, then Next") << text << PupilSteps([snow] {
        answer(Form3, snow);
        click(Form3, "Button2");
    }) << QStringList{Right};
    // The line still shows the last verdict while the window opens, and is emptied at once.
    QTest::newRow("opening again") << text << PupilSteps([] {}) << QStringList{};
    QTest::newRow("numbers, right")
        << exerciseWindow(Topic::Numbers).form
        << PupilSteps([] { answer(Form4, NumberTasks.at(0).answer); }) << QStringList{Right};
    QTest::newRow("graphics, wrong")
        << graphics << PupilSteps([] { click(Form5, "Button1"); }) << QStringList{Wrong};
    QTest::newRow("graphics, right") << graphics << PupilSteps([] {
        paint(rowsOfA());
        click(Form5, "Button1");
    }) << QStringList{Right};
    QTest::newRow("sound, to the end") << sound << PupilSteps([] {
        click(Form6, "Button3");
        answer(Form6, SoundAnswers.at(0));
        click(Form6, "Button2");
        click(Form6, "Button3");
        answer(Form6, SoundAnswers.at(1));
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
