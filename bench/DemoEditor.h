#pragma once

#include "mainwindow/TfmMain.h"
#include "platform/ModalScript.h"

#include "support/EditorStart.h"
#include "support/FakeHid.h"

// The main window as the tests bring it up with no processor to find: shown, its start-up scan
// answered with Demo, so it is offline and idle.
struct DemoEditor {
    DemoEditor()
    {
        main.CreateDialogs();
        main.show();
        started = AnswerStartUpScanWithDemo(modals);
    }

    ModalScript modals;
    FakeHidBackend hidBus;
    TfmMain main{NoDevices(), &hidBus};
    bool started = false;
};
