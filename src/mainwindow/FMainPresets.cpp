// Storing the current settings as a preset on the processor, recalling one, and the factory reset.

#include "mainwindow/TfmMain.h"

#include "dialogs/FProcess.h"
#include "dialogs/FRecallPreset.h"
#include "dialogs/FStorePreset.h"
#include "platform/LLabel.h"
#include "platform/ModalSeam.h"
#include "platform/core/CFormat.h"
#include "protocol/CommandCode.h"
#include "protocol/Commands.h"
#include "protocol/LUnitControl.h"
#include "protocol/NameBytes.h"

namespace {

namespace Code = CommandCode;

constexpr int PresetTimeoutMs = 10000;
// Progress steps: the name and the store; the 26 image chunks read back after a recall.
constexpr int StoreSteps = 2;
constexpr int RecallSteps = static_cast<int>(LUnitControl::ChunkCount);

} // namespace

void TfmMain::bStoreClick()
{
    // The dialog is used without a check, so it must exist. The store and recall dialogs share
    // this label name, and each gets its own caption.
    dialogs.fmStorePreset->FindComponentAs<LLabel>("lPresetSelect")->SetCaption(QStringLiteral("Store Preset"));
    ShowModal(*dialogs.fmStorePreset);
}

void TfmMain::bRecallClick()
{
    dialogs.fmRecallPreset->FindComponentAs<LLabel>("lPresetSelect")->SetCaption(QStringLiteral("Recall Preset"));
    ShowModal(*dialogs.fmRecallPreset);
}

void TfmMain::StopLevelPolling()
{
    tmInLevelDet.SetEnabled(false);
    ClearLevelMeters();
}

void TfmMain::StorePreset(int index, const PresetNameBytes& name)
{
    // When SetAckState refuses, everything stays as it was: polling, model, time-out and link are
    // untouched.
    if (!SetAckState(AckState::AckStoreName))
        return;
    StopLevelPolling();
    // index is zero-based and the shown number one-based: index 4 is stored as preset 5 and
    // captioned U05.
    currentPreset = index + 1;
    unitControl->MarkPresetStored(index);
    unitControl->ApplyPresetName(name);
    FindComponentAs<LLabel>("lbPstNum")->SetCaption(FormatC("U%02d", currentPreset));
    FindComponentAs<LLabel>("lbPstName")->SetCaption(NameText(name));
    // The long time-out is set before the forced send of the name.
    SetLinkTimeout(PresetTimeoutMs);
    SendCommand(CM_MCS_PRESETNAME(GetDeviceId(), unitControl->GetPresetName()), true);
    ShowProgress("SID_STORE_PRESET", StoreSteps);
}

void TfmMain::RecallPreset(int number)
{
    if (!SetAckState(AckState::AckRecall))
        return;
    StopLevelPolling();
    SetLinkTimeout(PresetTimeoutMs);
    currentPreset = number;
    // Only the low byte of number is sent: 300 would go out as 44.
    SendCommand(CM_MCS_CMD(GetDeviceId(), Code::CM_MCS_RECALL, static_cast<std::uint32_t>(number & 0xFF)), true);
    ShowProgress("SID_LOAD_PRESET", RecallSteps);
}

void TfmMain::SendFactoryReset()
{
    if (!SetAckState(AckState::AckFactoryReset))
        return;
    // As with store and recall, level polling stops and the time-out is raised before the forced
    // command.
    StopLevelPolling();
    SetLinkTimeout(PresetTimeoutMs);
    SendCommand(CM_MCS_CMD(GetDeviceId(), Code::CM_MCS_FACTORY_DEFAULT), true);
}

void TfmMain::ShowProgress(const char* textKey, int maximum)
{
    // Without a progress dialog nothing is begun, but the show timer is started either way.
    if (dialogs.fmProcess)
        dialogs.fmProcess->Begin(GetSidText(QString::fromLatin1(textKey)), maximum);
    tmProcessShow.SetEnabled(true);
}
