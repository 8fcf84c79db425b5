#include "app/EditorApplication.h"
#include "mainwindow/TfmMain.h"
#include "platform/ModalSeam.h"
#include "protocol/EditorConstants.h"

#include <clocale>
#include <exception>

namespace {

QString FromView(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

int main(int argc, char** argv)
{
    EditorApplication application(argc, argv);
    // The application takes the locale from the environment; numbers are always C-formatted.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(FromView(EditorConstants::ProgramTitle) + QLatin1Char(' ') +
                                     FromView(EditorConstants::EditorVersion));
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
