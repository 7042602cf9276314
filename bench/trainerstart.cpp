// The trainer's start-up exactly as the program does it, reporting its first frame.

#include "application.h"
#include "firstframe.h"
#include "forms.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication qtApplication(argc, argv);
    TApplication application;
    CreateForms(application);
    reportFirstFrame(application.MainForm());
    return application.Run();
}
