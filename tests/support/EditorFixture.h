#pragma once

#include "dialogs/FNetWorkScan.h"
#include "mainwindow/TfmMain.h"
#include "platform/LBitmapButton.h"
#include "platform/ModalScript.h"

#include "support/EventLoop.h"
#include "support/FakeHid.h"

#include <gtest/gtest.h>

#include <memory>

// The editor as the program starts it, with no processor to find: no serial port, no address
// and no HID device, and every modal window answered by the script instead of waiting.
class EditorFixture : public ::testing::Test {
protected:
    static LinkEnvironment NoDevices()
    {
        LinkEnvironment environment;
        environment.serialPorts = QStringList{};
        return environment;
    }

    void SetUp() override
    {
        main = std::make_unique<TfmMain>(NoDevices(), &hidBus);
        main->CreateDialogs();
        main->show();
    }

    // Lets the scan that start-up begins find nothing, and answers it with Demo: the editor is
    // then offline and idle, as a person would leave it.
    void StartInDemoMode()
    {
        modals.Answer([](const ModalRequest& request) {
            EXPECT_EQ(request.formName, "fmNetwork");
            EXPECT_EQ(request.form->FindComponentAs<LBitmapButton>("btnExit")->GetCaption(), "Demo");
            request.form->FindComponentAs<LBitmapButton>("btnExit")->Click();
            return int(mrNone);
        });
        ASSERT_TRUE(WaitFor([&] { return modals.Pending() == 0; }));
    }

    // The progress window of a read-out closes by itself; the next modal window is answered
    // once it has. Any other window that comes first is cancelled.
    void AnswerTheProgressWindow()
    {
        modals.Answer([](const ModalRequest& request) {
            if (request.formName != "fmProcess")
                return int(mrCancel);
            WaitFor([&] { return !request.form || !request.form->isVisible(); });
            return int(mrNone);
        });
    }

    ModalScript modals;
    // Empty unless a test plugs a device in: no test reaches the machine's own HID devices.
    FakeHidBackend hidBus;
    std::unique_ptr<TfmMain> main;
};
