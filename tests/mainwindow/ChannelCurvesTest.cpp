/*
 * Checks how the main window turns a channel's model values into its response plots. Each test
 * writes codes into LUnitControl, calls RefreshFromUnit or clicks a view radio button, then reads
 * the Plot sections and the band markers and axis settings of the channel's LMyFFTDrawPhase. EQ
 * bands add up onto the total curve, cut filters of each slope type cascade into stage sections,
 * and the phase view rescales the axis to degrees. The last test checks that refreshing and
 * switching views online send nothing over the link.
 */
#include "mainwindow/LinkedEditor.h"

#include "controls/FilterSection.h"
#include "controls/LMyFFTDrawPhase.h"
#include "controls/ResponseGrid.h"
#include "pages/SharedChannelPage.h"
#include "platform/ComponentRegistry.h"
#include "platform/LRadioButton.h"
#include "protocol/LUnitControl.h"
#include "protocol/ValueCoding.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr std::uint32_t ZeroDbGain = 120;
constexpr std::uint32_t OneKiloHertz = 170;
constexpr std::uint16_t QOfOne = 16;
// The half-power level, 10·log10(0.5) dB, which a single-stage cut reaches at its corner.
constexpr double HalfPowerDb = -3.0103;

// Rounds a frequency's fractional position on the response grid to the nearest curve sample, which
// TotalAt then reads.
std::size_t GridIndex(double hz)
{
    return static_cast<std::size_t>(std::lround(ResponseGrid::Position(hz)));
}

class ChannelCurves : public EditorFixture {
protected:
    LUnitControl& Model() { return main->UnitControl(); }
    Plot& PlotOf(int channel) { return main->PlotOf(channel); }
    LMyFFTDrawPhase& PlotControl(int channel)
    {
        return *main->FindComponentAs<LMyFFTDrawPhase>("fftDraw" + ChannelSuffix(channel));
    }
    LRadioButton& Choice(const char* family, int channel)
    {
        return *main->FindComponentAs<LRadioButton>(family + ChannelSuffix(channel));
    }
    double TotalAt(int channel, double hz) { return PlotOf(channel).Section(Plot::TotalSection).curve[GridIndex(hz)]; }

    // Every band of the channel a 0 dB peak at 1 kHz, both cut filters bypassed at 1 kHz.
    void FlatChannel(int channel)
    {
        // Every band is set to 0 dB, so none of them shifts the total away from 0 dB.
        for (int band = 0; band < 7; ++band)
            Band(channel, band, ZeroDbGain, OneKiloHertz);
        // The high pass takes its word in the first slot and the low pass in the second. With
        // slope type 0 in the low half, both read as bypassed, which is what the bypass case below
        // expects at 0 dB.
        Model().SetHighPass(channel, {OneKiloHertz << 16, 0});
        Model().SetLowPass(channel, {0, OneKiloHertz << 16});
    }
    void Band(int channel, int band, std::uint32_t gainCode, std::uint32_t frequencyCode, bool bypassed = false)
    {
        // Packs the gain code into the low 16 bits and the frequency code into the high 16 bits.
        // For example, ZeroDbGain + 60 at FiveHundredHertz gives 180 | 140 << 16. Q goes in the
        // second word, and the bypass flag is 1 or 0.
        Model().SetPeqBand(channel, band, {gainCode | frequencyCode << 16, QOfOne}, bypassed ? 1 : 0);
    }
};

