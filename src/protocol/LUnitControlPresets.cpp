/*
 * Moves whole presets between the processor, the byte image and files. Chunked transfers are
 * collected by StoreChunk in chunkBuffer and, once the closing chunk arrives, unpacked either into
 * the live preset record plus trailing settings or into one stored preset slot; the system block
 * and group table arrive as single payloads. LoadPresetAndSend writes a preset body into the image
 * and then replays every parameter to the processor as forced commands, reading each value back
 * through the getters. Preset names from the processor feed both the recall and the store name
 * lists.
 */
#include "protocol/CommandCode.h"
#include "protocol/DefaultUnitImage.h"
#include "protocol/LUnitControl.h"

#include <algorithm>

namespace Layout = UnitImageLayout;
namespace Input = Layout::Input;
namespace Output = Layout::Output;
namespace Effect = Layout::Effect;
namespace Settings = Layout::UnitSettings;
namespace Stream = PresetStreamLayout;
namespace Code = CommandCode;
using ChannelIndex::ChannelsPerSide;
using ChannelIndex::EffectChannel;
using ChannelIndex::FirstOutput;

namespace {

// Index of the final chunk in a transfer; a chunk with this index or higher ends it.
constexpr std::size_t LastChunk = 25;
// Presets are numbered from 1, while slot and store-list arrays are indexed from 0.
constexpr int FirstPresetNumber = 1;

} // namespace

bool LUnitControl::StoreChunk(std::span<const std::uint8_t> payload)
{
    // Byte 0 of the payload is the chunk index, so a full chunk needs ChunkSize data bytes after
    // it; shorter payloads are dropped.
    if (payload.size() < 1 + ChunkSize)
        return false;
    const std::size_t index = payload[0];
    // Each chunk lands at index * ChunkSize, so chunks are placed by index whatever order they
    // arrive in. Clamping start and count keeps the copy inside chunkBuffer for large indexes or
    // long payloads.
    const std::size_t start = std::min(ChunkSize * index, chunkBuffer.size());
    const std::size_t count = std::min(payload.size() - 1, chunkBuffer.size() - start);
    std::copy_n(payload.begin() + 1, count, chunkBuffer.begin() + static_cast<std::ptrdiff_t>(start));
    // Completion depends only on this chunk's index, not on whether every earlier chunk was
    // received.
    return index >= LastChunk;
}

void LUnitControl::ApplyImageChunk(std::span<const std::uint8_t> payload)
{
    // Intermediate chunks only fill the buffer; the image changes once, when the closing chunk
    // arrives.
    if (!StoreChunk(payload))
        return;
    const std::span<const std::uint8_t> stream(chunkBuffer);
    // The body section of the stream is converted into the live preset record of the image.
    StoreBodyInRecord(stream.subspan<Stream::Body, PresetBodyLayout::BodySize>(), PresetRecordBytes());
    const auto trailing = stream.subspan(Stream::TrailingSettings, Stream::TrailingSettingsSize);
    // The trailing settings go just past the settings the body already carries, so the two regions
    // never overlap.
    std::copy(trailing.begin(), trailing.end(), image.begin() + Layout::Settings + PresetBodyLayout::CarriedSettingsSize);
}

void LUnitControl::ApplyPresetSlotChunk(int presetNumber, std::span<const std::uint8_t> payload)
{
    // Short-circuiting keeps an invalid preset number from storing its chunk in the shared buffer
    // at all.
    if (presetNumber < FirstPresetNumber || presetNumber > ChannelIndex::PresetCount || !StoreChunk(payload))
        return;
    PresetSlotBytes& slot = presetSlots[static_cast<std::size_t>(presetNumber - FirstPresetNumber)];
    // Slot byte 0 records the preset number; the assembled stream fills the remaining bytes.
    slot[0] = static_cast<std::uint8_t>(presetNumber);
    std::copy_n(chunkBuffer.begin(), slot.size() - 1, slot.begin() + 1);
}

void LUnitControl::ApplySystemBlock(std::span<const std::uint8_t> payload)
{
    // A payload shorter than the block is ignored, and bytes past the block size are dropped.
    if (payload.size() >= systemBlock.size())
        std::copy_n(payload.begin(), systemBlock.size(), systemBlock.begin());
}

void LUnitControl::ApplyGroupTable(std::span<const std::uint8_t> payload)
{
    if (payload.size() >= Layout::GroupTableSize)
        std::copy_n(payload.begin(), Layout::GroupTableSize, image.begin() + Layout::GroupTable);
}

