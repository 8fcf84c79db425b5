#pragma once

#include "protocol/ChannelIndex.h"
#include "protocol/Commands.h"
#include "protocol/ModelHost.h"
#include "protocol/PackedRecords.h"
#include "protocol/PresetBody.h"
#include "protocol/PresetFile.h"
#include "protocol/PresetNameLists.h"
#include "protocol/UnitImageLayout.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

// The editor's copy of every processor parameter: the unit image, the preset-used flags,
// the system block, and the buffers the transfers assemble presets in.
//
// Channels: 0 to 7 inputs, 8 to 15 outputs, 18 the effect bus. Values are device codes.
// An argument outside the range a member names (a channel, band, group or preset index)
// leaves the model alone and sends nothing; accessors give 0 for it.
//
// An edit of an input or output applies to its link group: the setter stores the value for
// every member and for the edited channel, then sends one command for the edited channel.
// While the host is refreshing, setters store without sending, except SetAecParam,
// SetPhantom and SetInputLevel.
class LUnitControl {
public:
    LUnitControl(ModelHost& host, PresetNameLists& presetLists);

    void LoadDefaults();
    const UnitImageBytes& GetImage() const { return image; }

    // Link groups and channel copy (inputs and outputs only).
    std::uint16_t GetLinkGroup(int channel) const;
    std::uint16_t GetLinkMask(int channel) const;
    // The channels an edit of an input or output applies to: its link group and the edited
    // channel itself. The setters store into these, and whatever keeps the members' controls in
    // step visits the same set.
    std::uint16_t MemberMask(int channel) const;
    // Calls visit(member) for each of them in ascending order.
    template <typename Visit>
    void ForEachMember(int channel, Visit visit) const
    {
        const std::uint16_t members = MemberMask(channel);
        const int sideStart = channel - IndexInSide(channel);
        for (int j = 0; j < ChannelIndex::ChannelsPerSide; ++j)
            if (members & (1u << j))
                visit(sideStart + j);
    }
    // Model only; both channels of one side. The destination keeps its name, link mask and,
    // for outputs, its routing.
    void CopyChannel(int source, int destination);

    // Preset-used flags, index 0 to 20 for U01 to U21. A payload shorter than 21 bytes is ignored.
    void ApplyPresetFlags(std::span<const std::uint8_t> payload);
    bool IsPresetStored(int index) const;
    void MarkPresetStored(int index);
    // The first 14 bytes become the preset name; a shorter vector is ignored.
    void ApplyPresetName(std::span<const std::uint8_t> name);
    PresetNameBytes GetPresetName() const;

    // Read accessors: what is stored, unconverted.
    std::uint16_t GetGain(int channel) const;
    // Inputs keep no delay: 0.
    std::uint16_t GetDelay(int channel) const;
    bool IsPeqBandBypassed(int channel, int band) const;
    WordAndHalf GetPeqBand(int channel, int band) const;
    WordAndHalf GetDefaultPeqBand(int channel, int band) const;
    // EQ bands of the channel: 5 for inputs and the effect bus, 7 for outputs, 0 for no channel.
    static int BandCount(int channel);
    // An output's routing mask; for the effect bus its input mask.
    std::uint16_t GetMatrix(int channel) const;
    TwoWords GetCompressor(int channel) const;
    WordAndHalf GetGate(int input) const;
    TwoWords GetCutFilters(int channel) const;
    bool GetPolarity(int channel) const;
    bool IsMuted(int channel) const;
    ChannelNameBytes GetChannelName(int channel) const;
    std::uint16_t GetFbtLevel(int input) const;
    bool GetPhantom(int input) const;
    std::uint8_t GetInputLevel(int input) const;
    std::uint16_t GetDelayUnit() const;
    // Whole-EQ bypass: the input mask for 0 to 7, the effect bus word for 18, else the output mask.
    std::uint16_t GetEqBypassMask(int channel) const;
    std::uint8_t GetEffectOn() const;
    std::uint8_t GetEffectVolume() const;
    std::uint8_t GetCameraDefault() const;
    std::uint16_t GetAutoMixSlope() const;
    TwoWordsAndHalf GetAutoMix() const;
    TwoWordsAndHalf GetCameraTracking() const;
    WordAndHalf GetAecParams() const;
    TwoWords GetEchoParams() const;
    TwoWords GetReverbParams() const;
    std::uint16_t GetTestSignal() const;
    std::uint16_t GetTestFrequency() const;
    std::uint16_t GetWorkStatus() const;
    // Selector 0 the inputs, anything else the outputs.
    std::uint32_t GetSubCtrl(int selector) const;
    // volume | mute << 8 | members << 16.
    std::uint32_t GetGroupCtrl(int group) const;

    // Stores whose commands the callers send themselves.
    void SetEchoParams(TwoWords echo);
    void SetReverbParams(TwoWords reverb);
    void SetEqBypassMask(int channel, std::uint16_t mask);
    void SetWorkStatus(std::uint16_t status);