// Sixty codes above ZeroDbGain give +6 dB at 500 Hz. Band 1, bypassed at -6 dB, draws an all-zero
// section, yet its marker stays visible at -6 dB. At 4 kHz the total therefore equals section 0
// alone.
TEST_F(ChannelCurves, EqBandsAddUpOnTheTotalAndABypassedBandKeepsItsMarker)
{
    constexpr int InputC = 2;
    constexpr std::uint32_t FiveHundredHertz = 140;
    constexpr std::uint32_t FourKiloHertz = 230;
    FlatChannel(InputC);
    Band(InputC, 0, ZeroDbGain + 60, FiveHundredHertz);
    Band(InputC, 1, ZeroDbGain - 60, FourKiloHertz, true);
    main->RefreshFromUnit();

    const Plot& plot = PlotOf(InputC);
    EXPECT_NEAR(TotalAt(InputC, DecodeFrequency(FiveHundredHertz)), 6.0, 0.02);
    const auto& bypassed = plot.Section(1).curve;
    EXPECT_TRUE(std::all_of(bypassed.begin(), bypassed.end(), [](double v) { return v == 0; }));
    const std::size_t at4k = GridIndex(DecodeFrequency(FourKiloHertz));
    EXPECT_NEAR(plot.Section(Plot::TotalSection).curve[at4k], plot.Section(0).curve[at4k], 1e-9);

    const BandMarker& first = PlotControl(InputC).Block(0);
    EXPECT_NEAR(first.frequencyHz, DecodeFrequency(FiveHundredHertz), 0.5);
    EXPECT_NEAR(first.x, ResponseGrid::Position(DecodeFrequency(FiveHundredHertz)), 0.01);
    EXPECT_NEAR(first.y, 6.0, 1e-5);
    const BandMarker& second = PlotControl(InputC).Block(1);
    EXPECT_NEAR(second.frequencyHz, DecodeFrequency(FourKiloHertz), 2);
    EXPECT_NEAR(second.y, -6.0, 1e-5);
    EXPECT_FALSE(second.hidden);
}

// One cut filter at 1 kHz on a flat channel: the total at the corner, the filter's marker and the
// stages its section cascades.
struct CutCase {
    const char* what;
    int channel;
    bool lowCut;
    int slopeType;
    double cornerDb;
    std::vector<std::pair<int, float>> stages; // section type and damping, in any order
};

TEST_F(ChannelCurves, CutFiltersShapeTheTotalAndCarryTheirMarker)
{
    using namespace SectionType;
    const CutCase cases[] = {
        {"bypass", 9, false, 0, 0, {}},
        {"BW-6", 3, true, 1, HalfPowerDb, {{HighPassStage1, 1.0f}}},
        {"BW-12", 9, false, 3, HalfPowerDb, {{LowPassStage2, 1.4142f}}},
        {"LR-12", 9, false, 5, 2 * HalfPowerDb, {{LowPassStage1, 1.0f}, {LowPassStage1, 1.0f}}},
        {"BE-24", 3, true, 9, HalfPowerDb, {{HighPassStageScaled, 0.7743f}, {HighPassStageScaled, 1.3397f}}},
        {"LR-48", 9, false, 20, 2 * HalfPowerDb,
         {{LowPassStage2, 0.7654f}, {LowPassStage2, 0.7654f}, {LowPassStage2, 1.8478f}, {LowPassStage2, 1.8478f}}},
        {"type 21", 9, false, 21, 0, {}},
        {"type 65535", 3, true, 0xFFFF, 0, {}},
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.what);
        FlatChannel(c.channel);
        // The slope type goes in the low 16 bits and the 1 kHz corner in the high 16 bits, placed
        // in the same slot that FlatChannel uses for that filter.
        const std::uint32_t half = static_cast<std::uint32_t>(c.slopeType) | OneKiloHertz << 16;
        if (c.lowCut)
            Model().SetHighPass(c.channel, {half, 0});
        else
            Model().SetLowPass(c.channel, {0, half});
        main->RefreshFromUnit();

        // The LR cases cascade two identical stages, so they expect twice the half-power drop.
        // Types 21 and 65535 give 0 dB and no stages, like the bypass case.
        EXPECT_NEAR(TotalAt(c.channel, 1000), c.cornerDb, 0.05);
        const int result = c.lowCut ? Plot::LowCutSection : Plot::HighCutSection;
        const BandMarker& marker = PlotControl(c.channel).Block(result);
        EXPECT_EQ(marker.shape, c.lowCut ? MarkerShape::HighPassBox : MarkerShape::LowPassBox);
        EXPECT_NEAR(marker.frequencyHz, 1000, 1e-3);
        EXPECT_EQ(marker.y, 0);
        EXPECT_FALSE(marker.hidden);

        // Every case's stages share one type, which the result section takes for its own.
        EXPECT_EQ(PlotOf(c.channel).Section(result).type, c.stages.empty() ? Unity : c.stages.front().first);
        // The stage sections hold the filter built last: the high cut.
        if (c.lowCut)
            continue;
        // Sections 13 to 17 are scanned and only the non-Unity ones are kept, then sorted by type
        // and damping. Each case's list is written in that sorted order.
        std::vector<std::pair<int, float>> stages;
        for (int s = 13; s <= 17; ++s) {
            const FilterSection& stage = PlotOf(c.channel).Section(s);
            if (stage.type != Unity)
                stages.emplace_back(stage.type, stage.damping);
        }
        std::ranges::sort(stages);
        EXPECT_EQ(stages, c.stages);
    }
}

