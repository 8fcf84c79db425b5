#pragma once

#include "mainwindow/TfmMain.h"
#include "platform/LBitmapButton.h"
#include "platform/ModalScript.h"

#include "support/EventLoop.h"

#include <QCoreApplication>

#include <memory>
#include <optional>

// Bringing up the editor as the program starts it, with no processor to find: shared by the
// tests' fixtures and the benchmarks that drive the whole window.

// No serial port and no address to try; the HID bus is the caller's.
inline LinkEnvironment NoDevices()
{
    LinkEnvironment environment;
    environment.serialPorts = QStringList{};
    return environment;
}

// Lets the scan that start-up begins find nothing, and answers it with Demo: the editor is
// then offline and idle, as a person would leave it. False when the scan window did not come
// or offered no Demo.
inline bool AnswerStartUpScanWithDemo(ModalScript& modals)
{
    const auto offeredDemo = std::make_shared<bool>(false);
    modals.Answer([offeredDemo](const ModalRequest& request) {
        auto* exit = request.form ? request.form->FindComponentAs<LBitmapButton>("btnExit") : nullptr;
        *offeredDemo = request.formName == "fmNetwork" && exit && exit->GetCaption() == "Demo";
        if (exit)
            exit->Click();
        return int(mrNone);
    });
    return WaitFor([&] { return modals.Pending() == 0; }) && *offeredDemo;
}

// Answers the start-up scan with Demo, then gives the main window the activation. The scripted
// scan window is shown and hidden at once. The offscreen platform queues an activation for every
// window shown; delivered later, in the middle of a test, it would take the activation from the
// main window and end a plot drag, so it is delivered here, before the main window asks for the
// activation. An X display may never activate the scan window, and without a window manager it
// activates no window until one asks. Nothing when the window is ready, else what did not come.
inline std::optional<const char*> StartInDemoMode(TfmMain& main, ModalScript& modals)
{
    if (!AnswerStartUpScanWithDemo(modals))
        return "the start-up scan offers Demo";
    QCoreApplication::processEvents();
    main.activateWindow();
    if (!WaitFor([&] { return main.isActiveWindow(); }))
        return "the main window is active";
    return std::nullopt;
}

// The progress window of a transfer closes by itself when the transfer ends: the answer
// returns once it has, as the modal loop would.
inline int LetTheProgressWindowClose(const ModalRequest& request)
{
    WaitFor([&] { return !request.form || !request.form->isVisible(); });
    return int(mrNone);
}

// While it lives, every progress window is answered once it has closed, whenever it comes; every
// other window goes to the test's script. A short operation can end before its progress window
// shows, and an answer queued for that window would go to the next window instead.
class ProgressWindowsAnswered {
public:
    ProgressWindowsAnswered()
        : script(SetModalAnswerer([this](const ModalRequest& request) {
              return request.formName == "fmProcess" ? LetTheProgressWindowClose(request) : script(request);
          }))
    {
    }
    ~ProgressWindowsAnswered() { SetModalAnswerer(std::move(script)); }
    ProgressWindowsAnswered(const ProgressWindowsAnswered&) = delete;
    ProgressWindowsAnswered& operator=(const ProgressWindowsAnswered&) = delete;

private:
    ModalAnswerer script;
};

// The next modal window is the progress window of a read-out, answered once it has closed.
// Any other window that comes first is cancelled.
inline void AnswerTheProgressWindow(ModalScript& modals)
{
    modals.Answer([](const ModalRequest& request) {
        return request.formName == "fmProcess" ? LetTheProgressWindowClose(request) : int(mrCancel);
    });
}
