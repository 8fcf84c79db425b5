/*
 * Scans for a processor as a chain of single-tick timers, one link attempt at a time. StartScan
 * loads the host's serial port names into the hidden combo and starts with the USB device, or else
 * the network address, or else the first port. A run timer asks the host to open the link, and a
 * watchdog bounds the attempt. ReportAttempt or the watchdog's expiry leads to tmConnectTimer,
 * which closes with mrOk on success and otherwise goes offline and tries the next port until none
 * is left. result, attempt and extraAttempts carry the scan's state between these ticks.
 */
#include "dialogs/FNetWorkScan.h"

#include "platform/LBitmapButton.h"
#include "platform/LComboBox.h"
#include "platform/LLabel.h"

#include <QProgressBar>

TfmNetwork::TfmNetwork(EditorHost& host)
    : EditorForm(host, "fmNetwork", {359, 150}),
      lblScan(AddLabel("lblScan", {16, 16, 327, 20})),
      lblDeviceID(AddLabel("lblDeviceID", {16, 44, 327, 20})),
      cbCOM(new LComboBox(this)),
      pbScan(new QProgressBar(this)),
      btnOK(AddButton("btnOK", {16, 108, 96, 28})),
      btnId(AddButton("btnId", {132, 108, 96, 28})),
      btnExit(AddButton("btnExit", {247, 108, 96, 28}))
{
    // The dialog ends by its buttons or by the scan, never by a close box.
    RemoveCloseBox();
    setWindowFlag(Qt::WindowStaysOnTopHint);
    cbCOM->setObjectName("cbCOM");
    // The combo is never shown: it only holds the scan's list of serial ports.
    cbCOM->hide();
    pbScan->setObjectName("pbScan");
    pbScan->setGeometry(16, 72, 327, 16);
    pbScan->setTextVisible(false);
    btnOK->OnClick = [this](QObject*) { btnOKClick(); };
    btnId->OnClick = [this](QObject*) { btnIdClick(); };
    btnExit->OnClick = [this](QObject*) { btnExitClick(); };
    // Closed any other way, the dialog leaves the editor in demo mode, as Demo does.
    SetDialogButtons(nullptr, btnExit);
    tmConnect.SetOnTimer([this] { tmConnectTimer(); });
    tmLinkBroken.SetOnTimer([this] { tmLinkBrokenTimer(); });
    tmWatchDog.SetOnTimer([this] { tmWatchDogTimer(); });
    tmRunComConnect.SetOnTimer([this] { tmRunComConnectTimer(); });
    tmRunUsbConnect.SetOnTimer([this] { tmRunUsbConnectTimer(); });
    tmRunNetConnect.SetOnTimer([this] { tmRunNetConnectTimer(); });
}

void TfmNetwork::FormShow()
{
    setWindowTitle(Sid("SID_CONNECT"));
    btnOK->SetCaption(Sid("SID_START_SCAN"));
    btnExit->SetCaption(Sid("SID_DEMO"));
    btnId->SetCaption(Sid("SID_SET"));
}

void TfmNetwork::RestartScan()
{
    // Cleared so that StartScan decides anew whether there is a USB or network attempt.
    extraAttempts = 0;
    // A success from an earlier scan must not end this one before it has tried anything.
    result = 0;
    EnableButtons(false);
    StartScan();
}

void TfmNetwork::StartScan()
{
    cbCOM->clear();
    cbCOM->addItems(host.SerialPortNames());
    if (cbCOM->count() > 0)
        cbCOM->SetItemIndex(0);
    const bool usb = host.HasUsbDevice();
    // USB comes first, and the network address is tried only when there is no USB device, so at
    // most one attempt comes before the ports.
    const bool network = !usb && host.HasDeviceIp();
    if (usb || network)
        extraAttempts = 1;
    attempt = 1;
    // With USB and two serial ports this is 3: attempt 1 is USB, and attempts 2 and 3 use the
    // ports at index 0 and 1.
    const int attempts = cbCOM->count() + extraAttempts;
    if (attempts == 0) {
        pbScan->setRange(0, 1);
        pbScan->setValue(1);
        lblScan->SetCaption(Sid("SID_NO_DEVICE"));
        lblDeviceID->clear();
        // With nothing to try, tmConnect still fires with result 0, and its tick finds attempt 1
        // not below 0 attempts, so it re-enables the buttons.
        tmConnect.SetEnabled(true);
        return;
    }
    lblDeviceID->SetCaption(QStringLiteral("1/%1").arg(attempts));
    pbScan->setRange(0, attempts);
    pbScan->setValue(1);
    if (usb) {
        lblScan->SetCaption(Sid("SID_SCAN_USB"));
        tmRunUsbConnect.SetEnabled(true);
        StartWatchDog(UsbOrNetworkAttemptMs);
    } else if (network) {
        lblScan->SetCaption(Sid("SID_SCAN_NET"));
        tmRunNetConnect.SetEnabled(true);
        StartWatchDog(UsbOrNetworkAttemptMs);
    } else {
        ShowSerialAttempt(cbCOM->itemText(0));
        StartWatchDog(SerialAttemptMs);
    }
}

