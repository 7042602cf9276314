// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
// The trainer started as the program starts it, with Qt's own command-line options after its
// name: none of them changes a window.
#include "qtapplicationwithoutoptions.h"
#include "trainerfixture.h"
#include "unit1.h"
#include "unit2.h"

#include <QMenuBar>
#include <QProxyStyle>
#include <QtTest>

#include <vector>

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void reverseMirrorsNoWindow();
    void styleAndPlatformStayTheirDefaults();

private:
    TrainerFixture trainer{TrainerFixture::Controls::AllMade};
};

void TestCommandLine::reverseMirrorsNoWindow()
{
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    QList<QWidget *> windows = {Form1, Form2};
    for (const ExerciseWindow &exercise : exerciseWindows())
        windows << exercise.form;
    for (QWidget *window : std::as_const(windows)) {
        QList<QWidget *> widgets = window->findChildren<QWidget *>();
        widgets.prepend(window);
        for (const QWidget *widget : std::as_const(widgets))
            QVERIFY2(!widget->isRightToLeft(),
                     qPrintable(QStringLiteral("%1 %2").arg(widget->metaObject()->className(),
                                                            widget->objectName())));
    }
    // The menu's one item stays at the left end of the shown menu bar.
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    const QRect item = Form1->MainMenu1->actionGeometry(Form1->MenuItem1);
    Form1->hide();
    QVERIFY2(item.left() < Form1->MainMenu1->width() / 2, qPrintable(QString::number(item.left())));
}

void TestCommandLine::styleAndPlatformStayTheirDefaults()
{
    QVERIFY2(QGuiApplication::platformName() != QStringLiteral("minimal"),
             qPrintable(QGuiApplication::platformName()));
    QCOMPARE(qApp->styleSheet(), QString());
    // Under the program's own style, the platform's. Windows, named on the command line, is the
    // default only of a platform that names no style of its own, such as the minimal one.
    const auto *style = qobject_cast<const QProxyStyle *>(QApplication::style());
    QVERIFY(style);
    QVERIFY2(style->baseStyle()->name().compare(QStringLiteral("windows"), Qt::CaseInsensitive),
             qPrintable(style->baseStyle()->name()));
}

int main(int argc, char *argv[])
{
    // Qt's options after the program's name, as someone might add them to the trainer's
    // command line. QtTest takes its own options from the test program's command line.
    QByteArrayList qtOptions = {"-reverse",    "-style",    "windows", "-stylesheet",
                                "missing.qss", "-platform", "minimal"};
    std::vector<char *> withQtOptions = {argv[0]};
    for (QByteArray &option : qtOptions)
        withQtOptions.push_back(option.data());
    QtApplicationWithoutOptions application(int(withQtOptions.size()), withQtOptions.data());
    TestCommandLine test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_commandline.moc"
