// Start-up to first paint: started by bench/run, which notes the time before it starts the
// process. The editor comes up as the program brings it up (application and its look, main
// window, its dialogs, shown), with no processor to find and the tests' fake HID bus; at the
// first paint of any part of the main window the probe prints the wall-clock time in
// nanoseconds and ends the process on the spot (the start-up scan may be running its own modal
// loop by then).

#include "mainwindow/ProgramCaption.h"
#include "mainwindow/TfmMain.h"
#include "platform/ApplicationLook.h"

#include "support/EditorStart.h"
#include "support/FakeHid.h"

#include <QApplication>
#include <QEvent>

#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>

namespace {

class FirstPaint : public QObject {
public:
    explicit FirstPaint(const QWidget& window) : window(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!seen && event->type() == QEvent::Paint && watched->isWidgetType() &&
            (watched == &window || window.isAncestorOf(static_cast<QWidget*>(watched)))) {
            seen = true;
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            std::printf("%lld\n", static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
            std::fflush(stdout);
            std::_Exit(0);
        }
        return false;
    }

private:
    const QWidget& window;
    bool seen = false;
};

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(ProgramCaption());
    ApplyApplicationLook(application);
    FakeHidBackend hidBus;
    TfmMain main(NoDevices(), &hidBus);
    FirstPaint probe(main);
    application.installEventFilter(&probe);
    main.CreateDialogs();
    main.show();
    return QApplication::exec();
}
