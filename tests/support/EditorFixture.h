#pragma once

#include "dialogs/FNetWorkScan.h"
#include "mainwindow/TfmMain.h"
#include "platform/ModalScript.h"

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
        const std::optional<const char*> failed = ::StartInDemoMode(*main, modals);
        ASSERT_FALSE(failed) << *failed;
    }

    void AnswerTheProgressWindow() { ::AnswerTheProgressWindow(modals); }
    // The window sized by its outer frame, as the resize rules measure it.
    void ResizeOuter(QSize outer) const { main->resize(outer - (main->frameGeometry().size() - main->size())); }

    ModalScript modals;
    // Empty unless a test plugs a device in: no test reaches the machine's own HID devices.
    FakeHidBackend hidBus;
    std::unique_ptr<TfmMain> main;
};
