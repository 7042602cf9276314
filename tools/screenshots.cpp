// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
// Renders the trainer's windows offscreen into PNG files for the documentation.
// Run by hand after a window changes: QT_QPA_PLATFORM=offscreen screenshots <docs-folder>
// With QT_SCALE_FACTOR=2 or 1.5 it shows the windows as a screen at 200 % or 150 % does.

#include "application.h"
#include "edit.h"
#include "forms.h"
#include "label.h"
#include "memo.h"
#include "shape.h"
#include "unit1.h"
#include "unit2.h"
#include "unit3.h"
#include "unit4.h"
#include "unit5.h"
#include "unit6.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

namespace
{

bool save(QWidget *window, const QDir &folder, const char *name)
{
    return window->grab().save(folder.filePath(QString::fromLatin1(name)));
}

// A left-button press on the control, as the pupil's mouse gives it.
void press(QWidget *control)
{
    const QPointF centre = QRectF(control->rect()).center();
    QMouseEvent event(QEvent::MouseButtonPress, centre, control->mapToGlobal(centre),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(control, &event);
}

// Paints the black cells of the code rows first to last (from 1) of the current task.
void paintRows(int first, int last)
{
    for (int row = first; row <= last; ++row) {
        for (int column = 1; column <= unit5::GridSize; ++column) {
            if (unit5::a.at(row - 1).at(column - 1) == u'1')
                press(Form5->shape((row - 1) * unit5::GridSize + column));
        }
    }
}

// The error box a teacher's faulty 1.txt brings up as the graphics exercise opens: a space in
// place of a digit, as the teacher's guide's example has it. The box is saved and answered OK.
bool saveErrorBox(const QDir &folder)
{
    QTemporaryDir faultyData;
    for (const QString &file : QDir().entryList(QDir::Files))
        QFile::copy(file, QDir(faultyData.path()).filePath(file));
    QFile codeRows(QDir(faultyData.path()).filePath(QStringLiteral("1.txt")));
    if (!codeRows.open(QIODevice::ReadWrite))
        return false;
    QByteArray rows = codeRows.readAll();
    rows[rows.indexOf('\n', rows.indexOf('\n') + 1) + 5] = ' ';
    codeRows.seek(0);
    codeRows.write(rows);
    codeRows.close();

    const QString dataFolder = QDir::currentPath();
    QDir::setCurrent(faultyData.path());
    bool saved = false;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        saved = save(box, folder, "error-box.png");
        box->button(QMessageBox::Ok)->click();
    });
    Form5->open();
    QDir::setCurrent(dataFolder);
    return saved;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication qtApplication(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: screenshots <docs-folder>\n";
        return 2;
    }
    const QDir folder(QDir(QString::fromLocal8Bit(argv[1])).absolutePath());
    QDir().mkpath(folder.path());
    // The exercises read their data files from the working directory, as the trainer does.
    QDir::setCurrent(QStringLiteral(PROJECT_DATA_DIR));
    TApplication application;
    CreateForms(application);
    Form1->Label4->setCaption(QStringLiteral("+"));
    Form1->show();
    bool saved = save(Form1, folder, "main-window.png");

    // The text exercise as a pupil sees it after the first right answer.
    Form3->open();
    Form3->findChild<TEdit *>(QStringLiteral("Edit1"))->setText(QStringLiteral("снег"));
    Form3->Button1Click();
    saved = save(Form3, folder, "text-exercise.png") && saved;
    Form3->close();

    // The number exercise after the first right answer, and at task 3 with 22.png shown.
    Form4->open();
    auto *answer = Form4->findChild<TEdit *>(QStringLiteral("Edit1"));
    answer->setText(QStringLiteral("11100111"));
    Form4->Button1Click();
    saved = save(Form4, folder, "number-exercise-task1.png") && saved;
    Form4->Button2Click();
    answer->setText(QStringLiteral("1111111111"));
    Form4->Button1Click();
    Form4->Button2Click();
    saved = save(Form4, folder, "number-exercise-task3.png") && saved;
    Form4->close();

    // The graphics exercise at task 1 half painted, then task 3 with the first rows typed.
    Form5->open();
    paintRows(1, 5);
    saved = save(Form5, folder, "graphics-exercise-task1.png") && saved;
    paintRows(6, unit5::GridSize);
    Form5->Button1Click();
    Form5->Button2Click();
    paintRows(1, unit5::GridSize);
    Form5->Button1Click();
    Form5->Button2Click();
    for (const char *row : {"00011000", "00100100", "01000010"})
        Form5->Memo1->appendLine(QString::fromLatin1(row));
    saved = save(Form5, folder, "graphics-exercise-task3.png") && saved;
    Form5->close();

    // The sound exercise: the wave of task 1, then its discretized form answered right.
    Form6->open();
    saved = save(Form6, folder, "sound-wave.png") && saved;
    Form6->Button3Click();
    Form6->findChild<TEdit *>(QStringLiteral("Edit1"))
        ->setText(QStringLiteral("011,010,101,101,001,010,100,010"));
    Form6->Button1Click();
    saved = save(Form6, folder, "sound-discretized.png") && saved;
    Form6->close();

    Form2->open();
    saved = save(Form2, folder, "about-window.png") && saved;
    Form2->close();

    saved = saveErrorBox(folder) && saved;

    if (!saved)
        QTextStream(stderr) << "screenshots: cannot write into " << folder.path() << '\n';
    return saved ? 0 : 1;
}
