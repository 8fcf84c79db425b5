/*
 * Builds the settings image a whole unit starts from. A zeroed byte array is filled record by
 * record at offsets from UnitImageLayout: group table, preset name, eight inputs, the effect bus,
 * eight outputs, then unit settings. Multi-byte values go through WriteU16 and WriteU32, and every
 * field not written stays zero. DefaultUnitImage returns a reference to one function-local static,
 * built on first use and shared by every caller.
 */
#include "protocol/DefaultUnitImage.h"

#include "protocol/LittleEndian.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

namespace Layout = UnitImageLayout;
using ChannelIndex::ChannelsPerSide;

constexpr std::uint8_t GroupVolume = 100;
constexpr std::uint16_t GateRelease = 2999;
constexpr std::uint16_t BandGain = 120; // 0 dB
constexpr std::uint8_t BandQ = 25;
constexpr std::uint16_t LowPassFrequency = 300;
// The array sizes decide how many bands PutBands fills: five per input and the effect bus, seven
// per output.
constexpr std::array<std::uint16_t, 5> InputBandFrequencies = {49, 101, 148, 200, 255};
constexpr std::array<std::uint16_t, 7> OutputBandFrequencies = {31, 71, 118, 161, 200, 240, 270};
constexpr std::uint16_t ZeroDbGain = 280;
constexpr std::uint8_t EffectVolume = 55;
constexpr std::uint8_t CameraDefaultInput = 1;
// The same five words go to both the automatic mixer and the camera tracking blocks of the effect
// record.
constexpr std::array<std::uint16_t, 5> MixGateDefaults = {99, 2999, 180, 1, 0};
constexpr std::array<std::uint16_t, 4> EchoDefaults = {10, 200, 60, 80};
constexpr std::array<std::uint16_t, 4> ReverbDefaults = {50, 12, 139, 30};
constexpr std::array<std::uint16_t, 4> CompressorDefaults = {0, 49, 199, 220};
constexpr std::array<std::uint8_t, 6> AecDefaults = {0, 0, 2, 4, 0, 0};
constexpr std::uint32_t SubCtrlDefault = 100;
constexpr std::uint16_t WorkStatusForget = 1;

// The text must fit in the field at offset, because nothing checks it. No terminator is written;
// the rest of the field stays zero from the zeroed image.
void PutText(UnitImageBytes& image, std::size_t offset, std::string_view text)
{
    std::copy(text.begin(), text.end(), image.begin() + static_cast<std::ptrdiff_t>(offset));
}

void PutWords(UnitImageBytes& image, std::size_t offset, std::span<const std::uint16_t> words)
{
    // Word i goes to offset + 2 * i, so the five mix-gate defaults fill ten consecutive bytes.
    for (std::size_t i = 0; i < words.size(); ++i)
        WriteU16(image, offset + 2 * i, words[i]);
}

void PutBands(UnitImageBytes& image, std::size_t offset, std::span<const std::uint16_t> frequencies)
{
    for (std::size_t b = 0; b < frequencies.size(); ++b) {
        // Band b starts PeqBandSize * b bytes in. It gets gain code 120, its frequency code and Q
        // code 25, and every other band field stays zero.
        const std::size_t band = offset + Layout::PeqBandSize * b;
        WriteU16(image, band + Layout::PeqBand::Gain, BandGain);
        WriteU16(image, band + Layout::PeqBand::Frequency, frequencies[b]);
        image[band + Layout::PeqBand::Q] = BandQ;
    }
}

void PutCutFilters(UnitImageBytes& image, std::size_t offset)
{
    // Only the low-pass frequency is set. The other cut-filter fields stay zero.
    WriteU16(image, offset + Layout::CutFilter::LowPassFrequency, LowPassFrequency);
}

