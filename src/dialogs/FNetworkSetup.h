#pragma once

#include "dialogs/EditorForm.h"

#include <array>

class LEdit;
class LGroupBox;
class LRadioButton;

// The device ID and address dialog: changes the ID and the network address, in the editor
// and on the processor. An empty box applies nothing and keeps the dialog open; an ID out of
// 1 to 250 is reported and put back, and the address is still set.
class TfmNetworkSetup : public EditorForm {
    Q_OBJECT
public:
    explicit TfmNetworkSetup(EditorHost& host);

    // The main window's device ID, in decimal, into edId.
    void ShowDeviceId();
    // The main window's address into the address boxes, and the TCP client pointed at it.
    void ShowDeviceIp();
    QString GetDeviceIpText() const;
    // idEditable: false while the editor is online over a serial or network link, when the
    // ID and address belong to the processor being talked to. usbLink: a USB link is open.
    void SetAccess(bool idEditable, bool usbLink);

    void bnSetClick();
    void bnExitClick();
    void rbManualSettingClick();
    void rbAutoSettingClick();

protected:
    void FormShow() override;

private:
    void ShowOctets(std::uint32_t ip);
    void SetAddressBoxesUsable(bool usable);

    LGroupBox* gbIdSetting;
    LGroupBox* gbIpSetting;
    LLabel* lbMessage;
    LEdit* edId;
    std::array<LEdit*, 4> edIp{};
    LRadioButton* rbManualSetting;
    LRadioButton* rbAutoSetting;
    LBitmapButton* bnSet;
    LBitmapButton* bnExit;
};
