// The main window's network side: the TCP client's address, the network attempt of the scan,
// and the device ID and address dialog.

#include "mainwindow/TfmMain.h"

#include "dialogs/FIdSelect.h"
#include "dialogs/FInformation.h"
#include "dialogs/FNetWorkScan.h"
#include "dialogs/FNetworkSetup.h"
#include "platform/LBitmapButton.h"
#include "platform/ModalSeam.h"
#include "protocol/CommandCode.h"
#include "protocol/Commands.h"
#include "protocol/LNetProc.h"

namespace {

// A connect over a routed network may take seconds before the probe can even leave.
constexpr int NetProbeTimeoutMs = 4000;

} // namespace

void TfmMain::OpenNetworkLink()
{
    connected = false;
    ResetTransferState();
    CloseLink(netLink);
    if (!netCarrier)
        return;
    netLink = std::make_unique<LNetProc>(*this, deviceId, *netCarrier);
    if (!netLink->Open()) {
        netLink.reset();
        if (dialogs.fmNetwork)
            dialogs.fmNetwork->ReportAttempt(false);
        return;
    }
    // The connection the scan's start began carries the probe: a second one would be refused by
    // a processor that serves one client at a time.
    ActivateSocket();
    StartProbe(NetProbeTimeoutMs);
}

void TfmMain::ActivateSocket()
{
    netCarrier->SetAddress(DottedIpText(deviceIp));
    netCarrier->SetActive(true);
}

void TfmMain::PointSocketAt(const QString& dottedAddress)
{
    if (!netCarrier)
        return;
    netCarrier->SetActive(false);
    netCarrier->SetAddress(dottedAddress);
    netCarrier->SetActive(true);
}

void TfmMain::ConnectByAddress()
{
    if (autoNetwork) {
        // The processor tells its address over USB; until then the scan leaves the network out.
        deviceIp = 0;
        return;
    }
    if (netCarrier && HasDeviceIp())
        ActivateSocket();
}

void TfmMain::SetDeviceAddress(std::uint32_t ip)
{
    if (ip == deviceIp)
        return;
    deviceIp = ip;
    SendCommand(CM_MCS_CMD(GetDeviceId(), CommandCode::CM_MCS_SET_IP, ip >> 24 & 0xFF, ip >> 16 & 0xFF, ip >> 8 & 0xFF,
                           ip & 0xFF),
                true);
}

void TfmMain::OnSocketStatus(const QString& text)
{
    if (dialogs.fmNetwork)
        dialogs.fmNetwork->ShowStatus(text);
}

bool TfmMain::IsOnlineOverSerialOrNetwork() const
{
    return !usbLink && online;
}

void TfmMain::NetworkSetupClick()
{
    if (!dialogs.fmNetworkSetup)
        return;
    dialogs.fmNetworkSetup->SetAccess(!IsOnlineOverSerialOrNetwork(), usbLink != nullptr);
    ShowDialogModal(dialogs.fmNetworkSetup.get());
}

void TfmMain::SettingIDClick()
{
    if (!dialogs.fmIdSelect)
        return;
    dialogs.fmIdSelect->SetAccess(!IsOnlineOverSerialOrNetwork());
    ShowDialogModal(dialogs.fmIdSelect.get());
}

void TfmMain::ShowInformation(const QString& text)
{
    if (!dialogs.fmInformation)
        return;
    dialogs.fmInformation->SetMessage(text);
    ShowModal(*dialogs.fmInformation);
}

QString TfmMain::ConnectedPortText() const
{
    if (netLink)
        return QStringLiteral("IP : ") + DottedIpText(deviceIp);
    if (usbLink)
        return QStringLiteral("USB");
    return comPortName;
}
