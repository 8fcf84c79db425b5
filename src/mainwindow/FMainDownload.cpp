// Unit download: a unit file from the PC written into the processor, which then restarts.

#include "mainwindow/TfmMain.h"

#include "dialogs/FProcess.h"
#include "mainwindow/AtomicFile.h"
#include "platform/ModalSeam.h"
#include "protocol/CommandCode.h"
#include "protocol/Commands.h"
#include "protocol/LUnitControl.h"
#include "protocol/PresetFile.h"

#include <algorithm>

namespace {

namespace Code = CommandCode;

constexpr int DownloadTimeoutMs = 10000;
constexpr int LastPart = static_cast<int>(LUnitControl::ChunkCount) - 1;
constexpr std::size_t PartSize = LUnitControl::ChunkSize;
// A preset goes back as its stream up to the settings the body leaves out; the last part
// carries the remaining 18 bytes.
constexpr std::size_t StreamBytesWritten = PresetStreamLayout::TrailingSettings;
// A record holds the preset number, then the stream from its used flag on.
constexpr std::size_t RecordStream = 1;
const QString UnitFilter = QStringLiteral("*.unt");

bool IsStored(const UnitRecordBytes& record)
{
    return record[RecordStream + PresetStreamLayout::UsedFlag] == PresetStreamLayout::StoredFlag;
}

} // namespace

void TfmMain::DownloadClick()
{
    DownloadUnitFile();
}

void TfmMain::DownloadUnitFile()
{
    if (!connected) {
        ShowInformation("SID_INFO_CON_FIRST");
        return;
    }
    const std::optional<QString> name = AskFileName(this, FileDialogMode::Open, UnitFilter);
    if (!name)
        return;
    const std::optional<QByteArray> bytes = ReadFileStart(*name, UnitFileLayout::FileSize);
    if (!bytes) {
        ShowInformation("SID_INFO_ERROR_FILE");
        return;
    }
    const std::optional<UnitFileContents> contents = ParseUnitFile(
        {reinterpret_cast<const std::uint8_t*>(bytes->constData()), static_cast<std::size_t>(bytes->size())});
    if (!contents) {
        ShowInformation("SID_INFO_ERROR_DOWNLAOD");
        return;
    }
    // The link may have gone while the file dialog was open.
    if (!SetAckState(AckState::AckDownloadStart))
        return;
    systemBlock = contents->systemBlock;
    unitSlots = contents->records;
    downloadPreset = 1;
    downloadPart = -1;
    operation = TransferUnitDownload;
    StopLevelPolling();
    SetLinkTimeout(DownloadTimeoutMs);
    SendCommand(CM_MCS_CMD(GetDeviceId(), Code::CM_MCS_FACTORY_DEFAULT), true);

    // No modal loop: the disabled window keeps the user out while the replies carry the download on.
    setEnabled(false);
    if (dialogs.fmProcess) {
        dialogs.fmProcess->Begin(GetSidText(QStringLiteral("SID_DOWNLOAD_PRESET")),
                                 static_cast<int>(std::count_if(unitSlots.begin(), unitSlots.end(), IsStored)));
        dialogs.fmProcess->show();
    }
}

void TfmMain::DownloadNextPreset()
{
    if (operation != TransferUnitDownload)
        return;
    while (downloadPreset <= ChannelIndex::PresetCount && !IsStored(unitSlots[static_cast<std::size_t>(downloadPreset - 1)]))
        ++downloadPreset;
    if (downloadPreset > ChannelIndex::PresetCount) {
        EndDownload();
        return;
    }
    SendDownloadPart(0);
}

void TfmMain::SendDownloadPart(int part)
{
    const UnitRecordBytes& record = unitSlots[static_cast<std::size_t>(downloadPreset - 1)];
    const std::size_t start = static_cast<std::size_t>(part) * PartSize;
    const std::size_t size = std::min(PartSize, StreamBytesWritten - start);
    downloadPart = part;
    // Every part of a preset goes to the slot the file keeps it in, whatever number its record names.
    SendCommand(CM_MCS_DOWNLOAD(GetDeviceId(), static_cast<std::uint32_t>(downloadPreset - 1),
                                static_cast<std::uint32_t>(part), std::span(record).subspan(RecordStream + start, size)),
                true);
}

void TfmMain::OnDownloadChunkReply()
{
    if (operation != TransferUnitDownload || downloadPart < 0)
        return;
    if (downloadPart < LastPart) {
        SendDownloadPart(downloadPart + 1);
        return;
    }
    downloadPart = -1;
    if (dialogs.fmProcess)
        dialogs.fmProcess->Advance();
    ++downloadPreset;
    DownloadNextPreset();
}

void TfmMain::EndDownload()
{
    operation = 0;
    FinishProgress();
    if (dialogs.fmProcess)
        dialogs.fmProcess->ClearStatusText();
    setEnabled(true);
    activateWindow();
    setFocus();
    SendCommand(CM_MCS_MCU_RESET(GetDeviceId()), true);
    tmDisconnect.SetEnabled(true);
}
