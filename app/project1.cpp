#include "application.h"
#include "forms.h"
#include "programicon.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication qtApplication(argc, argv);
    QApplication::setWindowIcon(programIcon());
    TApplication application;
    CreateForms(application);
    return application.Run();
}
