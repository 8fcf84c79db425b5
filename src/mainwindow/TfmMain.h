#pragma once

#include "controls/Plot.h"
#include "dialogs/EditorDialogs.h"
#include "dialogs/EditorHost.h"
#include "mainwindow/AckState.h"
#include "mainwindow/AwaitedReply.h"
#include "mainwindow/LevelDisplay.h"
#include "pages/BlockDiagramPage.h"
#include "pages/ChannelBoxPage.h"
#include "pages/CurveDirtyMasks.h"
#include "pages/CutFilterPage.h"
#include "pages/DelayPage.h"
#include "pages/DynamicsPage.h"
#include "pages/EffectBusPage.h"
#include "pages/EqEditPage.h"
#include "pages/GainPage.h"
#include "pages/GainStripsPage.h"
#include "pages/InputLevelEdit.h"
#include "pages/MatrixPage.h"
#include "pages/PageHost.h"
#include "pages/PlotMouseEdit.h"
#include "platform/LForm.h"
#include "platform/core/Timer.h"
#include "protocol/LinkEnvironment.h"
#include "protocol/LinkListener.h"
#include "protocol/NetCarrier.h"
#include "protocol/PresetFile.h"
#include "protocol/UsbCarrier.h"
#include "protocol/PresetNameLists.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class LBitmapButton;
class HidBackend;
class LCommProc;
class LinkSession;
class LNetProc;
class LUsbProc;
class LMyFFTDrawPhase;
class LUnitControl;
struct LevelReply;
class QMenu;
class QMenuBar;
class QScrollArea;
struct CaptionStep;
struct ResizeRule;