void PutInput(UnitImageBytes& image, int i)
{
    const std::size_t record = Layout::InputOffset(i);
    // Names count from 1 while i counts from 0, so input 0 is named In1.
    PutText(image, record + Layout::Input::Name, "In" + std::to_string(i + 1));
    WriteU16(image, record + Layout::Input::Gate + Layout::Gate::Release, GateRelease);
    PutBands(image, record + Layout::Input::PeqBands, InputBandFrequencies);
    PutCutFilters(image, record + Layout::Input::CutFilters);
    // Each input's link mask holds only its own bit; for example, input 2 gets 0b100.
    WriteU16(image, record + Layout::Input::LinkMask, 1u << i);
}

void PutEffectBus(UnitImageBytes& image)
{
    namespace Effect = Layout::Effect;
    const std::size_t record = Layout::EffectRecord;
    PutText(image, record + Effect::Name, "Aux");
    image[record + Effect::EffectVolume] = EffectVolume;
    image[record + Effect::CameraDefault] = CameraDefaultInput;
    PutWords(image, record + Effect::AutoMix, MixGateDefaults);
    PutWords(image, record + Effect::CameraTracking, MixGateDefaults);
    PutBands(image, record + Effect::PeqBands, InputBandFrequencies);
    PutWords(image, record + Effect::Echo, EchoDefaults);
    PutWords(image, record + Effect::Reverb, ReverbDefaults);
    PutWords(image, record + Effect::Compressor, CompressorDefaults);
    std::copy(AecDefaults.begin(), AecDefaults.end(), image.begin() + record + Effect::AecParams);
    WriteU16(image, record + Effect::Gain, ZeroDbGain);
}

void PutOutput(UnitImageBytes& image, int o)
{
    const std::size_t record = Layout::OutputOffset(o);
    PutText(image, record + Layout::Output::Name, "Out" + std::to_string(o + 1));
    // Routing and link masks hold only bit o. Output 0 gets 1 and output 7 gets 0x80.
    WriteU16(image, record + Layout::Output::Routing, 1u << o);
    PutCutFilters(image, record + Layout::Output::CutFilters);
    PutBands(image, record + Layout::Output::PeqBands, OutputBandFrequencies);
    PutWords(image, record + Layout::Output::Compressor, CompressorDefaults);
    WriteU16(image, record + Layout::Output::Gain, ZeroDbGain);
    WriteU16(image, record + Layout::Output::LinkMask, 1u << o);
}

void PutSettings(UnitImageBytes& image)
{
    namespace Settings = Layout::UnitSettings;
    WriteU32(image, Layout::Settings + Settings::InputSubCtrl, SubCtrlDefault);
    WriteU32(image, Layout::Settings + Settings::OutputSubCtrl, SubCtrlDefault);
    WriteU16(image, Layout::Settings + Settings::WorkStatus, WorkStatusForget);
}

UnitImageBytes BuildDefaultImage()
{
    // Value-initialised so every byte starts at zero; later steps write only the non-zero fields.
    UnitImageBytes image{};
    // Every group entry gets volume 100, and the rest of each entry stays zero.
    for (std::size_t g = 0; g < Layout::GroupEntryCount; ++g)
        image[Layout::GroupTable + Layout::GroupEntrySize * g + Layout::GroupEntry::Volume] = GroupVolume;
    PutText(image, Layout::PresetName, DefaultPresetName);
    for (int i = 0; i < ChannelsPerSide; ++i)
        PutInput(image, i);
    PutEffectBus(image);
    for (int o = 0; o < ChannelsPerSide; ++o)
        PutOutput(image, o);
    PutSettings(image);
    return image;
}

} // namespace

const UnitImageBytes& DefaultUnitImage()
{
    // Built on the first call only. The returned reference stays valid for the rest of the
    // program.
    static const UnitImageBytes image = BuildDefaultImage();
    return image;
}

PresetNameBytes DefaultPresetNameBytes()
{
    PresetNameBytes name;
    // Copies exactly PresetNameSize bytes. The header's static_assert ties the string length to
    // the array, so the whole array is filled.
    std::copy(DefaultPresetName.begin(), DefaultPresetName.end(), name.begin());
    return name;
}
