#include "simulator/RealisticUnit.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace zpt550sim {

using namespace layout;

namespace {

// Band record fields, and the band types of the editor's list.
constexpr std::size_t BandQ = 4;
constexpr std::size_t BandType = 5;
constexpr std::uint8_t PeakType = 0;
constexpr std::uint8_t LowShelfType = 1;
constexpr std::uint8_t HighShelfType = 2;
constexpr std::uint16_t FlatGainCode = 120;
constexpr std::uint16_t GainCodesPerDb = 10;
// Channel gain: 0 dB, 0.1 dB a code above it.
constexpr std::uint16_t ZeroDbGainCode = 280;
// Cut-filter slope types run from 1 to 20 (0 is the bypass).
constexpr std::uint16_t SlopeTypes = 20;

constexpr std::array<std::string_view, SideChannels> InputNames{
    "Lectern", "Chair L", "Chair R", "Panel 1", "Panel 2", "Wireless", "PC L", "PC R"};
constexpr std::array<std::string_view, SideChannels> OutputNames{
    "Main L", "Main R", "Fill", "Record", "Stream", "Monitor", "Hearing", "Lobby"};

// Leaders and the member each takes along, by index on its side.
struct LinkedPair {
    std::size_t leader;
    std::size_t member;
};
constexpr std::array<LinkedPair, 2> InputPairs{{{1, 2}, {6, 7}}};
constexpr std::array<LinkedPair, 1> OutputPairs{{{0, 1}}};

// Zero-padded, as the editor names a channel.
void PutName(UnitImage& image, std::size_t offset, std::string_view name)
{
    std::fill_n(image.begin() + static_cast<std::ptrdiff_t>(offset), ChannelNameSize, std::uint8_t{0});
    std::copy(name.begin(), name.end(), image.begin() + static_cast<std::ptrdiff_t>(offset));
}

// Shelves at both ends and peaks between, gains of 3 to 9 dB alternating up and down, spread
// over the band and Q ranges so that no two channels draw the same curve. Another room turns
// the alternation round and moves every band up a little.
void PutBands(UnitImage& image, std::size_t offset, std::size_t count, std::size_t channel, std::size_t room)
{
    for (std::size_t band = 0; band < count; ++band) {
        const std::size_t at = offset + band * BandSize;
        const auto gainDb = static_cast<std::uint16_t>(3 + (channel + band) % 7);
        const std::uint16_t gain = (band + room) % 2 == 0 ? FlatGainCode - gainDb * GainCodesPerDb
                                                          : FlatGainCode + gainDb * GainCodesPerDb;
        const auto frequency = static_cast<std::uint16_t>(40 + band * 220 / count + channel * 3 + room * 4);
        Set16(image, at, gain);
        Set16(image, at + 2, frequency);
        image.at(at + BandQ) = static_cast<std::uint8_t>(15 + (band * 11 + channel * 5 + room * 3) % 40);
        image.at(at + BandType) = band == 0 ? LowShelfType : band + 1 == count ? HighShelfType : PeakType;
    }
}

// Low cut between 60 and 125 Hz, high cut between 12 and 18 kHz, slopes walking through the list
// from input A's Linkwitz-Riley 24 dB low cut; another room moves them a little.
void PutCuts(UnitImage& image, std::size_t offset, std::size_t channel, std::size_t room)
{
    Set16(image, offset, static_cast<std::uint16_t>(1 + (9 + channel * 3 + room) % SlopeTypes));
    Set16(image, offset + 2, static_cast<std::uint16_t>(48 + channel * 2 + room));
    Set16(image, offset + 4, static_cast<std::uint16_t>(1 + (channel * 7 + 5 + room) % SlopeTypes));
    Set16(image, offset + 6, static_cast<std::uint16_t>(278 + channel - room));
}

// The member takes the leader's settings, from its first setting up to the link mask, as a copy
// made when the link is set; the leader's mask then holds it and its own mask is empty.
void Link(UnitImage& image, std::size_t leaderRecord, std::size_t memberRecord, std::size_t memberIndex,
          std::size_t firstSetting, std::size_t linkMask)
{
    const auto from = image.begin() + static_cast<std::ptrdiff_t>(leaderRecord);
    std::copy(from + static_cast<std::ptrdiff_t>(firstSetting), from + static_cast<std::ptrdiff_t>(linkMask),
              image.begin() + static_cast<std::ptrdiff_t>(memberRecord + firstSetting));
    Set16(image, leaderRecord + linkMask, static_cast<std::uint16_t>(Get16(image, leaderRecord + linkMask) | 1U << memberIndex));
    Set16(image, memberRecord + linkMask, 0);
}

} // namespace

UnitImage RealisticUnitImage(int room)
{
    const auto variant = static_cast<std::size_t>(room);
    UnitImage image = DefaultUnitImage();
    constexpr std::string_view presetName = "Board Room    ";
    std::copy(presetName.begin(), presetName.end(), image.begin() + static_cast<std::ptrdiff_t>(PresetName));
    for (std::size_t c = 0; c < SideChannels; ++c) {
        PutName(image, Input(c) + in::Name, InputNames[c]);
        image.at(Input(c) + in::Phantom) = c < 6 ? 1 : 0;
        PutBands(image, Input(c) + in::Bands, InputBands, c, variant);
        PutCuts(image, Input(c) + in::Cut, c, variant);
        PutName(image, Output(c) + out::Name, OutputNames[c]);
        PutBands(image, Output(c) + out::Bands, OutputBands, c + SideChannels, variant);
        PutCuts(image, Output(c) + out::Cut, c + SideChannels, variant);
        Set16(image, Input(c) + in::Gain, static_cast<std::uint16_t>(ZeroDbGainCode + 20 * (c % 3)));
        Set16(image, Output(c) + out::Gain, static_cast<std::uint16_t>(ZeroDbGainCode - 30 * (c % 2)));
        // The room outputs take the microphones (A to F) and the effect bus, the rest every input.
        Set16(image, Output(c) + out::Routing, static_cast<std::uint16_t>(c < 4 ? 0x13F : 0x1FF));
    }
    PutBands(image, Effect + eff::Bands, InputBands, 2 * SideChannels, variant);
    image.at(Effect + eff::On) = 1;
    for (const LinkedPair& pair : InputPairs)
        Link(image, Input(pair.leader), Input(pair.member), pair.member, in::Phantom, in::Link);
    for (const LinkedPair& pair : OutputPairs)
        Link(image, Output(pair.leader), Output(pair.member), pair.member, out::Cut, out::Link);
    return image;
}

} // namespace zpt550sim