// The main window: the hub of the editor. It owns the parameter model, the response curves
// and the open link, carries the connection state, and is what every dialog reaches through
// EditorHost. Its methods are spread over one file per concern (FMain*.cpp).
class TfmMain : public LForm,
                public EditorHost,
                public PageHost,
                public PresetNameLists,
                public LinkListener,
                private UsbCarrierListener,
                private NetCarrierListener {
    Q_OBJECT
public:
    static constexpr int GainPage = 21;
    static constexpr int PlotCount = 19;
    // TfmMain::operation while a preset file's parameters are being sent.
    static constexpr int TransferPresetFile = 1;
    // TfmMain::operation while the stored presets are read into a unit file.
    static constexpr int TransferUnitUpload = 2;

    // Runs the window's creation (FormCreate); the other windows come with CreateDialogs.
    // Without a HID backend the window uses the system's hidraw devices.
    explicit TfmMain(const LinkEnvironment& environment, HidBackend* hidBackend = nullptr);
    ~TfmMain() override;

    // Creates every other window in its fixed order.
    void CreateDialogs();
    EditorDialogs& Dialogs() { return dialogs; }

    // Accessors other units use.
    bool HasDeviceIp() const override { return deviceIp != 0; }
    void SetComPortName(const QString& name) override { comPortName = name; }
    std::uint8_t GetDeviceId() const override { return static_cast<std::uint8_t>(deviceId); }
    void SetExitConfirmed(bool confirmed) override { exitConfirmed = confirmed; }
    bool IsRefreshing() const override { return refreshing; }
    void SetRefreshing(bool flag) override { refreshing = flag; }
    std::uint32_t GetDeviceIp() const override { return deviceIp; }
    bool IsConnected() const override { return connected; }
    bool IsOnline() const { return online; }
    bool IsProbing() const { return probing; }
    int GetCurrentPage() const { return currentPage; }
    int GetCurrentPreset() const { return currentPreset; }
    const QString& GetLanguage() const { return language; }
    LUnitControl& UnitControl() override { return *unitControl; }
    // The plot of a channel 0 to 15, 16 and 17 the gain overviews, 18 the effect bus.
    Plot& PlotOf(int index) override { return *plots.at(static_cast<std::size_t>(index)); }
    LMyFFTDrawPhase& PlotControlOf(int index) override { return *plotControls.at(static_cast<std::size_t>(index)); }
    QObject* FindControl(const QString& name) const override { return FindComponent(name); }

    // Language (FMainLanguage.cpp).
    QString GetSidText(const QString& key) const override;
    void ApplyLanguage();
    // The Language menu; the item's Tag names the language.
    void ChineseSimplifiedClick(QObject* sender);
    void EnglishClick(QObject* sender);

    // Sending and the open link (FMainLinks.cpp).
    void SendCommand(const LCmd& command, bool force) override;
    void SetLinkTimeout(int ms);
    void SetLinkResendCount(int count);
    void SetKeepAliveSuppressed(bool suppressed);
    // The reply time-out of the open link; 0 without one.
    int GetLinkTimeout() const;
    // The open link's frame that waits for its answer; empty without one.
    BSTM FrameInFlight() const;
    bool HasLink() const;
    // Ignored outside 1 to 250 and when unchanged.
    void SetDeviceId(int id) override;
    FrameUse OnLinkFrame(const BSTM& frame, std::uint32_t roundTripMs, LinkGeneration generation) override;
    void OnLinkEvent(LinkEventCode code, int value, LinkGeneration generation) override;
    void HandleLinkLost(LinkEventCode code);

    // Replies and the acknowledgement states (FMainReplies.cpp). A stray reply is a repeat or a
    // late answer that no exchange waits for.
    FrameUse HandleDeviceReply(const BSTM& frame);
    AckState GetAckState() const { return ackState; }
    // An operation that waits for the processor's acknowledgement; refused (false) offline,
    // so no state is left behind for the next processor.
    bool SetAckState(AckState state);

    // The connect exchange (FMainConnect.cpp).
    void OpenSerialLink() override;
    void GoOffline() override;
    void rzbMenuLinkClick();

    // Levels (FMainLevels.cpp).
    void ShowLevels(std::span<const std::uint8_t> payload);
    void ShowGateLevels(std::span<const std::uint8_t> payload);
    void ShowAecReadValue(std::span<const std::uint8_t> payload);
    void ClearLevelMeters();
    // Finds the controls the level replies drive, once the windows are built; a page or dialog
    // that places meters later calls it again.
    void FindLevelDisplay();

    // The whole window from the model (FMainRefresh.cpp).
    void RefreshFromUnit();
    void ResetEqSelection() { eqEdit.ResetEqSelection(); }

    // Other channels' curves over the plots (FMainOverlays.cpp): the pages that own them, as
    // the refresh, the page and view switches and the link dialog reach them.
    void RefreshOverviewCurves() override;
    void RefreshOverlayCurves(int page);
    // Shows or hides every toggle that shows the channel: on its overview and on the other
    // plots of its side.
    void ShowChannelOverlayButtons(int channel, bool show) override;
    void MarkCurveDirty(int channel) override;
    CurveDirtyMasks& CurveDirty() override { return curveDirty; }
    std::uint32_t CurveDirtyMask(int plot) const { return curveDirty.Get(plot); }

    // The rest of what the dialogs call.
    void CloseMainWindow() override;
    QStringList SerialPortNames() const override;
    void EnableLinkControls() override;
    void StartDisconnect() override;
    void FinishProgress() override;
    void NetworkSetupClick() override;

    // Preset store and recall (FMainPresets.cpp).
    void StorePreset(int index, const PresetNameBytes& name) override;
    void RecallPreset(int number) override;
    void bStoreClick();
    void bRecallClick();
    void SendFactoryReset() override;

    // Preset files (FMainFiles.cpp).
    void OpenClick();
    void SaveClick();

    // Unit transfers (FMainTransfers.cpp).
    void UploadClick();

    // Unit download (FMainDownload.cpp).
    // TfmMain::operation while a unit file is written into the processor.
    static constexpr int TransferUnitDownload = 3;
    void DownloadClick();

    // EQ reset (FMainEqReset.cpp).
    void ResetChannelEq(int channel) override;
    void vrbEqResetInAClick(QObject* sender);

    // Link groups and channel copy (FMainLinkGroups.cpp).
    int GetLinkMask(int channel) const override;
    void SetLinkGroup(int channel, int mask) override;
    // The channels an edit of the channel applies to, as the model stores them.
    int LinkGroupOf(int channel) const;
    void ShowLinkCaption(int leader, int member) override;
    void CopyChannel(int source, int destination, bool refresh) override;
    void ResyncAfterLink() override;
    void ShowGainPage() override;

    // Every member of the edited channel's group shows the value the model stored
    // (FMainPropagation.cpp). A member whose controls are missing ends the method.
    void PropagateGain(int channel, int position) override;
    void PropagateDelay(int channel, int samples, int markerLeft) override;
    void PropagateComp(int output, int field, int position) override;
    void PropagateGate(int input, int field, int position) override;
    void PropagatePhase(int channel, bool on) override;
    void PropagateMute(int channel, bool on) override;
    // The edited input's controls are left as the handler set them.
    void PropagateLine(int input, int level) override;
    void PropagatePhantom(int input, bool on) override;

    // The model's parameter groups for the module dialogs and pages (FMainModuleSetters.cpp).
    void SetCompParam(int channel, int which, int value) override;
    void SetGateParam(int input, int which, int value) override;
    void SetMixGateParam(int block, std::uint32_t first, std::uint32_t second, std::uint16_t onOff) override;
    void SetAutoMixSlope(int slope) override;
    void SetAecParam(int type, int value) override;
    void SetSubCtrl(int group, std::uint32_t word) override;
    void SetGroupCtrl(int group, std::uint32_t entry) override;
    void SetEffectVolume(int volume) override;
    void SetCameraDefault(int input) override;
    void StoreEchoParams(std::uint32_t first, std::uint32_t second) override;
    void StoreReverbParams(std::uint32_t first, std::uint32_t second) override;

    // The preset lists of the store and recall dialogs.
    void SetRecallPresetName(int row, const PresetNameBytes& name) override;
    void SetStorePresetName(int row, const PresetNameBytes& name) override;

    // The USB and network side (FMainUsb.cpp, FMainNetwork.cpp).
    bool HasUsbDevice() const override;
    void OpenUsbLink() override;
    void OpenNetworkLink() override;
    void ConnectByAddress() override;
    void ReopenHidDevice() override;
    void SetDeviceAddress(std::uint32_t ip) override;
    void SetAutoNetwork(bool automatic) override { autoNetwork = automatic; }
    void PointSocketAt(const QString& dottedAddress) override;
    void ShowInformation(const QString& text) override;
    // The device-ID dialog of the hidden menu item; usable offline and over USB.
    void SettingIDClick();
    bool HasUsbLink() const { return usbLink != nullptr; }
    bool HasNetworkLink() const { return netLink != nullptr; }
    // Channel pages and page switching (FMainPages.cpp, FMainChannelParams.cpp).
    void rzbMenuInAClick(QObject* sender);
    void ShowChannelParams(int page);
    void ShowEqBypassText(int channel) override;
    void DrawDelayLine(int channel);
    int GetCurrentChannel() const override { return currentChannel; }
    int GetPageChannel() const override { return pageChannel; }
    const PlotMouseEdit& PlotMouse() const { return plotMouse; }
    const DelayPage& Delays() const { return delayPage; }
    MatrixPage& Matrix() { return matrixPage; }
    // Channel response curves and their magnitude/phase view (FMainCurves.cpp).
    void UpdateEqCurve(LMyFFTDrawPhase& plotControl);
    void UpdateLowCutCurve(LMyFFTDrawPhase& plotControl);
    void UpdateHighCutCurve(LMyFFTDrawPhase& plotControl);
    // Sections base (low cut) or base + 1 (high cut), stages from base + 3; sums no total.
    void BuildCutResponse(bool isHighPass, int slopeType, float freqHz, int base, int channel) override;
    void rbShowGainInAClick(QObject* sender);
    void rbShowPhaseInAClick(QObject* sender);
    // Layout on resize (FMainResize.cpp).
    void FormResize();
    // The design size is the outer size, frame included, where the window system reports a frame.
    void FitOuterSize();
    // The compressor and gate pages (their selected channels show their levels).
    DynamicsPage& CompressorPage() { return compressorPage; }
    DynamicsPage& GatePage() { return gatePage; }
    void SelectCompChannel(int channel) { compressorPage.SelectChannel(channel); }
    void SelectGateChannel(int input) { gatePage.SelectChannel(input); }
    int GetCompChannel() const { return compressorPage.SelectedChannel(); }
    int GetGateChannel() const { return gatePage.SelectedChannel(); }
    int GetExtraHeight() const override { return extraHeight; }

    // Channel names (FMainChannelNames.cpp). A channel without its name label or page button
    // is neither shown, stored nor sent.
    ChannelNameBytes GetChannelName(int channel) const override;
    void SetChannelName(int channel, const ChannelNameBytes& name) override;
    void EditChannelName(int channel, const QString& name) override;
    const BlockDiagramPage& BlockDiagram() const { return blockDiagram; }

protected:
    // FormClose: the window closes only once the exit window has confirmed it.
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // The Working Status items, in the order of the processor's status values.
    static constexpr std::array<const char*, 3> WorkStatusItems{"Memorize", "Forget", "U01"};

    // FMain.cpp
    void FormCreate();
    void CreatePlots();
    void SeedTransferPlots();
    // Closes every held link, in the order serial, USB, network; the socket stays as it is.
    void CloseLinks();
    // Closes and frees the link when one is held; true when one was.
    template <class Link>
    static bool CloseLink(std::unique_ptr<Link>& link)
    {
        if (!link)
            return false;
        link->Close();
        link.reset();
        return true;
    }

    // FMainFrame.cpp and FMainMenu.cpp
    void BuildFrame();
    void BuildPages(QWidget& container);
    void BuildPresetBox(QWidget& client);
    void BuildMainMenu();
    QMenu* AddSubMenu(const QString& name);
    void ExitClick();
    void FactoryDefaultClick();
    void MemorizeClick(QObject* sender);
    void Rs232CodeClick();
    void ShowDialogModal(LForm* dialog);
    void SetConnectCaption(const char* key);
    void SetConnectEnabled(bool enabled);
    void SetLinkButtonCaption(const char* key);

    // FMainResize.cpp
    bool LayOutExtraSize(int extraHeightNow, int extraWidth);

    // FMainLanguage.cpp
    void ChooseLanguage(QObject* sender);
    void ApplyCaptionStep(const CaptionStep& step, QObject& control);

    // FMainReplies.cpp
    bool IsFromForeignDevice(const LCmd& reply) const;
    void DispatchReply(const LCmd& reply);
    void OnAck();
    void OnEndParams();
    void OnPasswordVerdict(std::span<const std::uint8_t> payload);
    void TraceLine(const QString& line);

    // FMainConnect.cpp
    void ResetTransferState();
    void OnProbeReply();
    void OnIdentityReply(std::span<const std::uint8_t> payload);
    void RefuseIdentity(const char* errorKey);
    void AcceptIdentity();
    void OnLockStatusReply(std::span<const std::uint8_t> payload);
    void OnPresetFlagsReply(std::span<const std::uint8_t> payload);
    void OnCurrentPresetReply(std::uint8_t preset);
    void OnPresetNameReply(std::span<const std::uint8_t> payload);
    void OnGroupTableReply(std::span<const std::uint8_t> payload);
    void OnImageChunkReply(std::uint8_t deviceIdOfReply, std::span<const std::uint8_t> payload);
    void EndReadOut();
    void SetProgramTitle(const QString& connectedPort);
    void tmStartConnectTimer();
    void tmDisconnectTimer();
    void tmComScanTimer();
    void tmLockPromptTimer();
    void tmProcessShowTimer();

    // FMainPresets.cpp
    void StopLevelPolling();
    void ShowProgress(const char* textKey, int maximum);

    // FMainFiles.cpp
    void OpenPresetFile();
    void SavePresetFile();
    // The current directory to the documents folder, which stands for the program's folder:
    // the file dialogs start there.
    void GoToDocumentsFolder();
    // The window from the model a preset file was loaded into, level polling on again.
    void ShowLoadedPresetFile();
    // The information window with one message.
    void ShowInformation(const char* textKey);

    // FMainTransfers.cpp
    void UploadUnit();
    void OnEepromReply(std::span<const std::uint8_t> payload);
    void RequestPresetUpload(int number);
    void OnSlotChunkReply(std::span<const std::uint8_t> payload);
    void tmUploadTimer();
    void SaveUnitFile();

    // FMainDownload.cpp
    void DownloadUnitFile();
    void DownloadNextPreset();
    // The answer to the part in flight (the dispatcher takes no other).
    void OnDownloadChunkReply();
    void SendDownloadPart(int part);
    void EndDownload();
    // The preset records of the unit file being downloaded, and the part whose reply is
    // awaited (-1 while none is).
    std::array<UnitRecordBytes, ChannelIndex::PresetCount> unitSlots{};
    int downloadPart = -1;

    // FMainEqReset.cpp
    void WireEqResetButtons();

    // FMainLevels.cpp
    void tmInLevelDetTimer();
    void ShowAecLevels(const LevelReply& reply);
    // The channel's compressor ratio index is not 0, so its limiter bit may light a lamp.
    bool CompressorEngaged(int channel) const;

    // FMainUsb.cpp and FMainNetwork.cpp
    void CreateLinkCarriers();
    void StartProbe(int timeoutMs);
    // Connects the socket to the device address; one already connecting or connected stays.
    void ActivateSocket();
    void OnDeviceAddressReply(std::span<const std::uint8_t> payload);
    QString ConnectedPortText() const;
    bool IsOnlineOverSerialOrNetwork() const;
    void OnHidDeviceHeld() override;
    void OnHidDeviceRemoved() override;
    void OnHidReadError(const QString& message) override;
    void OnSocketStatus(const QString& text) override;
    // The open link, looked for in the order serial, USB, network; none without one.
    LinkSession* OpenLink() const;
    template <class Action>
    void WithOpenLink(Action action);

    // FMainPropagation.cpp: whether the refreshing flag is set while the members' controls
    // change, and whether the edited channel is among the members handled.
    enum class Flag { Set, Untouched };
    enum class Edited { Included, Skipped };
    template <typename SetMember>
    void Propagate(int channel, Flag flag, Edited edited, SetMember setMember);
    void PropagateDynamics(int channel, const QString& family, int field, int position);

    // FMainOverlays.cpp
    // The overlays of the plot on view: the overviews on the Gain page, the shown channel's on
    // a channel page (its group's leader's on a member's page).
    void RefreshOverlaysOnView();

    // FMainCurves.cpp
    // The sections of one part of a channel's response, without summing the total; false when
    // the channel has no such part or its editor is missing.
    bool BuildEqSections(int channel);
    bool BuildCutSection(int channel, bool lowCut);
    // Every section of the channel, then its total once.
    void RebuildChannelCurves(int channel);
    void RefreshChannelCurves();
    void BindViewChoices();
    void ShowResponseView(int channel, bool phase);

    // FMainPages.cpp and FMainChannelParams.cpp
    void BuildChannelPages();
    bool PrepareChannelPage(int page);
    void LoadSharedPage(int channel);
    void LoadFbtLevel(int channel);
    void LoadCutFilter(int channel, const QString& side, bool lowCut);
    void LoadInputLevel(int channel);
    void LoadStrip(int channel, const QString& side);
    void RefreshBandEditor(int channel);
    void RefreshChannelPages();
    void ShowChannelName(int channel);
    // The text on the channel's name label and page-button hint; false when either is missing.
    bool ShowNameText(int channel, const QString& text);
    void ShowWorkStatus();
    // The link dialog, once it exists, keeps the stored groups and captions the page buttons.
    void ShowStoredLinks(int channel);
    void ShowLinkedChannels();
    // The module and group dialogs that exist, from the model, sending nothing.
    void RefreshModuleDialogs();
    bool ApplyResizeRules(const std::vector<ResizeRule>& rules, int extra);

    LinkEnvironment environment;
    EditorDialogs dialogs;
    LevelDisplay levelDisplay;

    std::unique_ptr<LUnitControl> unitControl;
    std::unique_ptr<LCommProc> serialLink;
    QString comPortName;
    QString language;
    bool initialising = false;
    bool exitConfirmed = false;
    int deviceId = 0;
    bool online = false;
    bool probing = false;
    bool connected = false;
    std::array<std::unique_ptr<Plot>, PlotCount> plots;
    int currentPage = 0;
    int currentPreset = 0;
    bool refreshing = false;
    int operation = 0;
    AckState ackState = AckState::AckIdle;
    AwaitedReply awaitedReply;
    int uploadPreset = 0;
    int downloadPreset = 0;
    std::array<std::uint8_t, 19> systemBlock{};
    CurveDirtyMasks curveDirty;
    std::uint32_t deviceIp = 0;
    // The channel loaded into the shared input or output page; its level shows on that page's meter.
    int pageChannel = 0;

    // The USB and network side: the HID device and the TCP client outlive the link objects.
    std::unique_ptr<HidBackend> ownHidBackend;
    HidBackend* hidBackend = nullptr;
    std::unique_ptr<UsbCarrier> usbCarrier;
    std::unique_ptr<NetCarrier> netCarrier;
    std::unique_ptr<LUsbProc> usbLink;
    std::unique_ptr<LNetProc> netLink;
    bool autoNetwork = false;
    int currentChannel = 0;
    int extraHeight = 0;
    bool outerSizeFitted = false;

    // Controls the frame code uses by name as well; kept typed for the common paths.
    QMenuBar* MainMenu = nullptr;
    LBitmapButton* rzbMenuLink = nullptr;
    // Scrolls over the client area while the window is below its design size.
    QScrollArea* clientArea = nullptr;
    std::array<LMyFFTDrawPhase*, PlotCount> plotControls{};

    ChannelBoxPage channelBoxes{*this};
    ::GainPage gainPage{*this};
    EqEditPage eqEdit{*this};
    CutFilterPage cutFilters{*this};
    PlotMouseEdit plotMouse{*this, eqEdit, cutFilters};
    DynamicsPage compressorPage{*this, CompressorPageKind()};
    DynamicsPage gatePage{*this, GatePageKind()};
    GainStripsPage gainStrips{*this};
    InputLevelEdit inputLevels{*this};
    DelayPage delayPage{*this};
    EffectBusPage effectBus{*this, dialogs};
    BlockDiagramPage blockDiagram{*this};
    MatrixPage matrixPage{*this};

    Timer tmStartConnect{300, [this] { tmStartConnectTimer(); }};
    Timer tmDisconnect{300, [this] { tmDisconnectTimer(); }};
    Timer tmComScan{1, [this] { tmComScanTimer(); }};
    Timer tmLockPrompt{100, [this] { tmLockPromptTimer(); }};
    Timer tmProcessShow{100, [this] { tmProcessShowTimer(); }};
    Timer tmInLevelDet{300, [this] { tmInLevelDetTimer(); }};
    Timer tmUpload{300, [this] { tmUploadTimer(); }};
};