    // Setters: store, then send one command.
    void SetGain(int channel, std::uint16_t gain);
    void SetMute(int channel, std::uint8_t mute);
    void SetPolarity(int channel, std::uint8_t polarity);
    // Stored for outputs only; sent for inputs too.
    void SetDelay(int channel, std::uint16_t samples);
    // The edited channel's band bypass bit follows bypass; its whole band-bypass mask then
    // goes to every member. Marks the channel's curve dirty, refreshing or not.
    void SetPeqBand(int channel, int band, WordAndHalf peqBand, std::uint8_t bypass);
    // Both take the whole cut-filter record and store their own half.
    void SetHighPass(int channel, TwoWords cutFilters);
    void SetLowPass(int channel, TwoWords cutFilters);
    void SetGate(int input, WordAndHalf gate);
    void SetCompressor(int channel, TwoWords compressor);
    // Stored for inputs only; sent for any channel.
    void SetFbtLevel(int channel, std::uint8_t level);
    void SetPhantom(int input, std::uint8_t phantom);
    // Line input (level 0) also switches phantom power off, without a phantom command.
    void SetInputLevel(int input, std::uint8_t level);
    // The edited output alone. For the effect bus, inputs that leave the bus also leave the
    // automatic mixer and camera tracking.
    void SetMatrix(int channel, std::uint16_t mask);
    void SetLinkGroup(int channel, std::uint16_t mask);
    void SetChannelName(int channel, const ChannelNameBytes& name);
    void SetDelayUnit(std::uint16_t unit);
    void SetSubCtrl(int selector, std::uint32_t word);
    void SetGroupCtrl(int group, std::uint32_t word);
    void SetEffectOutput(std::uint8_t effectOn, std::uint8_t volume);
    void SetAutoMix(TwoWordsAndHalf block);
    void SetCameraTracking(TwoWordsAndHalf block);
    void SetAutoMixSlope(std::uint16_t slope);
    void SetCameraDefault(std::uint8_t input);
    // Types 0 to 5 are stored; every type is sent.
    void SetAecParam(std::uint16_t type, std::uint8_t value);

    // Replies of the read-out and the transfers. A payload shorter than its record is ignored.
    // Chunks: [index, 50 bytes]; index 25 or more ends the preset.
    void ApplyImageChunk(std::span<const std::uint8_t> payload);
    void ApplyPresetSlotChunk(int presetNumber, std::span<const std::uint8_t> payload);
    void ApplySystemBlock(std::span<const std::uint8_t> payload);
    void ApplyGroupTable(std::span<const std::uint8_t> payload);
    void ResetPresetNameLists();
    // Payload [preset index, 14 name bytes] of preset presetNumber (1 to 21).
    void ShowPresetName(int presetNumber, std::span<const std::uint8_t> payload);

    // The signature and the preset body: a preset file without its line end.
    std::string SerializePreset() const;
    // Takes the body into the image and sends every parameter, forced.
    void LoadPresetAndSend(const PresetBodyBytes& body);
    // The unit file of the uploaded presets.
    BSTM UnitFileBytes() const;

    // The image and every preset travel in chunks of 50 bytes, 26 to the whole.
    static constexpr std::size_t ChunkSize = 50;
    static constexpr std::size_t ChunkCount = 26;

private:
    // Forced commands always join the send queue; a preset's parameter burst sends only these.
    static constexpr bool Forced = true;

    // Where inputs, outputs and the effect bus hold one field, relative to their record;
    // empty for a kind without it.
    struct FieldPlaces {
        std::optional<std::size_t> input;
        std::optional<std::size_t> output;
        std::optional<std::size_t> effect;
    };

    std::uint16_t Word(std::size_t offset) const { return ReadU16(image, offset); }
    void SetWord(std::size_t offset, std::uint32_t value) { WriteU16(image, offset, value); }
    void SetMaskBits(std::size_t offset, std::uint32_t bits, bool set);

    // Record of an input, output or the effect bus.
    static std::size_t RecordOf(int channel);
    // Absolute offset of the channel's field, or nothing when its kind lacks it.
    static std::optional<std::size_t> FieldOf(int channel, const FieldPlaces& places);
    static FieldPlaces BandPlaces(int band);
    // The channel's field in the unit settings: the input or the output one.
    static std::size_t SettingsField(int channel, std::size_t inputField, std::size_t outputField);
    static std::size_t PeqBypassMaskOffset(int channel);
    std::uint16_t WordOf(int channel, const FieldPlaces& places) const;

    // Calls write(absolute offset) for the effect bus, or for every member of an input or
    // output; false when the channel's kind lacks the field.
    template <typename Write>
    bool StoreForGroup(int channel, const FieldPlaces& places, Write write)
    {
        if (!FieldOf(channel, places))
            return false;
        if (KindOf(channel) == ChannelKind::Effect) {
            write(RecordOf(channel) + *places.effect);
            return true;
        }
        const std::size_t field = KindOf(channel) == ChannelKind::Input ? *places.input : *places.output;
        ForEachMember(channel, [&](int member) { write(RecordOf(member) + field); });
        return true;
    }

    MutablePresetRecordView PresetRecordBytes();
    std::uint8_t DeviceId() const { return host.GetDeviceId(); }
    void Send(const LCmd& command, bool force) { host.SendCommand(command, force); }
    void SendUnlessRefreshing(const LCmd& command, bool force = false);
    // Cut-filter commands from one half of the record: type | frequency << 16.
    CM_MCS_HIGH_PASS HighPassCommand(int channel, std::uint32_t half) const;
    CM_MCS_LOW_PASS LowPassCommand(int channel, std::uint32_t half) const;

    // Returns true when the chunk ends the preset.
    bool StoreChunk(std::span<const std::uint8_t> payload);
    void SendInputs();
    void SendEffectBus(const PresetBodyBytes& body);
    void SendOutputs();
    void SendMutes();
    void SendPeqBands();

    ModelHost& host;
    PresetNameLists& presetLists;
    UnitImageBytes image{};
    PresetFlags presetStored{};
    SystemBlockBytes systemBlock{};
    std::array<std::uint8_t, ChunkSize * ChunkCount> chunkBuffer{};
    PresetSlots presetSlots{};
};
