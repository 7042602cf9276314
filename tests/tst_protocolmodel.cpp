// A model of the four exercise windows, written from the rules of the exercise protocol and of
// each exercise, and random runs of a pupil through the windows: openings and closings, right
// and wrong answers typed, Check, Next, Discretize, cell presses and typed code rows, buttons
// pressed also while disabled. After every step each window that has been opened, and the
// completion marks of the main window, must show what the model says.
//
// The run is the same for the same seed: BITOVICHOK_MODEL_SEED and BITOVICHOK_MODEL_STEPS
// change the seed and the number of steps; a failure names the seed, the step and the last
// actions.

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
#include "unit3.h"
#include "unit4.h"
#include "unit5.h"
#include "unit6.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QtTest>

#include <array>

namespace
{

constexpr quint32 DefaultSeed = 20261217;
constexpr int DefaultSteps = 5000;

const QString FinalText =
    QStringLiteral("Правильно! Ты выполнил все задания. Выбери другой тип кодирования");
const QString SoundFinalText = QStringLiteral("Правильно! Ты выполнил все задания!");

enum class Kind { Text, Numbers, Graphics, Sound };

struct Task {
    QString text;
    QString answer;
};

const QList<Task> TextTasks = {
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

const QList<Task> NumberTasks = {
    {QStringLiteral("С помощью программы Калькулятор закодируйте число 231 в двоичном виде. "
                    "Запишите ответ"),
     QStringLiteral("11100111")},
    {QStringLiteral("С помощью программы Калькулятор закодируйте число 1023 в двоичном виде. "
                    "Запишите ответ"),
     QStringLiteral("1111111111")},
    {QStringLiteral("С помощью программы Калькулятор расшифруйте число по его двочному коду "
                    "10101010. Запишите ответ"),
     QStringLiteral("170")},
    {QStringLiteral("С помощью программы Калькулятор расшифруйте число по его двочному коду "
                    "1000001. Запишите ответ"),
     QStringLiteral("65")},
};
const QString NumberInstruction =
    QStringLiteral("Откройте программу Калькулятор. Выберите ВИД- ПРОГРАММИСТ. Рассмотрите "
                   "алгоритм перевода обычного числа в двоичный вид с помощью Калькулятора.");
const QString ReverseInstruction = QStringLiteral(
    "Рассмотрите алгоритм перевода числа из двоичного кода в обычный вид с помощью Калькулятора.");

const QString DecodingText = QStringLiteral(
    "Расшифруйте изображение по его коду. Щелкните на клетку, чтобы установить черный цвет");
const QString EncodingText =
    QStringLiteral("Зашифруйте изображение двоичным кодом. 0 и 1 записывайте без пробелов. "
                   "После каждой строки нажимайте Enter.");
// The rows of "1.txt" and "2.txt" written by the test, and the rows of the pictures of tasks
// 3 and 4.
const QList<QStringList> GraphicsRows = {
    {"10000001", "01000010", "00100100", "00011000", "00011000", "00100100", "01000010",
     "10000001"},
    {"11110000", "11110000", "11110000", "11110000", "00001111", "00001111", "00001111",
     "00001111"},
    {"00011000", "00100100", "01000010", "10100101", "10000001", "01011010", "00100100",
     "00011000"},
    {"00000000", "00000000", "00100100", "01100110", "11111111", "01100110", "00100100",
     "00000000"},
};

const QString WaveLine =
    QStringLiteral("Звук представляет собой звуковую волну с разной амплитудой.");
const QString WaveText =
    QStringLiteral("Чтобы закодировать его в двоичном коде, надо разбить волну на маленькие "
                   "временные участки, то есть дискретизировать. Нажмите кнопку "
                   "дискретизировать, чтобы увидеть разбиение.");
const QString DiscretizedLine = QStringLiteral("Закодируй звук двоичным кодом");
const QString DiscretizedText =
    QStringLiteral("Запишите коды выделенных точек звуковой волны по порядку слева направо."
                   "Группу кодов из трех цифр разделяйте запятой. Так вы получите двоичное "
                   "кодирование звука.");
const QStringList SoundAnswers = {QStringLiteral("011,010,101,101,001,010,100,010"),
                                  QStringLiteral("111,001,000,100,110,100,001")};

// The pictures the windows load, by task: the sound exercise's wave and discretized wave.
const QStringList SoundWaves = {"15.png", "17.png"};
const QStringList SoundDiscretized = {"16.png", "18.png"};

// What one exercise window shows, as the rules say it must.
struct Exercise {
    Exercise(Kind kind, int taskCount) : kind(kind), taskCount(taskCount) {}

    Kind kind;
    int taskCount;
    bool everOpened = false;
    bool open = false;
    int z = 0;
    QString feedback;
    QColor feedbackColour;
    bool check = true;
    bool next = true;
    bool discretize = true;
    bool mark = false;
    QString answer;
    // The number exercise's instruction line; the picture on screen, by its file name.
    QString instruction;
    QString picture;
    // The sound exercise: whether the wave of the task has been discretized.
    bool discretized = false;
    // The graphics exercise: b of each cell, and whether the cell is painted black. Painting
    // all cells white leaves b as it is.
    std::array<int, 64> b{};
    std::array<bool, 64> black{};
    QString memo;
    bool memoReadOnly = true;
    bool pictureOverGrid = false;

    QString taskText() const
    {
        switch (kind) {
        case Kind::Text:
            return TextTasks.at(z - 1).text;
        case Kind::Numbers:
            return NumberTasks.at(z - 1).text;
        case Kind::Graphics:
            return z <= 2 ? DecodingText : EncodingText;
        case Kind::Sound:
            return discretized ? DiscretizedText : WaveText;
        }
        return {};
    }

    QString expectedAnswer() const
    {
        if (kind == Kind::Text)
            return TextTasks.at(z - 1).answer;
        if (kind == Kind::Numbers)
            return NumberTasks.at(z - 1).answer;
        return SoundAnswers.at(z - 1);
    }

    bool answerIsRight() const
    {
        if (kind != Kind::Graphics)
            return answer == expectedAnswer();
        const QStringList &rows = GraphicsRows.at(z - 1);
        if (z <= 2) {
            for (int cell = 0; cell < 64; ++cell) {
                if (rows.at(cell / 8).at(cell % 8) != QString::number(b[cell]).at(0))
                    return false;
            }
            return true;
        }
        const QStringList lines = memo.split(u'\n');
        for (int row = 0; row < 8; ++row) {
            if (row >= lines.size() || lines.at(row) != rows.at(row))
                return false;
        }
        return true;
    }

    void showTask(int task)
    {
        z = task;
        feedback.clear();
        answer.clear();
        check = kind != Kind::Sound;
        next = false;
        discretize = true;
        discretized = false;
        if (kind == Kind::Sound)
            picture = SoundWaves.at(task - 1);
        if (kind == Kind::Numbers && task == 3) {
            instruction = ReverseInstruction;
            picture = QStringLiteral("22.png");
        }
        if (kind == Kind::Graphics) {
            if (task <= 2) {
                black.fill(false);
                b.fill(0);
                memo = GraphicsRows.at(task - 1).join(u'\n');
            } else {
                if (task == 3)
                    black.fill(false);
                memo.clear();
                memoReadOnly = false;
                pictureOverGrid = true;
                picture = task == 3 ? QStringLiteral("13.png") : QStringLiteral("14.png");
            }
        }
    }

    void restart()
    {
        everOpened = true;
        open = true;
        // The number exercise's designed instruction and picture come back; the other
        // exercises set their pictures with the task.
        instruction = NumberInstruction;
        picture = QStringLiteral(":/pictures/calculator.png");
        memoReadOnly = true;
        pictureOverGrid = false;
        showTask(1);
    }

    void pressCheck()
    {
        if (!check)
            return;
        if (!answerIsRight()) {
            feedback = Wrong;
            feedbackColour = Red;
            return;
        }
        feedbackColour = Green;
        check = false;
        if (z < taskCount) {
            feedback = Right;
            next = true;
            return;
        }
        feedback = kind == Kind::Sound ? SoundFinalText : FinalText;
        mark = true;
        next = kind == Kind::Graphics;
    }

    void pressNext()
    {
        if (next && z < taskCount)
            showTask(z + 1);
    }

    void pressDiscretize()
    {
        if (!discretize)
            return;
        discretized = true;
        discretize = false;
        check = true;
        picture = SoundDiscretized.at(z - 1);
    }

    void pressCell(int cell)
    {
        if (pictureOverGrid)
            return;
        black[cell] = b[cell] == 0;
        b[cell] = black[cell] ? 1 : 0;
    }

    void type(const QString &text)
    {
        if (kind == Kind::Graphics) {
            if (!memoReadOnly)
                memo = text;
        } else {
            answer = text;
        }
    }
};

// Every difference between a window and its model, one per line.
class Comparison
{
public:
    template <class T> void same(const QString &what, const T &shown, const T &expected)
    {
        if (shown != expected)
            differences << QStringLiteral("%1: shown %2, expected %3")
                               .arg(what, text(shown), text(expected));
    }
    QStringList differences;

private:
    static QString text(const QString &value) { return QLatin1Char('"') + value + u'"'; }
    static QString text(bool value) { return value ? QStringLiteral("yes") : QStringLiteral("no"); }
    static QString text(int value) { return QString::number(value); }
    static QString text(const QColor &value) { return value.name(); }
};

void compareWindow(QWidget *form, int counter, const Exercise &model,
                   const QHash<QString, QImage> &pictures, Comparison &out)
{
    out.same("visible", form->isVisible(), model.open);
    out.same("z", counter, model.z);
    out.same("heading", control<TLabel>(form, "Label3")->caption(),
             QStringLiteral("Задание %1").arg(model.z));
    out.same("task text", control<TLabel>(form, "Label4")->caption(), model.taskText());
    auto *feedback = control<TLabel>(form, "Label5");
    out.same("feedback", feedback->caption(), model.feedback);
    if (!model.feedback.isEmpty())
        out.same("feedback colour", feedback->fontColor(), model.feedbackColour);
    out.same("Check enabled", control<TButton>(form, "Button1")->isEnabled(), model.check);
    out.same("Next enabled", control<TButton>(form, "Button2")->isEnabled(), model.next);
    if (model.kind != Kind::Graphics)
        out.same("answer", control<TEdit>(form, "Edit1")->text(), model.answer);
    if (model.kind == Kind::Numbers) {
        out.same("instruction", control<TLabel>(form, "Label2")->caption(), model.instruction);
        out.same("picture is " + model.picture,
                 control<TImage>(form, "Image1")->picture() == pictures.value(model.picture), true);
    }
    if (model.kind == Kind::Sound) {
        out.same("Discretize enabled", control<TButton>(form, "Button3")->isEnabled(),
                 model.discretize);
        out.same("instruction", control<TLabel>(form, "Label2")->caption(),
                 model.discretized ? DiscretizedLine : WaveLine);
        out.same("picture is " + model.picture,
                 control<TImage>(form, "Image1")->picture() == pictures.value(model.picture), true);
    }
    if (model.kind == Kind::Graphics) {
        auto *memo = control<TMemo>(form, "Memo1");
        out.same("memo", memo->toPlainText(), model.memo);
        out.same("memo read-only", memo->isReadOnly(), model.memoReadOnly);
        auto *image = control<TImage>(form, "Image1");
        out.same("picture over the grid", !image->isHidden(), model.pictureOverGrid);
        if (model.pictureOverGrid)
            out.same("picture is " + model.picture,
                     image->picture() == pictures.value(model.picture), true);
        QString cells;
        QString expectedCells;
        for (int cell = 0; cell < 64; ++cell) {
            const auto *shape = control<TShape>(form, QStringLiteral("Shape%1").arg(cell + 1));
            cells += shape->brushColor() == QColor(Qt::black) ? u'1' : u'0';
            expectedCells += model.black[cell] ? u'1' : u'0';
            if (unit5::b[cell / 8][cell % 8] != model.b[cell])
                out.differences << QStringLiteral("b of cell %1 differs").arg(cell + 1);
        }
        out.same("cells", cells, expectedCells);
    }
}

// An answer near the right one, as pupils type them; mostly wrong, and the model judges it.
QString nearAnswer(const QString &right, QRandomGenerator &random)
{
    switch (random.bounded(6)) {
    case 0:
        return QString();
    case 1:
        return right + u' ';
    case 2:
        return u' ' + right;
    case 3:
        return right.toUpper() == right ? right.toLower() : right.toUpper();
    case 4:
        return right.chopped(1);
    default:
        return right + right.right(1);
    }
}

} // namespace

class TestProtocolModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void windowsFollowTheModel();

private:
    struct Window {
        QString name;
        TForm *form;
        int *counter;
        TLabel *markLabel;
        Exercise model;
    };

