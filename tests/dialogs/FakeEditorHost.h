/*
 * Implements EditorHost for dialog tests. It answers queries from public fields that a test sets
 * beforehand and logs each request into public fields that a test reads afterwards. Texts come
 * from a language table, English unless a test swaps the pointer. Requests with no field of their
 * own go through Record into moduleCalls, as a method name with its arguments widened to 64-bit
 * integers, so a test can compare whole call sequences with one EXPECT_EQ. SetDeviceAddress goes
 * through SendCommand, so its command lands in the same sent list as the dialogs' own.
 */
#pragma once

#include "dialogs/EditorHost.h"
#include "mainwindow/LanguageTable.h"
#include "protocol/CommandCode.h"
#include "protocol/Commands.h"
#include "support/RecordingHost.h"

#include <array>

// A main window stand-in for the dialogs: English texts, and a record of what they asked for.
class FakeEditorHost : public EditorHost {
public:
    QString GetSidText(const QString& key) const override { return table->Text(key); }
    std::uint8_t GetDeviceId() const override { return deviceId; }
    bool IsRefreshing() const override { return refreshing; }
    // Keeps every command with its force flag, in call order; nothing goes to a device.
    void SendCommand(const LCmd& command, bool force) override { sent.push_back({command, force}); }
    void SetExitConfirmed(bool confirmed) override { exitConfirmed = confirmed; }
    void CloseMainWindow() override { ++closeRequests; }
    bool IsConnected() const override { return connected; }
    QStringList SerialPortNames() const override { return ports; }
    void SetComPortName(const QString& name) override { comPortName = name; }
    // Records whatever comPortName holds at the time of the call, so a test sees the name only if
    // SetComPortName came first.
    void OpenSerialLink() override { opened.append(comPortName); }
    void GoOffline() override { ++offlineRequests; }
    void EnableLinkControls() override { linkControlsEnabled = true; }
    void StartDisconnect() override { ++disconnectRequests; }
    void FinishProgress() override { ++progressFinished; }
    // Does nothing and records nothing, so a test cannot see whether a dialog called it.
    void NetworkSetupClick() override {}
    std::uint32_t GetDeviceIp() const override { return deviceIp; }
    bool HasUsbDevice() const override { return usbDevice; }
    // A zero address counts as no address, so this is false until SetDeviceAddress stores a
    // nonzero one.
    bool HasDeviceIp() const override { return deviceIp != 0; }
    void OpenUsbLink() override { opened.append(QStringLiteral("USB")); }
    void OpenNetworkLink() override { opened.append(QStringLiteral("NET")); }
    void ConnectByAddress() override { ++addressConnects; }
    void ReopenHidDevice() override { ++hidReopens; }
    void SetDeviceId(int id) override
    {
        // Ids outside 1 to 250 are ignored and the previous id stays.
        if (id >= 1 && id <= 250)
            deviceId = static_cast<std::uint8_t>(id);
    }
    void SetDeviceAddress(std::uint32_t ip) override
    {
        // Setting the address it already holds sends nothing.
        if (ip == deviceIp)
            return;
        deviceIp = ip;
        // The address goes out forced, most significant byte first, under the current device id:
        // 0x0A000102 sends 10, 0, 1, 2.
        SendCommand(CM_MCS_CMD(deviceId, CommandCode::CM_MCS_SET_IP, ip >> 24, ip >> 16 & 0xFF, ip >> 8 & 0xFF, ip & 0xFF),
                    true);
    }
    void SetAutoNetwork(bool automatic) override { autoNetwork = automatic; }
    void PointSocketAt(const QString& dottedAddress) override { socketAddresses.append(dottedAddress); }
    void ShowInformation(const QString& text) override { information.append(text); }
    void StorePreset(int index, const PresetNameBytes& name) override { stored.push_back({index, name}); }
    void RecallPreset(int number) override { recalled.push_back(number); }
    void SendFactoryReset() override { ++factoryResets; }
    void ResetChannelEq(int channel) override { eqResets.push_back(channel); }
    // at() throws std::out_of_range for a channel outside 0 to 15.
    int GetLinkMask(int channel) const override { return linkMasks.at(static_cast<std::size_t>(channel)); }
    void SetLinkGroup(int channel, int mask) override
    {
        // The mask is stored before the call is recorded, so a GetLinkMask later in the same
        // dialog action already sees the new value.
        linkMasks.at(static_cast<std::size_t>(channel)) = mask;
        Record("SetLinkGroup", {channel, mask});
    }
    void ShowLinkCaption(int leader, int member) override { Record("ShowLinkCaption", {leader, member}); }
    void CopyChannel(int source, int destination, bool refresh) override
    {
        Record("CopyChannel", {source, destination, refresh});
    }
    void ResyncAfterLink() override { Record("ResyncAfterLink", {}); }
    void ShowChannelOverlayButtons(int channel, bool show) override
    {
        Record("ShowChannelOverlayButtons", {channel, show});
    }
    void RefreshOverviewCurves() override { Record("RefreshOverviewCurves", {}); }
    void ShowGainPage() override { Record("ShowGainPage", {}); }
    void MarkCurveDirty(int channel) override { Record("MarkCurveDirty", {channel}); }
    void SetCompParam(int channel, int which, int value) override { Record("SetCompParam", {channel, which, value}); }
    void SetGateParam(int input, int which, int value) override { Record("SetGateParam", {input, which, value}); }
    void SetMixGateParam(int block, std::uint32_t first, std::uint32_t second, std::uint16_t onOff) override
    {
        Record("SetMixGateParam", {block, first, second, onOff});
    }
    void SetAutoMixSlope(int slope) override { Record("SetAutoMixSlope", {slope}); }
    void SetAecParam(int type, int value) override { Record("SetAecParam", {type, value}); }
    void SetSubCtrl(int group, std::uint32_t word) override { Record("SetSubCtrl", {group, word}); }
    void SetGroupCtrl(int group, std::uint32_t entry) override { Record("SetGroupCtrl", {group, entry}); }
    void SetEffectVolume(int volume) override { Record("SetEffectVolume", {volume}); }
    void SetCameraDefault(int input) override { Record("SetCameraDefault", {input}); }
    void StoreEchoParams(std::uint32_t first, std::uint32_t second) override { Record("StoreEchoParams", {first, second}); }
    void StoreReverbParams(std::uint32_t first, std::uint32_t second) override
    {
        Record("StoreReverbParams", {first, second});
    }
    // NameSlot maps 18 to slot 16; any slot past 16 makes at() throw std::out_of_range.
    ChannelNameBytes GetChannelName(int channel) const override { return channelNames.at(NameSlot(channel)); }
    void SetChannelName(int channel, const ChannelNameBytes& name) override
    {
        channelNames.at(NameSlot(channel)) = name;
        // namesSet logs each write in order, duplicates included, while channelNames keeps only
        // the latest name per slot.
        namesSet.push_back({channel, name});
    }
    // Inputs and outputs at their channel, the effect bus last.
    static std::size_t NameSlot(int channel) { return static_cast<std::size_t>(channel == 18 ? 16 : channel); }

