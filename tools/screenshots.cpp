// Renders the trainer's windows offscreen into PNG files for the documentation.
// Run by hand after a window changes: QT_QPA_PLATFORM=offscreen screenshots <docs-folder>

#include "application.h"
#include "edit.h"
#include "forms.h"
#include "label.h"
#include "unit1.h"
#include "unit3.h"
#include "unit4.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

namespace
{

bool save(QWidget *window, const QDir &folder, const char *name)
{
    return window->grab().save(folder.filePath(QString::fromLatin1(name)));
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
    // The windows read their data files from the working directory, as the program does.
    QDir::setCurrent(QStringLiteral(PROJECT_DATA_DIR));
    TApplication application;
    CreateForms(application);
    Form1->Label4->setCaption(QStringLiteral("+"));
    Form1->show();
    bool saved = save(Form1, folder, "main-window.png");

    // The text exercise as a pupil sees it after the first right answer.
    Form3->Open();
    Form3->findChild<TEdit *>(QStringLiteral("Edit1"))->setText(QStringLiteral("снег"));
    Form3->Button1Click();
    saved = save(Form3, folder, "text-exercise.png") && saved;
    Form3->close();

    // The number exercise after the first right answer, and at task 3 with 22.png shown.
    Form4->Open();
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

    if (!saved)
        QTextStream(stderr) << "screenshots: cannot write into " << folder.path() << '\n';
    return saved ? 0 : 1;
}
