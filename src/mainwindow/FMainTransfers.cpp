// Unit upload: every stored preset of the processor into a unit file on the PC.

#include "mainwindow/TfmMain.h"

#include "dialogs/FProcess.h"
#include "mainwindow/AtomicFile.h"
#include "mainwindow/PresetFileName.h"
#include "platform/ModalSeam.h"
#include "protocol/ChannelIndex.h"
#include "protocol/CommandCode.h"
#include "protocol/Commands.h"
#include "protocol/LUnitControl.h"
#include "protocol/PresetFile.h"

namespace {

namespace Code = CommandCode;

// Presets 1 to 21; the upload ends when the number reaches this.
constexpr int PresetsEnd = ChannelIndex::PresetCount + 1;
// Index of a preset slot's last chunk: a slot reply whose chunk number is below it asks for the
// next chunk, and reaching it moves on to the next preset.
constexpr int LastSlotChunk = static_cast<int>(LUnitControl::ChunkCount) - 1;
const QString UnitFilter = QStringLiteral("*.unt");

} // namespace

void TfmMain::UploadClick()
{
    UploadUnit();
}

void TfmMain::UploadUnit()
{
    if (!connected) {
        ShowInformation("SID_INFO_CON_FIRST");
        return;
    }
    int stored = 0;
    // Scanning down from the last preset leaves uploadPreset at the lowest stored number,
    // one-based. For example, stored indices 2 and 5 give uploadPreset 3 and stored 2, the step
    // count of the progress dialog.
    for (int index = ChannelIndex::PresetCount - 1; index >= 0; --index) {
        if (unitControl->IsPresetStored(index)) {
            uploadPreset = index + 1;
            ++stored;
        }
    }
    if (stored == 0) {
        ShowInformation("SID_INFO_NO_SAVE_EXIST");
        return;
    }
    // The upload first reads the EEPROM system block, and OnEepromReply starts the first preset
    // only after it arrives. Level polling is stopped for the length of the transfer and
    // re-enabled when it ends.
    operation = TransferUnitUpload;
    StopLevelPolling();
    SendCommand(CM_MCS_READ_EEPROM(GetDeviceId(), 0, UnitFileLayout::SystemBlockSize), true);
    ShowProgress("SID_UPLOAD_PRESET", stored);
}

void TfmMain::OnEepromReply(std::span<const std::uint8_t> payload)
{
    // A reply outside an upload, or one shorter than the system block, is dropped, and the upload
    // then goes no further.
    if (operation != TransferUnitUpload || payload.size() < UnitFileLayout::SystemBlockSize)
        return;
    unitControl->ApplySystemBlock(payload);
    RequestPresetUpload(uploadPreset);
}

void TfmMain::RequestPresetUpload(int number)
{
    // SetAckState refuses when not connected, and then no select is sent. Once the select is
    // acknowledged, OnAck in AckUploadPreset asks for slot chunk 0.
    if (!SetAckState(AckState::AckUploadPreset))
        return;
    SendCommand(CM_MCS_CMD(GetDeviceId(), Code::CM_MCS_SELECT_PRESET, static_cast<std::uint32_t>(number)), true);
}

void TfmMain::OnSlotChunkReply(std::span<const std::uint8_t> payload)
{
    if (operation != TransferUnitUpload || uploadPreset < 1 || uploadPreset >= PresetsEnd)
        return;
    // The chunk number is payload byte 0, and the whole payload, that byte included, is handed to
    // the model.
    const int chunk = payload[0];
    unitControl->ApplyPresetSlotChunk(uploadPreset, payload);
    if (chunk < LastSlotChunk) {
        SendCommand(CM_MCS_CMD(GetDeviceId(), Code::CM_MCS_READ_SLOT, static_cast<std::uint32_t>(chunk + 1)), true);
        return;
    }
    // Skips presets not stored; IsPresetStored takes a zero-based index, hence uploadPreset - 1.
    // From 3, with 4 not stored and 5 stored, the loop stops at 5. Past the last preset it stops
    // at PresetsEnd.
    do
        ++uploadPreset;
    while (uploadPreset < PresetsEnd && !unitControl->IsPresetStored(uploadPreset - 1));
    if (uploadPreset < PresetsEnd) {
        if (dialogs.fmProcess)
            dialogs.fmProcess->Advance();
        RequestPresetUpload(uploadPreset);
        return;
    }
    // All presets are in, so the operation ends here. Writing the file is left to tmUploadTimer,
    // which fires after this handler has returned.
    operation = 0;
    SendCommand(CM_MCS_CMD(GetDeviceId(), Code::CM_MCS_KEEP_ALIVE), false);
    FinishProgress();
    tmUpload.SetEnabled(true);
    tmInLevelDet.SetEnabled(true);
}

void TfmMain::tmUploadTimer()
{
    // Disabled first, so the timer saves only once per upload.
    tmUpload.SetEnabled(false);
    SaveUnitFile();
    GoToDocumentsFolder();
    // Enabling again restarts the interval: the next poll comes a full interval after the save.
    tmInLevelDet.SetEnabled(false);
    tmInLevelDet.SetEnabled(true);
}

void TfmMain::SaveUnitFile()
{
    // A cancelled file dialog saves nothing and shows no message.
    const std::optional<QString> name = AskFileName(this, FileDialogMode::Save, UnitFilter, UnitFileName);
    if (!name)
        return;
    const BSTM bytes = unitControl->UnitFileBytes();
    if (!WriteWholeFile(*name, {reinterpret_cast<const char*>(bytes.data()), bytes.size()}))
        ShowInformation("SID_INFO_ERROR_FILE");
}
