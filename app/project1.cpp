#include "application.h"
#include "forms.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication qtApplication(argc, argv);
    TApplication application;
    CreateForms(application);
    return application.Run();
}
