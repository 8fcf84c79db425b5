#pragma once

#include "mainwindow/TfmMain.h"
#include "platform/ModalScript.h"

#include "simulator/RealisticUnit.h"
#include "support/EditorStart.h"
#include "support/FakeHid.h"
#include "support/SimulatedUnit.h"

// The main window as the tests bring it up with no processor to find: shown, its start-up scan
// answered with Demo, so it is offline and idle; then holding the realistic unit, as after a
// room's preset file was opened.
struct DemoEditor {
    DemoEditor()
    {
        main.CreateDialogs();
        main.show();
        started = !StartInDemoMode(main, modals);
        LoadUnitImage(main.UnitControl(), zpt550sim::RealisticUnitImage());
        main.RefreshFromUnit();
    }

    ModalScript modals;
    FakeHidBackend hidBus;
    TfmMain main{NoDevices(), &hidBus};
    bool started = false;
};