void LUnitControl::ResetPresetNameLists()
{
    const PresetNameBytes name = DefaultPresetNameBytes();
    // The recall list is indexed by preset number (1-based) and the store list by number - 1, so
    // both receive the same name per preset.
    for (int number = FirstPresetNumber; number <= ChannelIndex::PresetCount; ++number) {
        presetLists.SetRecallPresetName(number, name);
        presetLists.SetStorePresetName(number - FirstPresetNumber, name);
    }
}

void LUnitControl::ShowPresetName(int presetNumber, std::span<const std::uint8_t> payload)
{
    PresetNameBytes name;
    if (presetNumber < FirstPresetNumber || presetNumber > ChannelIndex::PresetCount || payload.size() < 1 + name.size())
        return;
    // Byte 0 of the payload is skipped; zero bytes in the name are shown as spaces.
    std::transform(payload.begin() + 1, payload.begin() + 1 + static_cast<std::ptrdiff_t>(name.size()), name.begin(),
                   [](std::uint8_t byte) { return byte == 0 ? std::uint8_t{' '} : byte; });
    presetLists.SetRecallPresetName(presetNumber, name);
    presetLists.SetStorePresetName(presetNumber - FirstPresetNumber, name);
}

std::string LUnitControl::SerializePreset() const
{
    // The body is rebuilt from the preset record in the image, so unsent edits made through the
    // setters are included.
    const PresetBodyBytes body = BodyFromRecord(PresetRecordView(image.data() + Layout::PresetRecord, Layout::PresetRecordSize));
    // A std::string is used as a byte buffer: the signature comes first, then the raw body bytes,
    // which may include zeros.
    std::string text(FileSignature);
    text.append(body.begin(), body.end());
    return text;
}

BSTM LUnitControl::UnitFileBytes() const
{
    return BuildUnitFile(systemBlock, presetStored, presetSlots);
}

void LUnitControl::LoadPresetAndSend(const PresetBodyBytes& body)
{
    // The body must be stored before sending, because every command below reads its value back
    // from the image.
    StoreBodyInRecord(body, PresetRecordBytes());
    // The fixed sequence opens with the begin-parameters command and the preset name, then sends
    // each group of parameters.
    Send(CM_MCS_CMD(DeviceId(), Code::CM_MCS_BEGIN_PARAMS, 1), Forced);
    Send(CM_MCS_PRESETNAME(DeviceId(), GetPresetName()), Forced);
    SendInputs();
    SendEffectBus(body);
    SendOutputs();
    SendMutes();
    SendPeqBands();
    // Sub-control words go out for both selectors: 0 for inputs and 1 for outputs.
    for (int selector : {0, 1})
        Send(CM_MCS_DSP_SUB_CTRL(DeviceId(), static_cast<std::uint32_t>(selector), GetSubCtrl(selector)), Forced);
}

void LUnitControl::SendInputs()
{
    const std::uint8_t id = DeviceId();
    for (int input = 0; input < ChannelsPerSide; ++input) {
        const std::size_t record = RecordOf(input);
        const WordAndHalf gate = GetGate(input);
        const TwoWords cutFilters = GetCutFilters(input);
        Send(CM_MCS_CHANNEL_NAME(id, input, GetChannelName(input)), Forced);
        // Phantom and input level are single record bytes, sent as stored.
        Send(CM_MCS_CMD(id, Code::CM_MCS_PHANTOM, input, image[record + Input::Phantom]), Forced);
        Send(CM_MCS_CMD(id, Code::CM_MCS_INPUT_LEVEL, input, image[record + Input::Level]), Forced);
        // The FBT level is a word in the image, but only its low byte goes out.
        Send(CM_MCS_CMD(id, Code::CM_MCS_FBT_LEVEL, input, GetFbtLevel(input) & 0xFF), Forced);
        Send(CM_MCS_GATE(id, input, gate.w, gate.h), Forced);
        // The 32-bit high-pass and low-pass halves are each split into two 16-bit command fields.
        Send(HighPassCommand(input, cutFilters.w0), Forced);
        Send(LowPassCommand(input, cutFilters.w1), Forced);
        Send(CM_MCS_GAIN(id, input, GetGain(input)), Forced);
        Send(CM_MCS_POLARITY(id, input, Word(record + Input::Polarity)), Forced);
        // Only the low eight bits of the link mask are sent.
        Send(CM_MCS_CMD(id, Code::CM_MCS_LINK, input, GetLinkMask(input) & 0xFF), Forced);
    }
}

