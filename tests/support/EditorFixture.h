#pragma once

#include "dialogs/FNetWorkScan.h"
#include "mainwindow/TfmMain.h"
#include "platform/ModalScript.h"

#include "support/ActivationWatch.h"
#include "support/EditorStart.h"
#include "support/EventLoop.h"
#include "support/FakeHid.h"

#include <gtest/gtest.h>

#include <memory>

// The editor as the program starts it, with no processor to find: no serial port, no address
// and no HID device, and every modal window answered by the script instead of waiting.
class EditorFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        main = std::make_unique<TfmMain>(NoDevices(), &hidBus);
        main->CreateDialogs();
        main->show();
    }

    void StartInDemoMode()
    {
        const ActivationWatch scanWindow("fmNetwork");
        ASSERT_TRUE(AnswerStartUpScanWithDemo(modals)) << "the start-up scan offers Demo";
        // The offscreen platform queues the activation of a window shown. The scripted scan
        // window is answered and hidden before its activation comes, and under load that can
        // come in the middle of a test, taking the activation from the window and ending a
        // plot drag. The window's own request queues behind it. A hidden dialog gives its window
        // back, and an activation still queued for that window goes with it.
        const QWidget& scan = *main->Dialogs().fmNetwork;
        ASSERT_TRUE(WaitFor([&] { return scanWindow.Seen() || !scan.windowHandle(); }))
            << "the scan window's activation came or can no longer come";
        main->activateWindow();
        ASSERT_TRUE(WaitFor([&] { return main->isActiveWindow(); })) << "the window is active again";
    }

    void AnswerTheProgressWindow() { ::AnswerTheProgressWindow(modals); }
    // The window sized by its outer frame, as the resize rules measure it.
    void ResizeOuter(QSize outer) const { main->resize(outer - (main->frameGeometry().size() - main->size())); }

    ModalScript modals;
    // Empty unless a test plugs a device in: no test reaches the machine's own HID devices.
    FakeHidBackend hidBus;
    std::unique_ptr<TfmMain> main;
};
