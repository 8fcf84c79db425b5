#include "app/EditorApplication.h"
#include "mainwindow/ProgramCaption.h"
#include "mainwindow/TfmMain.h"
#include "platform/ApplicationLook.h"
#include "platform/ModalSeam.h"

#include <clocale>
#include <exception>

int main(int argc, char** argv)
{
    EditorApplication application(argc, argv);
    // The application takes the locale from the environment; numbers are always C-formatted.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(ProgramCaption());
    ApplyApplicationLook(application);
    // What escapes the windows' creation or the loop is shown before the program ends.
    try {
        TfmMain fmMain(LinkEnvironment::FromProcess());
        fmMain.CreateDialogs();
        fmMain.show();
        QApplication::exec();
    } catch (const std::exception& error) {
        ShowMessage(nullptr, QString::fromLocal8Bit(error.what()), QApplication::applicationName());
    } catch (...) {
        ShowMessage(nullptr, QString(), QApplication::applicationName());
    }
    return 0;
}
