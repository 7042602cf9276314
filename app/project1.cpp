#include "application.h"
#include "forms.h"
#include "programicon.h"
#include "quietoutput.h"

#include <QApplication>

int main(int argc, char *argv[])
{
#ifdef NDEBUG
    silenceStandardError();
#endif
    QApplication qtApplication(argc, argv);
    QApplication::setWindowIcon(programIcon());
    TApplication application;
    CreateForms(application);
    return application.Run();
}
