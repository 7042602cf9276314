// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
// The teacher's guide held to the program: the answers in its tables are the exercises' own,
// every text it quotes as the program's is one of the program's texts, every failure a task
// file can raise is in its table of messages, the version and package names are this build's,
// and every picture it shows is there at the size the page gives it.

#include "coderows.h"
#include "exerciseform.h"
#include "trainerfixture.h"
#include "unit3.h"
#include "unit4.h"
#include "unit5.h"
#include "unit6.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <functional>

namespace
{

QString contentOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read %s", qPrintable(path));
    return QString::fromUtf8(file.readAll());
}

const QString Guide = contentOf(QStringLiteral(GUIDE_FILE));

// What a browser shows of a piece of the page, its lines run together: no tags, the entities
// decoded, every line break (<br> too) and run of white space one space.
QString shownText(QString html)
{
    html.replace(QRegularExpression(QStringLiteral("<br\\s*/?>")), QStringLiteral(" "));
    html.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    html.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    html.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    html.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    html.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return html.simplified();
}

// The contents of the elements whose class list holds the class, in the order of the page.
QStringList elementsOfClass(const QString &html, const QString &className)
{
    const QRegularExpression element(
        QStringLiteral("<(\\w+)[^>]*\\bclass=\"(?:[^\"]* )?%1(?: [^\"]*)?\"[^>]*>(.*?)</\\1>")
            .arg(className),
        QRegularExpression::DotMatchesEverythingOption);
    QStringList contents;
    for (const QRegularExpressionMatch &match : element.globalMatch(html))
        contents << match.captured(2);
    return contents;
}

QString elementWithId(const QString &id)
{
    const QRegularExpression element(
        QStringLiteral("<(\\w+)[^>]*\\bid=\"%1\"[^>]*>(.*?)</\\1>").arg(id),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = element.match(Guide);
    if (!match.hasMatch())
        qFatal("the guide has no element with the id %s", qPrintable(id));
    return match.captured(2);
}

// Where a text leaves something open: «…» in the guide, %1 to %9 in the program.
constexpr QChar Open = u'\x1f';

// Whether some one text is written by both: each open place stands for any text.
bool writeTheSame(const QString &a, const QString &b)
{
    QList<QList<char>> known(a.size() + 1, QList<char>(b.size() + 1, -1));
    const std::function<bool(qsizetype, qsizetype)> from = [&](qsizetype i, qsizetype j) {
        char &result = known[i][j];
        if (result < 0) {
            if (i < a.size() && a.at(i) == Open)
                result = from(i + 1, j) || (j < b.size() && from(i, j + 1));
            else if (j < b.size() && b.at(j) == Open)
                result = from(i, j + 1) || (i < a.size() && from(i + 1, j));
            else
                result = i == a.size() ? j == b.size()
                                       : j < b.size() && a.at(i) == b.at(j) && from(i + 1, j + 1);
        }
        return result == 1;
    };
    return from(0, 0);
}

QString guideQuote(const QString &html)
{
    return shownText(html).replace(u'…', Open);
}

// The program's texts: every string literal of its sources, adjacent literals joined, by the
// folder it is in.
struct ProgramText {
    QString folder;
    QString text;
};

QList<ProgramText> programTexts()
{
    static const QRegularExpression literals(
        QStringLiteral("QStringLiteral\\(((?:\\s*\"(?:[^\"\\\\]|\\\\.)*\")+)\\s*\\)"));
    static const QRegularExpression piece(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\""));
    static const QRegularExpression argument(QStringLiteral("%[1-9]"));
    QList<ProgramText> texts;
    for (const char *folder : {"app", "exercises", "toolkit", "datafiles", "taskcheck"}) {
        QDirIterator sources(QStringLiteral(PROJECT_ROOT_DIR "/") + QLatin1String(folder),
                             {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files);
        while (sources.hasNext()) {
            for (const QRegularExpressionMatch &literal :
                 literals.globalMatch(contentOf(sources.next()))) {
                QString text;
                for (const QRegularExpressionMatch &part : piece.globalMatch(literal.captured(1)))
                    text += part.captured(1);
                text.replace(QStringLiteral("\\\""), QStringLiteral("\""));
                texts.append({QLatin1String(folder), text.replace(argument, QString(Open))});
            }
        }
    }
    return texts;
}

const QList<ProgramText> ProgramTexts = programTexts();

// The right answer of the task as its words, the way the guide writes them: what the answer
// field must hold, the rows to write, or the rows of the file to paint.
QStringList programAnswer(const ExerciseTask &task)
{
    if (!task.answer.isEmpty())
        return {task.answer};
    if (!task.answerRows.isEmpty())
        return task.answerRows;
    QFile file(QStringLiteral(PROJECT_DATA_DIR "/") + task.file);
    QStringList rows;
    for (const CodeRowLine &line : readCodeRows(file))
        rows << line.row.left(CodeRowLength);
    return rows;
}

} // namespace

class TestTeacherGuide : public QObject
{
    Q_OBJECT