// The effect bus input mask goes out as the file's whole 16-bit field, though the model
// keeps only its low byte.
void LUnitControl::SendEffectBus(const PresetBodyBytes& body)
{
    const std::uint8_t id = DeviceId();
    const TwoWordsAndHalf autoMix = GetAutoMix();
    const TwoWordsAndHalf camera = GetCameraTracking();
    const TwoWords echo = GetEchoParams();
    const TwoWords reverb = GetReverbParams();
    const TwoWords compressor = GetCompressor(EffectChannel);
    Send(CM_MCS_CHANNEL_NAME(id, EffectChannel, GetChannelName(EffectChannel)), Forced);
    Send(CM_MCS_MATRIX(id, EffectChannel, ReadU16(body, PresetBodyLayout::EffectInputMask)), Forced);
    // The effect switch and volume travel together in one command.
    Send(CM_MCS_CMD(id, Code::CM_MCS_EFFECT_OUTPUT, GetEffectOn(), GetEffectVolume()), Forced);
    Send(CM_MCS_CMD(id, Code::CM_MCS_CAMERA_DEFAULT, GetCameraDefault()), Forced);
    Send(CM_MCS_CMD(id, Code::CM_MCS_AUTOMIX_SLOPE, GetAutoMixSlope() & 0xFF), Forced);
    Send(CM_MCS_MIX_GATE(id, ChannelIndex::AutoMixBlock, autoMix.w0, autoMix.w1, autoMix.h), Forced);
    Send(CM_MCS_MIX_GATE(id, ChannelIndex::CameraBlock, camera.w0, camera.w1, camera.h), Forced);
    Send(CM_MCS_ECHO(id, echo.w0, echo.w1), Forced);
    Send(CM_MCS_RVB(id, reverb.w0, reverb.w1), Forced);
    Send(CM_MCS_COMP(id, EffectChannel, compressor.w0, compressor.w1), Forced);
    // Sends each echo-canceller parameter byte as its own command, with the loop counter as the
    // parameter type.
    for (std::uint32_t type = 0; type < Effect::AecParamCount; ++type)
        Send(CM_MCS_CMD(id, Code::CM_MCS_AEC_PARAM, type, image[Layout::EffectField(Effect::AecParams + type)]), Forced);
    Send(CM_MCS_GAIN(id, EffectChannel, GetGain(EffectChannel)), Forced);
}

void LUnitControl::SendOutputs()
{
    const std::uint8_t id = DeviceId();
    // Output channels run from FirstOutput for one side's worth of channels.
    for (int channel = FirstOutput; channel < FirstOutput + ChannelsPerSide; ++channel) {
        const TwoWords cutFilters = GetCutFilters(channel);
        const TwoWords compressor = GetCompressor(channel);
        Send(CM_MCS_CHANNEL_NAME(id, channel, GetChannelName(channel)), Forced);
        Send(CM_MCS_MATRIX(id, channel, GetMatrix(channel)), Forced);
        Send(HighPassCommand(channel, cutFilters.w0), Forced);
        Send(LowPassCommand(channel, cutFilters.w1), Forced);
        Send(CM_MCS_COMP(id, channel, compressor.w0, compressor.w1), Forced);
        Send(CM_MCS_GAIN(id, channel, GetGain(channel)), Forced);
        Send(CM_MCS_POLARITY(id, channel, Word(RecordOf(channel) + Output::Polarity)), Forced);
        Send(CM_MCS_DELAY(id, channel, GetDelay(channel)), Forced);
        Send(CM_MCS_CMD(id, Code::CM_MCS_LINK, channel, GetLinkMask(channel) & 0xFF), Forced);
    }
}

void LUnitControl::SendMutes()
{
    const std::uint8_t id = DeviceId();
    for (int input = 0; input < ChannelsPerSide; ++input)
        Send(CM_MCS_MUTE(id, input, IsMuted(input) ? 1 : 0), Forced);
    // The effect mute is a whole word, so its low byte is sent instead of a 0/1 flag.
    Send(CM_MCS_MUTE(id, EffectChannel, Word(Layout::Settings + Settings::EffectMute) & 0xFF), Forced);
    for (int channel = FirstOutput; channel < FirstOutput + ChannelsPerSide; ++channel)
        Send(CM_MCS_MUTE(id, channel, IsMuted(channel) ? 1 : 0), Forced);
}

void LUnitControl::SendPeqBands()
{
    // Channels 0-7 come first, then the effect bus, then channels 8-15.
    static constexpr std::array<int, 17> ChannelOrder = {0, 1, 2, 3, 4, 5, 6, 7, EffectChannel,
                                                         8, 9, 10, 11, 12, 13, 14, 15};
    const std::uint8_t id = DeviceId();
    for (const int channel : ChannelOrder) {
        for (int band = 0; band < BandCount(channel); ++band) {
            const WordAndHalf peqBand = GetPeqBand(channel, band);
            // Each band goes out with its bypass bit, read from the channel's bypass mask.
            Send(CM_MCS_PEQ(id, channel, band, peqBand.w, peqBand.h, IsPeqBandBypassed(channel, band) ? 1 : 0),
                 Forced);
        }
    }
}