    void compareAll(Comparison &out);
    QString act(QRandomGenerator &random);
    void typeAnswer(Window &window, const QString &text);
    void typeRows(Window &window, const QString &text);

    std::unique_ptr<TApplication> application;
    std::unique_ptr<TemporaryWorkingDirectory> directory;
    QList<Window> windows;
    QHash<QString, QImage> pictures;
    // How often each window's last task was solved.
    QMap<QString, int> completions;
};

void TestProtocolModel::initTestCase()
{
    application = std::make_unique<TApplication>();
    CreateForms(*application);
    directory = std::make_unique<TemporaryWorkingDirectory>();
    for (const char *name :
         {"13.png", "14.png", "15.png", "16.png", "17.png", "18.png", "22.png"}) {
        directory->copyDataFile(QString::fromLatin1(name));
        pictures.insert(QString::fromLatin1(name), QImage(QString::fromLatin1(name), "png"));
    }
    pictures.insert(QStringLiteral(":/pictures/calculator.png"),
                    QImage(QStringLiteral(":/pictures/calculator.png")));
    directory->writeFile(QStringLiteral("1.txt"), GraphicsRows.at(0).join(u'\n').toLatin1());
    directory->writeFile(QStringLiteral("2.txt"), GraphicsRows.at(1).join(u'\n').toLatin1());

    windows = {
        {QStringLiteral("Form3"), Form3, &unit3::z, Form1->Label4, {Kind::Text, 4}},
        {QStringLiteral("Form4"), Form4, &unit4::z, Form1->Label5, {Kind::Numbers, 4}},
        {QStringLiteral("Form5"), Form5, &unit5::z, Form1->Label6, {Kind::Graphics, 4}},
        {QStringLiteral("Form6"), Form6, &unit6::z, Form1->Label7, {Kind::Sound, 2}},
    };
}

