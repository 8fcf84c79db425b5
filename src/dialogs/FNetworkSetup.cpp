/*
 * Edits the device ID and the network address, in the editor and on the processor. Every box is a
 * number box with its own digit limit and correcting function. The octets show a fixed address
 * until FormShow loads the host's. bnSetClick checks before it applies anything: an empty ID box
 * or an address that AddressOf rejects stops with nothing changed. An ID that DeviceIdOf rejects
 * is reported and put back, and the address is still applied. SetAccess, called from the main
 * window, decides which boxes can be edited.
 */
#include "dialogs/FNetworkSetup.h"

#include "dialogs/DeviceAddressEntry.h"
#include "dialogs/NumberBox.h"
#include "platform/LBitmapButton.h"
#include "platform/LEdit.h"
#include "platform/LGroupBox.h"
#include "platform/LLabel.h"
#include "platform/LRadioButton.h"
#include "protocol/CommandCode.h"
#include "protocol/Commands.h"
#include "protocol/LinkEnvironment.h"

namespace {

using namespace DeviceAddressEntry;

// Three digits hold every ID up to 250 and every octet up to 255.
constexpr int IdDigits = 3;
constexpr int OctetDigits = 3;

void SetBoxUsable(LEdit& box, bool usable)
{
    box.setEnabled(usable);
    // A box that cannot be edited is also drawn silver.
    box.SetColor(usable ? clWindow : clSilver);
}

} // namespace

TfmNetworkSetup::TfmNetworkSetup(EditorHost& host)
    : EditorForm(host, "fmNetworkSetup", {300, 236}),
      gbIdSetting(new LGroupBox(this)),
      gbIpSetting(new LGroupBox(this)),
      lbMessage(new LLabel(gbIdSetting)),
      edId(MakeNumberBox(gbIdSetting, QStringLiteral("edId"), IdDigits, CorrectedDeviceIdText)),
      rbManualSetting(new LRadioButton(gbIpSetting)),
      rbAutoSetting(new LRadioButton(gbIpSetting)),
      bnSet(AddButton("bnSet", {40, 192, 96, 28})),
      bnExit(AddButton("bnExit", {164, 192, 96, 28}))
{
    gbIdSetting->setObjectName("gbIdSetting");
    gbIdSetting->setGeometry(16, 12, 268, 64);
    gbIpSetting->setObjectName("gbIpSetting");
    gbIpSetting->setGeometry(16, 88, 268, 88);
    lbMessage->setObjectName("lbMessage");
    lbMessage->setGeometry(16, 28, 96, 24);
    edId->setGeometry(120, 28, 88, 24);
    for (std::size_t i = 0; i < edIp.size(); ++i) {
        edIp[i] = MakeNumberBox(gbIpSetting, QStringLiteral("edIp%1").arg(i + 1), OctetDigits, CorrectedOctetText);
        edIp[i]->setGeometry(16 + static_cast<int>(i) * 62, 32, 50, 24);
    }
    edIp[0]->setText(QStringLiteral("192"));
    edIp[1]->setText(QStringLiteral("168"));
    edIp[2]->setText(QStringLiteral("1"));
    edIp[3]->setText(QStringLiteral("101"));
    // The address is always typed: the automatic choice is kept for the processor's
    // protocol but not offered.
    rbManualSetting->setObjectName("rbManualSetting");
    rbManualSetting->setGeometry(16, 60, 120, 20);
    rbManualSetting->SetChecked(true);
    rbManualSetting->hide();
    rbAutoSetting->setObjectName("rbAutoSetting");
    rbAutoSetting->setGeometry(140, 60, 120, 20);
    rbAutoSetting->hide();
    rbManualSetting->OnClick = [this](QObject*) { rbManualSettingClick(); };
    rbAutoSetting->OnClick = [this](QObject*) { rbAutoSettingClick(); };
    bnSet->OnClick = [this](QObject*) { bnSetClick(); };
    bnExit->OnClick = [this](QObject*) { bnExitClick(); };
    SetDialogButtons(bnSet, bnExit);
    ShowDeviceId();
}