    // A call of one of the model setters, with its arguments.
    struct ModuleCall {
        std::string method;
        std::vector<std::int64_t> arguments;
        // Defaulted equality lets tests compare whole vectors of calls, name and arguments alike.
        bool operator==(const ModuleCall&) const = default;
    };
    // Arguments arrive already widened to std::int64_t, so a bool is recorded as 0 or 1 and an
    // unsigned 32-bit word keeps its full value.
    void Record(const char* method, std::vector<std::int64_t> arguments)
    {
        moduleCalls.push_back({method, std::move(arguments)});
    }

    std::vector<std::uint8_t> SentCodes() const
    {
        // Codes come out in send order, one per entry of sent.
        std::vector<std::uint8_t> codes;
        for (const RecordingHost::Sent& s : sent)
            codes.push_back(s.command.GetCode());
        return codes;
    }

    // Held as a pointer so a test can swap languages before building a dialog; GetSidText reads it
    // at each call.
    const LanguageTable* table = &LanguageTable::English();
    std::vector<ModuleCall> moduleCalls;
    // One name per slot from NameSlot: channels 0 to 15, then the effect bus at 16, all bytes zero
    // until set.
    std::array<ChannelNameBytes, 17> channelNames{};
    std::vector<std::pair<int, ChannelNameBytes>> namesSet;
    // Every channel leads a group of its own, as in the default image.
    std::array<int, 16> linkMasks{1, 2, 4, 8, 16, 32, 64, 128, 1, 2, 4, 8, 16, 32, 64, 128};
    // Starts inside the 1 to 250 range that SetDeviceId accepts, and is the id SetDeviceAddress
    // puts in its command.
    std::uint8_t deviceId = 1;
    bool refreshing = false;
    std::vector<RecordingHost::Sent> sent;
    // Stays empty until SetExitConfirmed is called, so a test can tell no answer from a false one.
    std::optional<bool> exitConfirmed;
    int closeRequests = 0;
    QStringList ports;
    QString comPortName;
    QStringList opened;
    int offlineRequests = 0;
    bool linkControlsEnabled = false;
    int disconnectRequests = 0;
    int progressFinished = 0;
    bool usbDevice = false;
    std::uint32_t deviceIp = 0;
    int addressConnects = 0;
    int hidReopens = 0;
    // As with exitConfirmed, empty means SetAutoNetwork was never called.
    std::optional<bool> autoNetwork;
    QStringList socketAddresses;
    QStringList information;
    bool connected = false;
    std::vector<std::pair<int, PresetNameBytes>> stored;
    std::vector<int> recalled;
    int factoryResets = 0;
    std::vector<int> eqResets;
};
