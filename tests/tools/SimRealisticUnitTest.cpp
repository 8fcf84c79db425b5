// The realistic unit as the editor's model reads it: every curve a refresh draws is shaped,
// the names and the link groups are the editor's own.
#include "simulator/RealisticUnit.h"

#include "protocol/ChannelIndex.h"
#include "protocol/LUnitControl.h"
#include "protocol/NameBytes.h"

#include "support/RecordingHost.h"
#include "support/SimulatedUnit.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Low 16 bits of a band word that these tests treat as a flat band; every band in use must differ
// from it.
constexpr std::uint32_t FlatGainCode = 120;

class SimRealisticUnit : public ::testing::Test {
protected:
    // Each test starts from a model loaded with the default realistic image.
    SimRealisticUnit() { LoadUnitImage(model, zpt550sim::RealisticUnitImage()); }

    RecordingHost host;
    RecordingPresetLists presetLists;
    // The model is declared after host and presetLists, which it is constructed with, so they are
    // built first.
    LUnitControl model{host, presetLists};
};

// Every channel with EQ bands: the inputs, the outputs and the effect bus.
std::vector<int> EqChannels()
{
    std::vector<int> channels;
    // Inputs and outputs are numbered together from 0 to 2 × ChannelsPerSide − 1, and the effect
    // channel is added on its own.
    for (int channel = 0; channel < 2 * ChannelIndex::ChannelsPerSide; ++channel)
        channels.push_back(channel);
    channels.push_back(ChannelIndex::EffectChannel);
    return channels;
}

} // namespace

TEST_F(SimRealisticUnit, EveryBandAndBothCutsOfEveryChannelAreInUse)
{
    for (const int channel : EqChannels()) {
        for (int band = 0; band < LUnitControl::BandCount(channel); ++band) {
            EXPECT_NE(model.GetPeqBand(channel, band).w & 0xFFFF, FlatGainCode) << channel << " " << band;
            EXPECT_FALSE(model.IsPeqBandBypassed(channel, band)) << channel << " " << band;
        }
        // No band may be bypassed, neither one by one nor through the channel's bypass mask.
        EXPECT_EQ(model.GetEqBypassMask(channel), 0) << channel;
        // The effect channel is left out of the cut-filter checks.
        if (channel == ChannelIndex::EffectChannel)
            continue;
        const TwoWords cuts = model.GetCutFilters(channel);
        EXPECT_NE(cuts.w0 & 0xFFFF, 0U) << "low cut of " << channel;
        EXPECT_NE(cuts.w1 & 0xFFFF, 0U) << "high cut of " << channel;
    }
}

// Reading the other room after this one changes every curve the editor draws.
TEST_F(SimRealisticUnit, TheOtherRoomMovesEveryBandAndCut)
{
    LUnitControl otherRoom{host, presetLists};
    // Image 1 is the other room, loaded into a second model so the two rooms can be compared band
    // by band.
    LoadUnitImage(otherRoom, zpt550sim::RealisticUnitImage(1));
    for (const int channel : EqChannels()) {
        for (int band = 0; band < LUnitControl::BandCount(channel); ++band) {
            const WordAndHalf here = model.GetPeqBand(channel, band);
            const WordAndHalf there = otherRoom.GetPeqBand(channel, band);
            // Every band word must differ between the rooms, and the other room's bands must not
            // be flat either.
            EXPECT_NE(here.w, there.w) << channel << " " << band;
            EXPECT_NE(there.w & 0xFFFF, FlatGainCode) << channel << " " << band;
        }
        if (channel == ChannelIndex::EffectChannel)
            continue;
        EXPECT_NE(model.GetCutFilters(channel).w0, otherRoom.GetCutFilters(channel).w0) << channel;
        EXPECT_NE(model.GetCutFilters(channel).w1, otherRoom.GetCutFilters(channel).w1) << channel;
    }
}

TEST_F(SimRealisticUnit, LinkedMembersHoldTheirLeadersSettings)
{
    struct Pair {
        int leader;
        int member;
    };
    for (const Pair pair : {Pair{1, 2}, Pair{6, 7}, Pair{8, 9}}) {
        // A channel's bit in a member mask is its position within its side, so outputs use the
        // same bits as inputs.
        const auto bit = [](int channel) { return 1U << (channel % ChannelIndex::ChannelsPerSide); };
        // A member's mask holds both itself and its leader, and its bands, low cut and gain must
        // match the leader's.
        EXPECT_EQ(model.MemberMask(pair.member), bit(pair.leader) | bit(pair.member)) << pair.member;
        for (int band = 0; band < LUnitControl::BandCount(pair.leader); ++band)
            EXPECT_EQ(model.GetPeqBand(pair.member, band).w, model.GetPeqBand(pair.leader, band).w);
        EXPECT_EQ(model.GetCutFilters(pair.member).w0, model.GetCutFilters(pair.leader).w0);
        EXPECT_EQ(model.GetGain(pair.member), model.GetGain(pair.leader));
    }
    // Channel 0 is in no group, so its mask is just its own bit.
    EXPECT_EQ(model.MemberMask(0), 1U);
}

TEST_F(SimRealisticUnit, ChannelsAndThePresetCarryTheirRoomNames)
{
    EXPECT_EQ(NameText(model.GetChannelName(0)), "Lectern");
    EXPECT_EQ(NameText(model.GetChannelName(7)), "PC R");
    EXPECT_EQ(NameText(model.GetChannelName(8)), "Main L");
    // The stored preset name is padded with spaces, hence the trim.
    EXPECT_EQ(NameText(model.GetPresetName()).trimmed(), "Board Room");
}
