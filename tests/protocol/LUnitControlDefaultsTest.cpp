/*
 * Checks the factory state of a new LUnitControl model, read through its getters and its raw
 * image: names, link masks, routing, levels, processing records and EQ bands, and that
 * LoadDefaults brings it back after edits. Channels 0 to 7 are inputs, 8 to 15 outputs, and 18 the
 * effect bus named Aux; getters give zero for channels or bands outside their range.
 */
#include "ModelFixture.h"

#include "protocol/UnitImageLayout.h"

using namespace std::string_literals;
namespace Layout = UnitImageLayout;

namespace {

class DefaultModel : public ModelFixture {};

TEST_F(DefaultModel, NamesAreTheFactoryNames)
{
    EXPECT_EQ(ImageText(Layout::PresetName, 14), "Default Preset");
    // Names are 8 bytes, zero-padded.
    EXPECT_EQ(ImageText(Layout::InputOffset(0), 8), "In1\0\0\0\0\0"s);
    EXPECT_EQ(ImageText(Layout::InputOffset(7), 8), "In8\0\0\0\0\0"s);
    EXPECT_EQ(ImageText(Layout::EffectRecord, 8), "Aux\0\0\0\0\0"s);
    EXPECT_EQ(ImageText(Layout::OutputOffset(0), 8), "Out1\0\0\0\0"s);
    EXPECT_EQ(ImageText(Layout::OutputOffset(7), 8), "Out8\0\0\0\0"s);
    EXPECT_EQ(model.GetChannelName(18), (ChannelNameBytes{'A', 'u', 'x', 0, 0, 0, 0, 0}));
}

TEST_F(DefaultModel, EachChannelIsAGroupOfOneAndEachOutputHearsItsInput)
{
    for (int k = 0; k < 8; ++k) {
        // Output 8 + k holds bit k in its mask and group, counted from the first output, just as
        // input k holds bit k.
        EXPECT_EQ(model.GetLinkMask(k), 1u << k);
        EXPECT_EQ(model.GetLinkMask(8 + k), 1u << k);
        EXPECT_EQ(model.GetLinkGroup(8 + k), 1u << k);
        // Output 8 + k is routed from input k; the effect bus starts with no inputs.
        EXPECT_EQ(model.GetMatrix(8 + k), 1u << k);
    }
    EXPECT_EQ(model.GetMatrix(18), 0);
}

TEST_F(DefaultModel, LevelsAndUnitSettings)
{
    EXPECT_EQ(model.GetGain(0), 0);
    EXPECT_EQ(model.GetGain(8), 280);
    EXPECT_EQ(model.GetGain(18), 280);
    EXPECT_EQ(model.GetEffectVolume(), 55);
    EXPECT_EQ(model.GetCameraDefault(), 1);
    for (int group = 0; group < 8; ++group)
        EXPECT_EQ(model.GetGroupCtrl(group), 100u);
    EXPECT_EQ(model.GetSubCtrl(0), 100u);
    EXPECT_EQ(model.GetSubCtrl(1), 100u);
    EXPECT_EQ(model.GetWorkStatus(), 1);
    EXPECT_EQ(model.GetDelayUnit(), 0);
    EXPECT_FALSE(model.IsMuted(3));
    EXPECT_FALSE(model.IsMuted(18));
}

TEST_F(DefaultModel, ProcessingRecords)
{
    EXPECT_EQ(model.GetGate(2), (WordAndHalf{2999u << 16, 0}));
    EXPECT_EQ(model.GetCutFilters(9), (TwoWords{0, 300u << 16}));
    EXPECT_EQ(model.GetCompressor(9), (TwoWords{49u << 16, 220u << 16 | 199}));
    EXPECT_EQ(model.GetCompressor(18), model.GetCompressor(9));
    EXPECT_EQ(model.GetAutoMix(), (TwoWordsAndHalf{2999u << 16 | 99, 1u << 16 | 180, 0}));
    EXPECT_EQ(model.GetCameraTracking(), model.GetAutoMix());
    EXPECT_EQ(model.GetEchoParams(), (TwoWords{200u << 16 | 10, 80u << 16 | 60}));
    EXPECT_EQ(model.GetReverbParams(), (TwoWords{12u << 16 | 50, 30u << 16 | 139}));
    EXPECT_EQ(model.GetAecParams(), (WordAndHalf{0x04020000, 0}));
}

TEST_F(DefaultModel, EqBandsStartFlatAtTheirOwnFrequencies)
{
    // Each band packs its frequency in the upper 16 bits with 120 below, and 25 in its half word.
    const auto band = [](std::uint32_t frequency) { return WordAndHalf{frequency << 16 | 120, 25}; };
    EXPECT_EQ(model.GetPeqBand(0, 0), band(49));
    EXPECT_EQ(model.GetPeqBand(7, 4), band(255));
    EXPECT_EQ(model.GetPeqBand(18, 2), band(148));
    EXPECT_EQ(model.GetPeqBand(8, 0), band(31));
    EXPECT_EQ(model.GetPeqBand(15, 6), band(270));
}

TEST_F(DefaultModel, DefaultBandsStayWhenTheModelChanges)
{
    // Band 3 of output 10 now packs 0x00AA in its upper half, while its default still packs 161.
    model.SetPeqBand(10, 3, {0x00AA0084, 0x0214}, 1);
    EXPECT_EQ(model.GetDefaultPeqBand(10, 3), (WordAndHalf{161u << 16 | 120, 25}));
    EXPECT_NE(model.GetPeqBand(10, 3), model.GetDefaultPeqBand(10, 3));
}

TEST_F(DefaultModel, LoadDefaultsUndoesEdits)
{
    const UnitImageBytes fresh = model.GetImage();
    model.SetGain(3, 123);
    model.SetChannelName(18, {'F', 'X'});
    model.LoadDefaults();
    // Both the gain and the name edit are undone.
    EXPECT_EQ(model.GetImage(), fresh);
}

TEST_F(DefaultModel, ChannelsOutsideTheirRangesReadAsZero)
{
    // 16 and 17 are not channels, and -1 is below the range.
    EXPECT_EQ(model.GetGain(16), 0);
    EXPECT_EQ(model.GetGain(-1), 0);
    EXPECT_EQ(model.GetLinkGroup(18), 0);
    EXPECT_EQ(model.GetDelay(18), 0);
    // Input 0 has no band 5, though output 15 has a band 6.
    EXPECT_EQ(model.GetPeqBand(0, 5), WordAndHalf{});
    // Channel 8 is an output and reads an empty gate.
    EXPECT_EQ(model.GetGate(8), WordAndHalf{});
    EXPECT_EQ(model.GetGroupCtrl(8), 0u);
    EXPECT_EQ(model.GetChannelName(19), ChannelNameBytes{});
}

} // namespace
