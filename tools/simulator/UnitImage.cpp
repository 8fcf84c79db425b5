/*
 * Reads and writes little-endian integers in the parameter image and builds the factory-default
 * image. DefaultUnitImage starts from all-zero bytes and fills in the group entries, the preset
 * name, each input and output channel, the effect bus and a few settings, at offsets taken from
 * layout. Every byte goes through at(), so an offset past the image throws std::out_of_range
 * instead of writing out of bounds.
 */
#include "simulator/UnitImage.h"

#include <string>
#include <string_view>

namespace zpt550sim {

using namespace layout;

std::uint16_t Get16(const UnitImage& image, std::size_t offset)
{
    // The low byte comes first: bytes 0x34 then 0x12 give 0x1234. The second byte is promoted to
    // int before the shift, so no bits are lost.
    return static_cast<std::uint16_t>(image.at(offset) | image.at(offset + 1) << 8);
}

void Set16(UnitImage& image, std::size_t offset, std::uint16_t value)
{
    image.at(offset) = static_cast<std::uint8_t>(value);
    image.at(offset + 1) = static_cast<std::uint8_t>(value >> 8);
}

void Set32(UnitImage& image, std::size_t offset, std::uint32_t value)
{
    // The low half goes to offset and the high half to offset + 2, so 100 is stored as the bytes
    // 100, 0, 0, 0.
    Set16(image, offset, static_cast<std::uint16_t>(value));
    Set16(image, offset + 2, static_cast<std::uint16_t>(value >> 16));
}

namespace {

void PutText(UnitImage& image, std::size_t offset, std::string_view text)
{
    // No terminator is written, and bytes past the text keep their value; "In1" fills 3 of the 8
    // name bytes and leaves 5 zeros.
    for (std::size_t i = 0; i < text.size(); ++i)
        image.at(offset + i) = static_cast<std::uint8_t>(text[i]);
}

void PutFields(UnitImage& image, std::size_t offset, std::initializer_list<std::uint16_t> fields)
{
    for (std::uint16_t field : fields) {
        Set16(image, offset, field);
        // Each field takes two bytes, so {0, 2999, 0} fills six bytes starting at offset.
        offset += 2;
    }
}

void PutBands(UnitImage& image, std::size_t offset, std::initializer_list<std::uint16_t> frequencies)
{
    constexpr std::uint16_t flatGain = 120;
    constexpr std::uint8_t defaultQ = 25;
    for (std::uint16_t frequency : frequencies) {
        // Each 6-byte band holds two 16-bit fields, then a Q byte and a zero byte. Five bands span
        // 30 bytes, from in::Bands 18 to in::Cut 48.
        PutFields(image, offset, {flatGain, frequency});
        image.at(offset + 4) = defaultQ;
        image.at(offset + 5) = 0;
        offset += BandSize;
    }
}

void PutCutFilters(UnitImage& image, std::size_t offset)
{
    PutFields(image, offset, {0, 0, 0, 300});
}

void PutDefaultInput(UnitImage& image, std::size_t i)
{
    const std::size_t base = Input(i);
    PutText(image, base + in::Name, "In" + std::to_string(i + 1));
    PutFields(image, base + in::Gate, {0, 2999, 0});
    PutBands(image, base + in::Bands, {49, 101, 148, 200, 255});
    PutCutFilters(image, base + in::Cut);
    // Only bit i is set: i = 2 stores 4.
    Set16(image, base + in::Link, static_cast<std::uint16_t>(1U << i));
}

void PutDefaultEffectBus(UnitImage& image)
{
    PutText(image, Effect + eff::Name, "Aux");
    image.at(Effect + eff::Volume) = 55;
    image.at(Effect + eff::CameraDefault) = 1;
    PutFields(image, Effect + eff::AutoMix, {99, 2999, 180, 1, 0});
    PutFields(image, Effect + eff::Camera, {99, 2999, 180, 1, 0});
    PutBands(image, Effect + eff::Bands, {49, 101, 148, 200, 255});
    PutFields(image, Effect + eff::Echo, {10, 200, 60, 80});
    PutFields(image, Effect + eff::Reverb, {50, 12, 139, 30});
    PutFields(image, Effect + eff::Compressor, {0, 49, 199, 220});
    // Only bytes 2 and 3 of the Aec block are set; the other bytes stay zero.
    image.at(Effect + eff::Aec + 2) = 2;
    image.at(Effect + eff::Aec + 3) = 4;
    Set16(image, Effect + eff::Gain, 280);
}

void PutDefaultOutput(UnitImage& image, std::size_t o)
{
    const std::size_t base = Output(o);
    PutText(image, base + out::Name, "Out" + std::to_string(o + 1));
    Set16(image, base + out::Routing, static_cast<std::uint16_t>(1U << o));
    PutCutFilters(image, base + out::Cut);
    PutBands(image, base + out::Bands, {31, 71, 118, 161, 200, 240, 270});
    PutFields(image, base + out::Compressor, {0, 49, 199, 220});
    Set16(image, base + out::Gain, 280);
    Set16(image, base + out::Link, static_cast<std::uint16_t>(1U << o));
}

} // namespace

UnitImage DefaultUnitImage()
{
    UnitImage image{};
    for (std::size_t g = 0; g < GroupCount; ++g)
        image.at(GroupTable + GroupEntrySize * g) = 100;
    PutText(image, PresetName, "Default Preset");
    // Inputs and outputs both number SideChannels, so one loop fills both kinds of channel.
    for (std::size_t i = 0; i < SideChannels; ++i) {
        PutDefaultInput(image, i);
        PutDefaultOutput(image, i);
    }
    PutDefaultEffectBus(image);
    Set32(image, Settings + us::SubInputs, 100);
    Set32(image, Settings + us::SubOutputs, 100);
    Set16(image, Settings + us::WorkStatus, 1);
    return image;
}

} // namespace zpt550sim
