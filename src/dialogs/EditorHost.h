#pragma once

#include "protocol/Commands.h"
#include "protocol/ModelHost.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// What the dialogs need of the main window. The dialogs sit below the main window in the
// library order, so they reach it only through this interface, which the main window
// implements (and tests fake).
class EditorHost : public ModelHost {
public:
    // The text of a language-table key in the language in use.
    virtual QString GetSidText(const QString& key) const = 0;

    // Closing: the main window closes only once the exit is confirmed.
    virtual void SetExitConfirmed(bool confirmed) = 0;
    virtual void CloseMainWindow() = 0;

    // Connecting, for the scan dialog and the unlock prompt.
    virtual bool IsConnected() const = 0;
    virtual QStringList SerialPortNames() const = 0;
    virtual void SetComPortName(const QString& name) = 0;
    virtual void OpenSerialLink() = 0;
    virtual void GoOffline() = 0;
    // The link button and the Connect menu item usable again (demo mode).
    virtual void EnableLinkControls() = 0;
    // Drops the link a moment later, once a last command has had its chance to leave.
    virtual void StartDisconnect() = 0;
    virtual void FinishProgress() = 0;
    virtual void NetworkSetupClick() = 0;

    // The preset operations of the name dialog: index 0 to 20 stores preset index + 1; number 0
    // to 21 recalls that preset. Both run their course on the processor before they return.
    virtual void StorePreset(int index, const PresetNameBytes& name) = 0;
    virtual void RecallPreset(int number) = 0;
    // Returns the processor to its factory settings; it restarts and the editor goes offline.
    virtual void SendFactoryReset() = 0;
    // Every EQ band of the channel (0 to 15, 18) back to its default, stored and sent.
    virtual void ResetChannelEq(int channel) = 0;
    // First octet in the most significant byte.
    virtual std::uint32_t GetDeviceIp() const = 0;

    // The USB and network attempts of the scan, and the device ID and address dialogs.
    virtual bool HasUsbDevice() const = 0;
    virtual bool HasDeviceIp() const = 0;
    virtual void OpenUsbLink() = 0;
    virtual void OpenNetworkLink() = 0;
    // Before every scan: reaches for the typed address, or forgets an automatic one.
    virtual void ConnectByAddress() = 0;
    // Looks for the processor's HID device again and reopens the one held.
    virtual void ReopenHidDevice() = 0;
    // Ignored outside 1 to 250 and when unchanged.
    virtual void SetDeviceId(int id) = 0;
    // Stores the address and, when it changed, tells the processor.
    virtual void SetDeviceAddress(std::uint32_t ip) = 0;
    virtual void SetAutoNetwork(bool automatic) = 0;
    // Points the TCP client at the address and connects to it.
    virtual void PointSocketAt(const QString& dottedAddress) = 0;
    // The information window with the text, modally.
    virtual void ShowInformation(const QString& text) = 0;

    // Link groups of inputs (0 to 7) and outputs (8 to 15).
    virtual int GetLinkMask(int channel) const = 0;
    // Stored, and unless refreshing told the processor.
    virtual void SetLinkGroup(int channel, int mask) = 0;
    // The member's page button shows whom it follows, or its plain name when it leads.
    virtual void ShowLinkCaption(int leader, int member) = 0;
    // Every setting of the source into the destination and its group, names and links kept;
    // with refresh the whole window shows the result (connected: once the processor's copy is
    // read back).
    virtual void CopyChannel(int source, int destination, bool refresh) = 0;
    // The window and the model back in step with the processor after links changed.
    virtual void ResyncAfterLink() = 0;
    virtual void ShowChannelOverlayButtons(int channel, bool show) = 0;
    virtual void RefreshOverviewCurves() = 0;
    // The Gain page chosen, as its page button would.
    virtual void ShowGainPage() = 0;

    // One parameter group of the model for the module dialogs and the pages: stored, then sent
    // as one command, not forced. Thresholds are slider positions, -180 to +40 half-dB steps.
    // Compressor of an output or the effect bus (18): which 0 threshold, 1 attack, 2 release,
    // 3 ratio index; another which sends the record unchanged.
    virtual void SetCompParam(int channel, int which, int value) = 0;
    // Gate of an input: which 0 threshold, 1 attack, 2 release.
    virtual void SetGateParam(int input, int which, int value) = 0;
    // Block 18 the automatic mixer, any other block camera tracking.
    virtual void SetMixGateParam(int block, std::uint32_t first, std::uint32_t second, std::uint16_t onOff) = 0;
    virtual void SetAutoMixSlope(int slope) = 0;
    // Types 0 to 5 are stored; every type is sent.
    virtual void SetAecParam(int type, int value) = 0;
    // Group 0 the inputs, 1 the outputs.
    virtual void SetSubCtrl(int group, std::uint32_t word) = 0;
    // Groups 0 to 3 of inputs, 4 to 7 of outputs; bits 24 to 31 of the entry are dropped.
    virtual void SetGroupCtrl(int group, std::uint32_t entry) = 0;
    // Stored also while refreshing; the model holds the command back then.
    virtual void SetEffectVolume(int volume) = 0;
    virtual void SetCameraDefault(int input) = 0;
    // Stored only: the echo and reverb dialog sends its own command.
    virtual void StoreEchoParams(std::uint32_t first, std::uint32_t second) = 0;
    virtual void StoreReverbParams(std::uint32_t first, std::uint32_t second) = 0;

    // The stored name of channel 0..15 or 18; not necessarily ended by a zero byte.
    virtual ChannelNameBytes GetChannelName(int channel) const = 0;
    // Shown on the block diagram and the page button's hint, stored, and unless refreshing
    // sent forced.
    virtual void SetChannelName(int channel, const ChannelNameBytes& name) = 0;

protected:
    EditorHost() = default;
    ~EditorHost() = default;
    EditorHost(const EditorHost&) = default;
    EditorHost& operator=(const EditorHost&) = default;
};
