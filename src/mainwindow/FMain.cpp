// The main window's life: creation, closing, the other windows and the accessors they use.

#include "mainwindow/TfmMain.h"

#include "mainwindow/MainWindowLayout.h"
#include "mainwindow/ProgramCaption.h"

#include "controls/LMyFFTDrawPhase.h"
#include "controls/TransferPlot.h"
#include "dialogs/FAec.h"
#include "dialogs/FExit.h"
#include "dialogs/FHidData.h"
#include "dialogs/FProcess.h"
#include "dialogs/FRecallPreset.h"
#include "dialogs/FStorePreset.h"
#include "platform/LBitmapButton.h"
#include "platform/LXYPlot.h"
#include "platform/core/HidrawBackend.h"
#include "platform/core/SerialPortList.h"
#include "protocol/EditorConstants.h"
#include "protocol/LCommProc.h"
#include "protocol/LNetProc.h"
#include "protocol/LUsbProc.h"
#include "protocol/LUnitControl.h"

#include <QAction>
#include <QCloseEvent>

TfmMain::TfmMain(const LinkEnvironment& linkEnvironment, HidBackend* hidBackendInUse)
    : environment(linkEnvironment), hidBackend(hidBackendInUse)
{
    // With no backend passed in, the window makes and owns a hidraw backend, and hidBackend then
    // points into ownHidBackend, so that pointer is valid only while the window lives.
    if (!hidBackend) {
        ownHidBackend = std::make_unique<HidrawBackend>();
        hidBackend = ownHidBackend.get();
    }
    setObjectName("fmMain");
    SetMainWindow(*this);
    // FormCreate finds its controls by name, so the frame is built first.
    BuildFrame();
    FormCreate();
    // FindLevelDisplay runs again at the end of CreateDialogs, after the link carriers are made.
    FindLevelDisplay();
}

TfmMain::~TfmMain()
{
    // The links write to the traffic window and call back into this window: they go first.
    CloseLinks();
}

void TfmMain::FormCreate()
{
    // An empty port leaves the title as the bare program caption.
    SetProgramTitle({});
    setToolTip(ProgramName());
    SetDeviceId(1);
    currentPage = GainPage;
    FindComponentAs<QWidget>("rzgFftInA")->show();
    FindComponentAs<QWidget>("rzgParamGain")->show();
    resize(MainWindowLayout::DesignSize);
    CreatePlots();
    // The editor starts in English, with the check mark on its item.
    language = QStringLiteral("English");
    FindComponentAs<QAction>("ChineseSimplified")->setChecked(false);
    FindComponentAs<QAction>("ChineseTraditional")->setChecked(false);
    FindComponentAs<QAction>("English")->setChecked(true);
    ApplyLanguage();
    // RefreshFromUnit reads the model, so unitControl is created just before it.
    unitControl = std::make_unique<LUnitControl>(*this, *this);
    initialising = true;
    RefreshFromUnit();
    initialising = false;
    FindComponentAs<QWidget>("rzgFftGain")->raise();
    FindComponentAs<QWidget>("rzgParamGain")->raise();
    // Its handler disables the timer and clicks the link button, so the window tries to connect
    // once the event loop runs.
    tmStartConnect.SetEnabled(true);
    RefreshOverviewCurves();
    PlotOf(16).ShowCurve(0, EditorConstants::CurveColors[0]);
    PlotOf(17).ShowCurve(8, EditorConstants::CurveColors[8]);
    SeedTransferPlots();
    deviceIp = environment.deviceIp;
    FindComponentAs<QAction>("NetworkSetup")->setVisible(true);
    GoToDocumentsFolder();
}

void TfmMain::CreatePlots()
{
    // Each plot wraps the plot control at the same index, so plotControls must be filled before
    // this call, and every plot starts in the magnitude view.
    for (std::size_t i = 0; i < plots.size(); ++i) {
        plots[i] = std::make_unique<Plot>(plotControls[i]);
        plots[i]->SetPhaseMode(false);
    }
}

void TfmMain::SeedTransferPlots()
{
    // The first refresh that has a channel to show draws them properly.
    SetUpTransferPlot(*FindComponentAs<LXYPlot>("ipComp"), CompressorSeed, PageTransferLook());
    SetUpTransferPlot(*FindComponentAs<LXYPlot>("ipGate"), GateSeed, PageTransferLook());
}

void TfmMain::CreateDialogs()
{
    dialogs.Create(*this);
    dialogs.fmHidData->CentreOn(*this);
    dialogs.fmAec->CentreOn(*this);
    CreateLinkCarriers();
    FindLevelDisplay();
}

void TfmMain::closeEvent(QCloseEvent* event)
{
    // exitConfirmed is read after the dialog returns; while it is false, or when there is no exit
    // dialog to set it, the close is ignored and the window stays.
    if (dialogs.fmExit)
        ShowAboveOpener(*dialogs.fmExit, Qt::ApplicationModal);
    if (!exitConfirmed) {
        event->ignore();
        return;
    }
    // Links close first, then every dialog is hidden, so none stays on screen after the main
    // window.
    CloseLinks();
    for (LForm* form : dialogs.All())
        form->hide();
    event->accept();
}

void TfmMain::CloseLinks()
{
    // Each of the three is closed in turn; after a confirmed close the destructor calls this
    // again, so CloseLink must cope with a link that is already closed.
    CloseLink(serialLink);
    CloseLink(usbLink);
    CloseLink(netLink);
}

void TfmMain::CloseMainWindow()
{
    close();
}

QStringList TfmMain::SerialPortNames() const
{
    // A list given by the environment replaces the system query; it is copied and sorted with
    // SortSerialPorts, leaving the stored list as it was.
    if (!environment.serialPorts)
        return SystemSerialPorts();
    QStringList ports = *environment.serialPorts;
    SortSerialPorts(ports);
    return ports;
}

void TfmMain::EnableLinkControls()
{
    rzbMenuLink->setEnabled(true);
    SetConnectEnabled(true);
}

void TfmMain::StartDisconnect()
{
    // Only arms the timer; its handler goes offline later, and only if a link is still held.
    tmDisconnect.SetEnabled(true);
}

void TfmMain::FinishProgress()
{
    // These calls do nothing while their dialog has not been created, as before CreateDialogs
    // runs.
    if (dialogs.fmProcess)
        dialogs.fmProcess->Finish();
}

void TfmMain::SetRecallPresetName(int row, const PresetNameBytes& name)
{
    if (dialogs.fmRecallPreset)
        dialogs.fmRecallPreset->SetPresetName(row, name);
}

void TfmMain::SetStorePresetName(int row, const PresetNameBytes& name)
{
    if (dialogs.fmStorePreset)
        dialogs.fmStorePreset->SetPresetName(row, name);
}