void TestProtocolModel::cleanup()
{
    for (const Window &window : windows)
        window.form->close();
}

void TestProtocolModel::cleanupTestCase()
{
    directory.reset();
    application.reset();
}

void TestProtocolModel::compareAll(Comparison &out)
{
    for (const Window &window : windows) {
        const qsizetype before = out.differences.size();
        out.same("completion mark", window.markLabel->caption(),
                 window.model.mark ? QStringLiteral("+") : QString());
        if (window.model.everOpened)
            compareWindow(window.form, *window.counter, window.model, pictures, out);
        for (qsizetype at = before; at < out.differences.size(); ++at)
            out.differences[at].prepend(window.name + u' ');
    }
}

void TestProtocolModel::typeAnswer(Window &window, const QString &text)
{
    auto *edit = control<TEdit>(window.form, "Edit1");
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    typeText(edit, text);
    window.model.type(text);
}

void TestProtocolModel::typeRows(Window &window, const QString &text)
{
    auto *memo = control<TMemo>(window.form, "Memo1");
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(memo, Qt::Key_Delete);
    for (const QChar character : text) {
        if (character == u'\n')
            QTest::keyClick(memo, Qt::Key_Return);
        else
            QTest::keyClick(memo, character.toLatin1());
    }
    window.model.type(text);
}

