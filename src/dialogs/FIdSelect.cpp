/*
 * The device-ID dialog. On show, the box is filled with the host's current ID. Set parses the text
 * with DeviceIdOf and then acts on the result. An ID equal to the current one does nothing, and
 * the dialog stays open. An unparsable ID shows an error. Otherwise the ID is stored in the host,
 * the dialog closes, and, only while the group is enabled, a set-ID command goes to the processor.
 * SetAccess enables or greys the group.
 */
#include "dialogs/FIdSelect.h"

#include "dialogs/DeviceAddressEntry.h"
#include "dialogs/NumberBox.h"
#include "platform/LBitmapButton.h"
#include "platform/LEdit.h"
#include "platform/LGroupBox.h"
#include "platform/LLabel.h"
#include "protocol/CommandCode.h"
#include "protocol/Commands.h"

namespace {

// The box accepts up to four characters.
constexpr int IdDigits = 4;

// The box keeps what was typed until Set, which reports a value out of range.
QString AsTyped(const QString& text)
{
    // No filtering is done; the text is passed through as typed.
    return text;
}

} // namespace

TfmIdSelect::TfmIdSelect(EditorHost& host)
    : EditorForm(host, "fmIdSelect", {300, 136}),
      gnIdNumer(new LGroupBox(this)),
      lbMessage(new LLabel(gnIdNumer)),
      edId(MakeNumberBox(gnIdNumer, QStringLiteral("edId"), IdDigits, AsTyped)),
      bnSet(AddButton("bnSet", {40, 92, 96, 28})),
      bnExit(AddButton("bnExit", {164, 92, 96, 28}))
{
    gnIdNumer->setObjectName("gnIdNumer");
    gnIdNumer->setGeometry(16, 12, 268, 64);
    lbMessage->setObjectName("lbMessage");
    lbMessage->setGeometry(16, 28, 128, 24);
    edId->setGeometry(152, 28, 88, 24);
    bnSet->OnClick = [this](QObject*) { bnSetClick(); };
    bnExit->OnClick = [this](QObject*) { bnExitClick(); };
    SetDialogButtons(bnSet, bnExit);
}

void TfmIdSelect::FormShow()
{
    setWindowTitle(Sid("SID_SET_ID_TITLE"));
    lbMessage->SetCaption(Sid("SID_INPUT_ID"));
    gnIdNumer->SetCaption(Sid("SID_SET_ID"));
    bnSet->SetCaption(Sid("SID_SET"));
    bnExit->SetCaption(Sid("SID_EXIT"));
    edId->setText(QString::number(host.GetDeviceId()));
}

void TfmIdSelect::SetAccess(bool idEditable)
{
    gnIdNumer->setEnabled(idEditable);
    // Besides disabling the group, the box is painted silver so it looks unusable.
    edId->SetColor(idEditable ? clWindow : clSilver);
}

void TfmIdSelect::bnSetClick()
{
    const std::optional<int> id = DeviceAddressEntry::DeviceIdOf(edId->text());
    // Re-entering the current ID is a no-op: nothing is sent, and the dialog does not close.
    if (id && *id == host.GetDeviceId())
        return;
    if (!id) {
        host.ShowInformation(Sid("SID_ID_NUMBER_ERROR"));
        return;
    }
    // The ID is stored in the host even when it will not be sent to the processor.
    host.SetDeviceId(*id);
    CloseWith(mrOk);
    // The group's enabled state, set by SetAccess, decides whether to send. The command is
    // addressed with the new ID and also carries it as its value.
    if (gnIdNumer->isEnabled())
        host.SendCommand(
            CM_MCS_CMD(static_cast<std::uint8_t>(*id), CommandCode::CM_MCS_SET_ID, static_cast<std::uint32_t>(*id)),
            true);
}

void TfmIdSelect::bnExitClick()
{
    CloseWith(mrCancel);
}
