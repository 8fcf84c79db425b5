// Preset files on the PC: opening one into the model (and the processor) and saving the model.

#include "mainwindow/TfmMain.h"

#include "dialogs/FInformation.h"
#include "controls/LMyFFTDrawPhase.h"
#include "mainwindow/AtomicFile.h"
#include "mainwindow/PresetFileName.h"
#include "platform/ModalSeam.h"
#include "platform/core/DocumentsFolder.h"
#include "protocol/CommandCode.h"
#include "protocol/Commands.h"
#include "protocol/LUnitControl.h"
#include "protocol/PresetFile.h"

#include <QDir>

namespace {

namespace Code = CommandCode;

constexpr int PresetFileTimeoutMs = 50000;
constexpr int AckStepTimeoutMs = 5000;
// Progress steps of a preset file sent to the processor, one per acknowledged command.
constexpr int PresetFileSteps = 250;
const QString PresetFilter = QStringLiteral("*.prs");

} // namespace

void TfmMain::ShowInformation(const char* textKey)
{
    ShowInformation(GetSidText(QString::fromLatin1(textKey)));
}

void TfmMain::OpenClick()
{
    refreshing = true;
    OpenPresetFile();
    refreshing = false;
    for (LMyFFTDrawPhase* plot : plotControls)
        if (plot)
            plot->update();
}

void TfmMain::OpenPresetFile()
{
    const std::optional<QString> name = AskFileName(this, FileDialogMode::Open, PresetFilter);
    if (!name)
        return;
    const std::optional<QByteArray> bytes = ReadFileStart(*name, PresetFileLayout::FileSize + 1);
    const std::optional<PresetBodyBytes> body =
        bytes ? ParsePresetFile({reinterpret_cast<const std::uint8_t*>(bytes->constData()),
                                 static_cast<std::size_t>(bytes->size())})
              : std::nullopt;
    if (!body) {
        ShowInformation("SID_INFO_ERROR_FILE");
        return;
    }
    ResetEqSelection();
    SetLinkTimeout(PresetFileTimeoutMs);
    if (connected)
        tmInLevelDet.SetEnabled(false);
    unitControl->LoadPresetAndSend(*body);
    if (!connected) {
        ShowLoadedPresetFile();
        return;
    }
    // Only a processor answers the end of the parameters, which ends the transfer. Until then
    // the long time-out stays, so a processor slow on one frame of the burst is not given up.
    operation = TransferPresetFile;
    SendCommand(CM_MCS_CMD(GetDeviceId(), Code::CM_MCS_END_PARAMS), true);
    ShowProgress("SID_DOWNLOAD_PARAMETER", PresetFileSteps);
}

void TfmMain::ShowLoadedPresetFile()
{
    RefreshFromUnit();
    tmInLevelDet.SetEnabled(true);
    SetLinkTimeout(AckStepTimeoutMs);
}

void TfmMain::SaveClick()
{
    SavePresetFile();
}

void TfmMain::SavePresetFile()
{
    const std::string text = unitControl->SerializePreset() + std::string(LineEnd);
    const std::optional<QString> name = AskFileName(this, FileDialogMode::Save, PresetFilter, PresetFileName);
    if (name && !WriteWholeFile(*name, text))
        ShowInformation("SID_INFO_ERROR_FILE");
    GoToDocumentsFolder();
}

void TfmMain::GoToDocumentsFolder()
{
    QDir::setCurrent(DocumentsFolder());
}