// One action of the pupil, done on the windows and on the model; returns what it was.
QString TestProtocolModel::act(QRandomGenerator &random)
{
    Window *openWindow = nullptr;
    for (Window &window : windows) {
        if (window.model.open)
            openWindow = &window;
    }
    if (!openWindow) {
        Window &window = windows[random.bounded(int(windows.size()))];
        window.form->open();
        window.model.restart();
        return QStringLiteral("open %1").arg(window.name);
    }

    Window &window = *openWindow;
    Exercise &model = window.model;
    const auto press = [&window](const char *button) {
        QTest::mouseClick(control<TButton>(window.form, button), Qt::LeftButton);
    };
    const int choice = random.bounded(100);
    if (choice < 2) {
        window.form->close();
        model.open = false;
        return QStringLiteral("close");
    }
    if (choice < 25) {
        press("Button1");
        const bool solvedBefore = !model.check;
        model.pressCheck();
        if (!solvedBefore && !model.check && model.z == model.taskCount)
            ++completions[window.name];
        return QStringLiteral("Check");
    }
    if (choice < 40) {
        press("Button2");
        model.pressNext();
        return QStringLiteral("Next");
    }
    if (model.kind == Kind::Sound && choice < 55) {
        press("Button3");
        model.pressDiscretize();
        return QStringLiteral("Discretize");
    }
    if (model.kind != Kind::Graphics) {
        const QString right = model.expectedAnswer();
        const QString typed = choice < 75 ? right : nearAnswer(right, random);
        typeAnswer(window, typed);
        return QStringLiteral("type \"%1\"").arg(typed);
    }
    if (choice < 65) {
        const int cell = random.bounded(64);
        const QPoint centre = Form5->shape(cell + 1)->geometry().center();
        QTest::mouseClick(Form5->windowHandle(), Qt::LeftButton, {}, centre);
        model.pressCell(cell);
        return QStringLiteral("press Shape%1").arg(cell + 1);
    }
    const QStringList &rows = GraphicsRows.at(model.z - 1);
    if (choice < 80) {
        // The pupil paints the cells that still differ from the picture of the task.
        for (int cell = 0; cell < 64; ++cell) {
            if ((rows.at(cell / 8).at(cell % 8) == u'1') != model.black[cell]) {
                const QPoint centre = Form5->shape(cell + 1)->geometry().center();
                QTest::mouseClick(Form5->windowHandle(), Qt::LeftButton, {}, centre);
                model.pressCell(cell);
            }
        }
        return QStringLiteral("paint the picture of task %1").arg(model.z);
    }
    // Mostly the rows of the picture on screen, sometimes those of the other picture.
    const bool ofThisTask = model.z >= 3 && random.bounded(3) > 0;
    QStringList typed = GraphicsRows.at(ofThisTask ? model.z - 1 : 2 + random.bounded(2));
    switch (random.bounded(6)) {
    case 0:
        typed[random.bounded(8)] += u' ';
        break;
    case 1:
        typed.removeLast();
        break;
    case 2:
        typed << QStringLiteral("11111111");
        break;
    default:
        break;
    }
    typeRows(window, typed.join(u'\n'));
    return QStringLiteral("type rows %1").arg(typed.join(u'/'));
}