    TrainerFixture trainer{TrainerFixture::Controls::AllMade};

private slots:
    void answersAreTheExercisesOwn_data();
    void answersAreTheExercisesOwn();
    void quotesAreTheProgramsOwn();
    void everyFailureOfATaskFileIsInTheTable();
    void versionAndPackageNamesAreThisBuilds();
    void picturesAreThereAtTheirSize();
};

void TestTeacherGuide::answersAreTheExercisesOwn_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<ExerciseForm *>("exercise");
    QTest::newRow("text") << QStringLiteral("answers-text") << static_cast<ExerciseForm *>(Form3);
    QTest::newRow("numbers") << QStringLiteral("answers-numbers")
                             << static_cast<ExerciseForm *>(Form4);
    QTest::newRow("graphics") << QStringLiteral("answers-graphics")
                              << static_cast<ExerciseForm *>(Form5);
    QTest::newRow("sound") << QStringLiteral("answers-sound") << static_cast<ExerciseForm *>(Form6);
}

void TestTeacherGuide::answersAreTheExercisesOwn()
{
    QFETCH(QString, table);
    QFETCH(ExerciseForm *, exercise);
    const QStringList answers = elementsOfClass(elementWithId(table), QStringLiteral("answer"));
    QCOMPARE(answers.size(), exercise->taskCount());
    for (int number = 1; number <= exercise->taskCount(); ++number) {
        const QStringList words = shownText(answers.at(number - 1)).split(u' ');
        QVERIFY2(words == programAnswer(exercise->task(number)),
                 qPrintable(
                     QStringLiteral("the guide's answer of task %1 is «%2», the program's «%3»")
                         .arg(number)
                         .arg(words.join(u' '), programAnswer(exercise->task(number)).join(u' '))));
    }
}

void TestTeacherGuide::quotesAreTheProgramsOwn()
{
    const QStringList quotes = elementsOfClass(Guide, QStringLiteral("message"));
    QVERIFY(!quotes.isEmpty());
    for (const QString &quote : quotes) {
        const QString quoted = guideQuote(quote);
        const bool said =
            std::any_of(ProgramTexts.begin(), ProgramTexts.end(),
                        [&](const ProgramText &text) { return writeTheSame(quoted, text.text); });
        QVERIFY2(said,
                 qPrintable(QStringLiteral("the program never says «%1»").arg(shownText(quote))));
    }
}

// A failure of the readers of the task files ends as a sentence; the other texts of theirs
// are the beginning naming the file and the names of characters.
void TestTeacherGuide::everyFailureOfATaskFileIsInTheTable()
{
    QStringList rows;
    for (const QString &cell : elementsOfClass(elementWithId(QStringLiteral("error-messages")),
                                               QStringLiteral("message")))
        rows << guideQuote(cell);
    int failures = 0;
    for (const ProgramText &text : ProgramTexts) {
        if (text.folder != QLatin1String("datafiles") || !text.text.endsWith(u'.'))
            continue;
        ++failures;
        QVERIFY2(std::any_of(rows.begin(), rows.end(),
                             [&](const QString &row) { return writeTheSame(row, text.text); }),
                 qPrintable(QStringLiteral("the guide's table of messages lacks «%1»")
                                .arg(QString(text.text).replace(Open, u'…'))));
    }
    QVERIFY(failures > 0);
}

void TestTeacherGuide::versionAndPackageNamesAreThisBuilds()
{
    const QString version = QStringLiteral(PROJECT_VERSION_TEXT);
    QCOMPARE(shownText(elementWithId(QStringLiteral("version"))),
             QStringLiteral("версии %1").arg(version));
    static const QRegularExpression packageName(
        QStringLiteral("bitovichok[_-]([0-9][0-9.]*)[_-](?:amd64|windows)"));
    int names = 0;
    for (const QRegularExpressionMatch &name : packageName.globalMatch(Guide)) {
        ++names;
        QVERIFY2(name.captured(1) == version, qPrintable(name.captured(0)));
    }
    QVERIFY(names > 0);
}

void TestTeacherGuide::picturesAreThereAtTheirSize()
{
    static const QRegularExpression image(QStringLiteral("<img([^>]*)>"));
    static const QRegularExpression attribute(QStringLiteral("\\b(\\w+)=\"([^\"]*)\""));
    int pictures = 0;
    for (const QRegularExpressionMatch &match : image.globalMatch(Guide)) {
        ++pictures;
        QMap<QString, QString> attributes;
        for (const QRegularExpressionMatch &pair : attribute.globalMatch(match.captured(1)))
            attributes.insert(pair.captured(1), pair.captured(2));
        const QString source = attributes.value(QStringLiteral("src"));
        QImageReader reader(QFileInfo(QStringLiteral(GUIDE_FILE)).dir().filePath(source));
        QVERIFY2(reader.canRead(), qPrintable(source));
        QCOMPARE(QSize(attributes.value(QStringLiteral("width")).toInt(),
                       attributes.value(QStringLiteral("height")).toInt()),
                 reader.size());
        QVERIFY2(!attributes.value(QStringLiteral("alt")).isEmpty(), qPrintable(source));
    }
    QVERIFY(pictures > 0);
}

QTEST_MAIN(TestTeacherGuide)
#include "tst_teacherguide.moc"
