#pragma once

#include "dialogs/EditorForm.h"

class LEdit;

// The device ID and address dialog; for now it shows the device ID the editor uses.
class TfmNetworkSetup : public TitledDialog {
    Q_OBJECT
public:
    explicit TfmNetworkSetup(EditorHost& host);

    // The main window's device ID, in decimal, into edId.
    void ShowDeviceId();

private:
    LEdit* edId;
};