// Output 3 is channel 10. A slope type 3 high pass at 1 kHz is set so the phase view has a
// non-zero value at the corner to check.
TEST_F(ChannelCurves, PhaseViewRecomputesTheChannelAndLabelsItsAxisInDegrees)
{
    constexpr int Output3 = 10;
    FlatChannel(Output3);
    Model().SetHighPass(Output3, {3u | OneKiloHertz << 16, 0});
    main->RefreshFromUnit();

    Choice("rbShowPhase", Output3).click();
    EXPECT_TRUE(PlotOf(Output3).GetPhaseMode());
    // A second-order high-pass leads by 90 degrees at its corner.
    EXPECT_NEAR(TotalAt(Output3, 1000), 9.0, 0.05);
    const PlotSettings& settings = PlotControl(Output3).Settings();
    EXPECT_EQ(settings.numHorzGrid, 7);
    EXPECT_EQ(settings.yLabel, "");
    EXPECT_EQ(settings.yLabelScale, 10.0);
    EXPECT_EQ(settings.y.max, 18);
    EXPECT_EQ(settings.y.min, -18);
    EXPECT_EQ(Choice("rbShowPhase", Output3).GetFontColor(), clYellow);
    EXPECT_EQ(Choice("rbShowGain", Output3).GetFontColor(), clSilver);
    EXPECT_TRUE(PlotControl(Output3).SelectedBandDisplay().shown);

    // Clicking phase again while the channel is already in phase view must compute no responses.
    const std::uint64_t before = ComputedResponseCount();
    main->rbShowPhaseInAClick(&Choice("rbShowPhase", Output3));
    EXPECT_EQ(ComputedResponseCount(), before);

    Choice("rbShowGain", Output3).click();
    EXPECT_FALSE(PlotOf(Output3).GetPhaseMode());
    EXPECT_NEAR(TotalAt(Output3, 1000), HalfPowerDb, 0.02);
    EXPECT_EQ(settings.numHorzGrid, 11);
    EXPECT_EQ(settings.yLabel, "dB");
    EXPECT_EQ(settings.yLabelScale, 1.0);
    EXPECT_EQ(Choice("rbShowGain", Output3).GetFontColor(), clYellow);
    // Channel 8 was never switched, so it stays in gain view.
    EXPECT_FALSE(PlotOf(8).GetPhaseMode());
}

// Switching the effect bus (channel 18) to phase recomputes five responses, which the test name
// ties to its bands. Its low-cut curve stays exactly as it was.
TEST_F(ChannelCurves, EffectBusViewSwitchRebuildsOnlyItsBands)
{
    const auto lowCutBefore = PlotOf(18).Section(Plot::LowCutSection).curve;
    const std::uint64_t before = ComputedResponseCount();
    Choice("rbShowPhase", 18).click();
    EXPECT_EQ(ComputedResponseCount() - before, 5u);
    EXPECT_EQ(PlotOf(18).Section(Plot::LowCutSection).curve, lowCutBefore);
    EXPECT_TRUE(PlotOf(18).GetPhaseMode());
}

// With no band selected, the phase view hides the selected-band read-out.
TEST_F(ChannelCurves, WithNoBandSelectedThePhaseViewShowsNoBandInformation)
{
    main->ResetEqSelection();
    Choice("rbShowPhase", 0).click();
    EXPECT_TRUE(PlotOf(0).GetPhaseMode());
    EXPECT_FALSE(PlotControl(0).SelectedBandDisplay().shown);
}

class ChannelCurvesOnline : public LinkedEditor {};

// Covers input and output channels at both ends of each range, plus the effect bus. Every view
// click is a local display change, so nothing may go out after the mark.
TEST_F(ChannelCurvesOnline, RefreshAndViewSwitchesSendNothing)
{
    GoOnline();
    const std::size_t mark = Mark();
    main->RefreshFromUnit();
    for (int channel : {0, 7, 8, 15, 18}) {
        main->FindComponentAs<LRadioButton>("rbShowPhase" + ChannelSuffix(channel))->click();
        main->FindComponentAs<LRadioButton>("rbShowGain" + ChannelSuffix(channel))->click();
    }
    EXPECT_TRUE(SentSince(mark).empty());
}

} // namespace
