/*
 * Builds the window that the fuzz targets drive, around a simulated processor reached only through
 * a fake HID device, inside one offscreen application that is made on first use and kept for the
 * whole process. The constructor installs a modal answerer: while a start is waiting for the
 * processor, the scan and progress windows are left to close by themselves; otherwise the scan is
 * left through its btnExit button and every other modal window is cancelled. StartOnline serves
 * the processor on the link and plugs the link into the bus before Start builds the window, so the
 * window's search can find it. StartOffline only waits until the scan has been left.
 */
#include "FuzzEditor.h"

#include "dialogs/FNetWorkScan.h"
#include "dialogs/FProcess.h"
#include "platform/LBitmapButton.h"
#include "platform/ModalSeam.h"
#include "protocol/UsbCarrier.h"
#include "support/EditorStart.h"
#include "support/EventLoop.h"

#include <QApplication>

#include <clocale>

namespace {

constexpr int StartTimeoutMs = 60000;

// Made once and never torn down: libFuzzer ends the process with exit().
void MakeApplication()
{
    // These are static because QApplication keeps argc and argv for its whole lifetime.
    static int argc = 1;
    static char name[] = "zpt550-fuzz";
    static char* argv[] = {name, nullptr};
    // A target can construct several editors; only the first one makes the application.
    if (QCoreApplication::instance())
        return;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(argc, argv);
    // The application takes the locale from the environment; numbers are always C-formatted.
    std::setlocale(LC_NUMERIC, "C");
}

} // namespace

FuzzEditor::FuzzEditor() : link(QStringLiteral("/dev/fake-hidraw0"), UsbCarrier::VendorId, UsbCarrier::ProductId)
{
    MakeApplication();
    SetModalAnswerer([this](const ModalRequest& request) {
        if (!request.form)
            return int(mrCancel);
        if (awaitingProcessor && (request.formName == "fmNetwork" || request.formName == "fmProcess")) {
            // The scan and the read-out's progress close by themselves once the processor answered.
            WaitFor([&] { return !request.form || !request.form->isVisible() || request.form->GetModalResult() != mrNone; },
                    StartTimeoutMs);
            return int(mrNone);
        }
        if (request.formName == "fmNetwork") {
            scanEnded = true;
            if (auto* demo = request.form->FindComponentAs<LBitmapButton>("btnExit"))
                demo->Click();
            return int(mrNone);
        }
        return int(mrCancel);
    });
}

FuzzEditor::~FuzzEditor()
{
    // The window goes first, while the answerer is still set.
    main.reset();
    SetModalAnswerer({});
}

bool FuzzEditor::StartOnline()
{
    link.Serve(processor);
    bus.Plug(link);
    awaitingProcessor = true;
    const bool online = Start([this] { return main->IsOnline() && !main->Dialogs().fmProcess->IsRunning(); });
    // Cleared after the start, so later scan and progress windows are exited or cancelled instead
    // of waited on.
    awaitingProcessor = false;
    return online;
}

bool FuzzEditor::StartOffline()
{
    return Start([this] { return scanEnded; });
}

bool FuzzEditor::Start(const std::function<bool()>& started)
{
    main = std::make_unique<TfmMain>(NoDevices(), &bus);
    main->CreateDialogs();
    main->show();
    return WaitFor(started, StartTimeoutMs);
}

void FuzzEditor::Settle()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}