void TfmNetworkSetup::FormShow()
{
    setWindowTitle(Sid("SID_SET_NETWORK"));
    rbManualSetting->SetCaption(Sid("SID_MANU_NETWORK"));
    rbAutoSetting->SetCaption(Sid("SID_AUTO_NETWORK"));
    gbIdSetting->SetCaption(Sid("SID_INPUT_ID"));
    gbIpSetting->SetCaption(Sid("SID_IP_ADDRESS"));
    lbMessage->SetCaption(Sid("SID_IP_NUMBER"));
    bnSet->SetCaption(Sid("SID_SET"));
    bnExit->SetCaption(Sid("SID_EXIT"));
    // The address is reloaded from the host each time the dialog is shown, dropping octets that
    // were typed but not set. The ID box is put back by bnExitClick and by failed Sets instead.
    ShowOctets(host.GetDeviceIp());
}

void TfmNetworkSetup::ShowDeviceId()
{
    edId->setText(QString::number(host.GetDeviceId()));
}

void TfmNetworkSetup::ShowDeviceIp()
{
    ShowOctets(host.GetDeviceIp());
    host.PointSocketAt(GetDeviceIpText());
}

QString TfmNetworkSetup::GetDeviceIpText() const
{
    return DottedIpText(host.GetDeviceIp());
}

void TfmNetworkSetup::ShowOctets(std::uint32_t ip)
{
    const std::array<int, 4> octets = OctetsOf(ip);
    for (std::size_t i = 0; i < edIp.size(); ++i)
        edIp[i]->setText(QString::number(octets[i]));
}

void TfmNetworkSetup::SetAccess(bool idEditable, bool usbLink)
{
    // edId itself stays enabled: only its color follows idEditable, while its group box is what
    // gets switched.
    gbIdSetting->setEnabled(idEditable);
    gbIpSetting->setEnabled(idEditable);
    rbManualSetting->setEnabled(idEditable);
    rbAutoSetting->setEnabled(idEditable);
    edId->SetColor(idEditable ? clWindow : clSilver);
    // Without a USB link, the address boxes are usable only when the ID is editable and the
    // automatic choice is not checked.
    SetAddressBoxesUsable(usbLink || (idEditable && !rbAutoSetting->isChecked()));
}

void TfmNetworkSetup::SetAddressBoxesUsable(bool usable)
{
    for (LEdit* box : edIp)
        SetBoxUsable(*box, usable);
}

void TfmNetworkSetup::bnSetClick()
{
    // While the ID is locked, Set applies nothing and simply closes.
    if (!gbIdSetting->isEnabled()) {
        CloseWith(mrOk);
        return;
    }
    // An empty box is no value at all: nothing is applied, so a Set that fails halfway never
    // leaves a new ID without its address.
    if (!NumberOf(edId->text())) {
        ShowDeviceId();
        host.ShowInformation(Sid("SID_ID_NUMBER_ERROR"));
        return;
    }
    const std::optional<std::uint32_t> ip =
        AddressOf({edIp[0]->text(), edIp[1]->text(), edIp[2]->text(), edIp[3]->text()});
    if (!ip) {
        host.ShowInformation(Sid("SID_IP_ADDRESS").trimmed());
        return;
    }
    const std::optional<int> id = DeviceIdOf(edId->text());
    if (!id) {
        host.ShowInformation(Sid("SID_ID_NUMBER_ERROR"));
        ShowDeviceId();
    } else if (*id != host.GetDeviceId()) {
        host.SetDeviceId(*id);
        host.SendCommand(CM_MCS_CMD(static_cast<std::uint8_t>(*id), CommandCode::CM_MCS_SET_ID,
                                    static_cast<std::uint32_t>(*id)),
                         true);
    }
    // Applying the address depends on the manual choice, which the constructor checks.
    if (rbManualSetting->isChecked()) {
        host.PointSocketAt(DottedIpText(*ip));
        host.SetDeviceAddress(*ip);
        host.SetAutoNetwork(rbAutoSetting->isChecked());
    }
    CloseWith(mrOk);
}

void TfmNetworkSetup::bnExitClick()
{
    // Exit puts the host's ID back, so an ID that was typed but not set is gone the next time the
    // dialog is shown.
    ShowDeviceId();
    CloseWith(mrCancel);
}

void TfmNetworkSetup::rbManualSettingClick()
{
    SetAddressBoxesUsable(true);
}

void TfmNetworkSetup::rbAutoSettingClick()
{
    SetAddressBoxesUsable(false);
}