void TfmNetwork::StartWatchDog(int ms)
{
    tmWatchDog.SetInterval(ms);
    tmWatchDog.SetEnabled(false);
    tmWatchDog.SetEnabled(true);
}

void TfmNetwork::ShowSerialAttempt(const QString& port)
{
    lblScan->SetCaption(Sid("SID_SCAN") + port + QStringLiteral(" ......"));
    // The port goes to the host before tmRunComConnect's tick asks it to open the serial link.
    host.SetComPortName(port);
    tmRunComConnect.SetEnabled(true);
}

void TfmNetwork::ReportAttempt(bool succeeded)
{
    result = succeeded ? 1 : 0;
    // The outcome is acted on at tmConnect's next tick, not inside the caller's report.
    tmConnect.SetEnabled(true);
}

void TfmNetwork::ReportLinkBroken()
{
    result = 0;
    tmLinkBroken.SetEnabled(true);
    host.FinishProgress();
}

void TfmNetwork::ResetScanProgress()
{
    pbScan->setValue(0);
}

void TfmNetwork::ShowStatus(const QString& text)
{
    lblScan->SetCaption(text);
}

void TfmNetwork::tmConnectTimer()
{
    tmConnect.SetEnabled(false);
    if (result == 1) {
        // A scan that found its processor must not go on in the background.
        tmWatchDog.SetEnabled(false);
        CloseWith(mrOk);
        return;
    }
    // A failed attempt's link is dropped before the next one starts.
    host.GoOffline();
    const int attempts = cbCOM->count() + extraAttempts;
    if (attempt >= attempts) {
        tmWatchDog.SetEnabled(false);
        EnableButtons(true);
        pbScan->setValue(pbScan->maximum());
        lblScan->SetCaption(Sid("SID_NO_DEVICE"));
        lblDeviceID->clear();
        return;
    }
    ++attempt;
    pbScan->setValue(attempt);
    lblDeviceID->SetCaption(QStringLiteral("%1/%2").arg(attempt).arg(attempts));
    // attempt counts from 1 and the extra attempt comes before the ports, so the port index is
    // attempt - 1 - extraAttempts. Without USB or network, attempt 2 uses index 1.
    ShowSerialAttempt(cbCOM->itemText(attempt - 1 - extraAttempts));
    StartWatchDog(SerialAttemptMs);
}

void TfmNetwork::tmLinkBrokenTimer()
{
    tmLinkBroken.SetEnabled(false);
    EnableButtons(true);
    lblScan->SetCaption(Sid("SID_LINK_BROKEN"));
    lblDeviceID->clear();
}

void TfmNetwork::tmWatchDogTimer()
{
    // Expiry goes down the same path as a report, using whatever result holds at that moment.
    tmWatchDog.SetEnabled(false);
    tmConnect.SetEnabled(true);
}

// Each open runs from its own timer tick rather than from inside the method that chose it.
void TfmNetwork::tmRunUsbConnectTimer()
{
    tmRunUsbConnect.SetEnabled(false);
    host.OpenUsbLink();
}

void TfmNetwork::tmRunNetConnectTimer()
{
    tmRunNetConnect.SetEnabled(false);
    host.OpenNetworkLink();
}

void TfmNetwork::tmRunComConnectTimer()
{
    tmRunComConnect.SetEnabled(false);
    host.OpenSerialLink();
}

void TfmNetwork::btnOKClick()
{
    host.ConnectByAddress();
    host.ReopenHidDevice();
    // The host connects by address and reopens its HID device before the scan begins again from
    // attempt 1.
    RestartScan();
}

void TfmNetwork::btnIdClick()
{
    host.NetworkSetupClick();
}

void TfmNetwork::btnExitClick()
{
    // Demo mode: a scan still running would later connect and overwrite what the user edits.
    tmWatchDog.SetEnabled(false);
    tmRunComConnect.SetEnabled(false);
    tmRunUsbConnect.SetEnabled(false);
    tmRunNetConnect.SetEnabled(false);
    tmConnect.SetEnabled(false);
    host.GoOffline();
    host.EnableLinkControls();
    CloseWith(mrCancel);
}

void TfmNetwork::EnableButtons(bool enabled)
{
    btnOK->setEnabled(enabled);
    btnId->setEnabled(enabled);
    btnExit->setEnabled(enabled);
}

QString TfmNetwork::StatusText() const
{
    return lblScan->GetCaption();
}

QString TfmNetwork::AttemptText() const
{
    return lblDeviceID->GetCaption();
}

bool TfmNetwork::ButtonsEnabled() const
{
    // True only when all three buttons are enabled.
    return btnOK->isEnabled() && btnId->isEnabled() && btnExit->isEnabled();
}