void TestProtocolModel::windowsFollowTheModel()
{
    const quint32 seed = qEnvironmentVariableIsSet("BITOVICHOK_MODEL_SEED")
                             ? quint32(qEnvironmentVariableIntValue("BITOVICHOK_MODEL_SEED"))
                             : DefaultSeed;
    const int steps = qEnvironmentVariableIsSet("BITOVICHOK_MODEL_STEPS")
                          ? qEnvironmentVariableIntValue("BITOVICHOK_MODEL_STEPS")
                          : DefaultSteps;
    QRandomGenerator random(seed);
    ErrorBoxRecorder errors;
    QStringList recent;
    QElapsedTimer clock;
    clock.start();

    for (int step = 1; step <= steps; ++step) {
        recent << act(random);
        if (recent.size() > 12)
            recent.removeFirst();
        Comparison comparison;
        compareAll(comparison);
        if (!errors.messages.isEmpty())
            comparison.differences << QStringLiteral("error box: ") + errors.messages.join(u'|');
        if (!comparison.differences.isEmpty())
            QFAIL(qPrintable(
                QStringLiteral("seed %1, step %2\nlast actions: %3\n%4")
                    .arg(seed)
                    .arg(step)
                    .arg(recent.join(QStringLiteral(", ")), comparison.differences.join(u'\n'))));
    }
    QStringList solved;
    for (auto count = completions.cbegin(); count != completions.cend(); ++count)
        solved << QStringLiteral("%1 %2 times").arg(count.key()).arg(count.value());
    qInfo("seed %u: %d steps in %lld ms; last task solved in %s", seed, steps, clock.elapsed(),
          qPrintable(solved.join(QStringLiteral(", "))));
    // The run went through every exercise to its end: windows and model stuck together at an
    // early task would agree at every step and prove nothing.
    for (const Window &window : std::as_const(windows))
        QVERIFY2(completions.value(window.name) > 0,
                 qPrintable(QStringLiteral("seed %1, %2 steps: %3 never reached its end")
                                .arg(seed)
                                .arg(steps)
                                .arg(window.name)));
}

QTEST_MAIN(TestProtocolModel)
#include "tst_protocolmodel.moc"
