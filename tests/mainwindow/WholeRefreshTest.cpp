/*
 * Tests RefreshFromUnit, which redraws the editor from the LUnitControl image. The tests cover
 * band selection on every band editor and plot, curve dirty masks, ResetEqSelection, the EQ
 * sliders, bypass text and channel names. Each test sets values through Model(), refreshes, and
 * reads controls found by name plus ChannelSuffix. The DamagedImage suite writes one out-of-range
 * value, or a whole read-out of one byte, into the image. It then checks that a refresh sends
 * nothing, leaves the image as it was, clears the refreshing flag and shows a value in range.
 */
#include "mainwindow/LinkedEditor.h"

#include "controls/LMyFFTDrawPhase.h"
#include "controls/MyPEQAllpass.h"
#include "pages/SharedChannelPage.h"
#include "platform/LComboBox.h"
#include "platform/LLabel.h"
#include "platform/LEdit.h"
#include "platform/LSlider.h"
#include "protocol/LUnitControl.h"
#include "protocol/NameBytes.h"
#include "protocol/ValueCoding.h"

#include <QAction>

#include <functional>
#include <ostream>
#include <string>

namespace {

// Band index 15 stands for no band; ResetEqSelection leaves the editors of channels 0 to 15 at it.
constexpr int NoBandSelected = 15;

// The channels with a band editor and a response plot of their own.
std::vector<int> PlotChannels()
{
    // The list holds 17 channels, 0 to 15 and 18; channels 16 and 17 are left out.
    std::vector<int> channels;
    for (int channel = 0; channel < 16; ++channel)
        channels.push_back(channel);
    channels.push_back(18);
    return channels;
}

template <typename T>
T& Get(TfmMain& main, const QString& name)
{
    T* component = main.FindComponentAs<T>(name);
    // A missing name is reported as a failure before the dereference; the DamagedValues checks use
    // this free form because they only get the TfmMain.
    EXPECT_NE(component, nullptr) << name.toStdString();
    return *component;
}

class WholeRefresh : public EditorFixture {
protected:
    template <typename T>
    T& Get(const QString& name) { return ::Get<T>(*main, name); }
    TMyPEQAllpass& Editor(int channel) { return Get<TMyPEQAllpass>("peqPeq" + ChannelSuffix(channel)); }
    LMyFFTDrawPhase& PlotControl(int channel) { return Get<LMyFFTDrawPhase>("fftDraw" + ChannelSuffix(channel)); }
    LBitmapButton& BandButton(int band, int channel)
    {
        // Button names count bands from 1, so band 0 of channel 9 is rzbEq1 with channel 9's
        // suffix.
        return Get<LBitmapButton>(QStringLiteral("rzbEq%1").arg(band + 1) + ChannelSuffix(channel));
    }
    LUnitControl& Model() { return main->UnitControl(); }
};

TEST_F(WholeRefresh, LeavesBandOneSelectedOnEveryEditorAndPlot)
{
    Get<LBitmapButton>("rzbMenuMatrix").Click();
    for (int channel : PlotChannels()) {
        Editor(channel).SetNowIndex(2);
        BandButton(2, channel).SetDown(true);
    }
    // The first word holds the gain code in its low 16 bits and the frequency code above; the
    // second holds the Q code in its low byte and the band type in the next. Here gain code 180,
    // 60 above the 120 used elsewhere, reads as 6 dB, and the type is 1.
    Model().SetPeqBand(9, 0, {(120u + 60) | 200u << 16, 25u | 1u << 8}, 0);

    // The refresh puts every editor and plot back on band 0, whatever band was selected before it.
    main->RefreshFromUnit();
    for (int channel : PlotChannels()) {
        SCOPED_TRACE(channel);
        EXPECT_EQ(Editor(channel).GetNowIndex(), 0);
        EXPECT_TRUE(BandButton(0, channel).GetDown());
        EXPECT_FALSE(BandButton(2, channel).GetDown());
        EXPECT_TRUE(PlotControl(channel).SelectedBandDisplay().shown);
        EXPECT_FALSE(PlotControl(channel).Block(0).hidden);
    }
    const SelectedBand& shown = PlotControl(9).SelectedBandDisplay();
    EXPECT_NEAR(shown.gainDb, 6.0, 1e-5);
    EXPECT_EQ(shown.bandType, 1);
    EXPECT_FALSE(main->IsRefreshing());
}

TEST_F(WholeRefresh, MarksEveryChannelsCurveDirtyOnItsSide)
{
    Get<LBitmapButton>("rzbMenuMatrix").Click();
    main->RefreshFromUnit();
    main->MarkCurveDirty(18);
    for (int plot = 0; plot < 8; ++plot)
        EXPECT_EQ(main->CurveDirtyMask(plot), 0xFFu) << plot;
    for (int plot = 8; plot < 16; ++plot)
        EXPECT_EQ(main->CurveDirtyMask(plot), 0xFF00u) << plot;
    // After a refresh, plots 16 and 17 carry 0xFFFF, both sides, while the channel plots keep
    // their own side's mask.
    EXPECT_EQ(main->CurveDirtyMask(16), 0xFFFFu);
    EXPECT_EQ(main->CurveDirtyMask(17), 0xFFFFu);
}

TEST_F(WholeRefresh, ResetClearsTheSelectionOfTheSixteenChannelPlotsOnly)
{
    main->RefreshFromUnit();
    // The reset clears channels 0 to 15 to no band, with buttons up and the selection hidden on
    // their plots; channel 18 keeps band 0.
    main->ResetEqSelection();
    for (int channel = 0; channel < 16; ++channel) {
        SCOPED_TRACE(channel);
        EXPECT_EQ(Editor(channel).GetNowIndex(), NoBandSelected);
        EXPECT_FALSE(BandButton(0, channel).GetDown());
        EXPECT_FALSE(PlotControl(channel).SelectedBandDisplay().shown);
    }
    EXPECT_EQ(Editor(18).GetNowIndex(), 0);
    EXPECT_TRUE(PlotControl(18).SelectedBandDisplay().shown);
}

TEST_F(WholeRefresh, NoBandSelectedLeavesTheEqSlidersAlone)
{
    main->ResetEqSelection();
    Model().SetPeqBand(0, 0, {120u | 200u << 16, 25u}, 0);
    // With no band selected, opening the InA page leaves the slider at 33 instead of loading band
    // 1.
    Get<LSlider>("isEqFreqInA").SetPosition(33);
    Get<LBitmapButton>("rzbMenuInA").Click();
    EXPECT_EQ(main->GetCurrentPage(), 0);
    EXPECT_EQ(Get<LSlider>("isEqFreqInA").GetPosition(), 33);
}

TEST_F(WholeRefresh, EqSlidersShowBandOneOfTheEditedChannel)
{
    Model().SetPeqBand(0, 0, {120u | 200u << 16, 25u}, 0);
    Model().SetPeqBand(1, 0, {120u | 100u << 16, 25u}, 0);
    Model().SetPeqBand(18, 0, {120u | 150u << 16, 25u}, 0);
    // With the InB page shown, the refresh still sets isEqFreqInA to 200, channel 0's own code
    // rather than channel 1's 100, and isEqFreqEff to channel 18's 150; slider positions equal
    // frequency codes.
    Model().SetLinkGroup(0, 0b11);
    Model().SetLinkGroup(1, 0);
    Get<LBitmapButton>("rzbMenuInB").Click();
    Get<LSlider>("isEqFreqInA").SetPosition(33);
    main->RefreshFromUnit();
    EXPECT_EQ(Get<LSlider>("isEqFreqInA").GetPosition(), 200);
    EXPECT_EQ(Get<LSlider>("isEqFreqEff").GetPosition(), 150);
}

TEST_F(WholeRefresh, BypassTextFollowsEachChannelsOwnBypassState)
{
    // Different bits are set on each channel, and any of them makes that plot show BYPASS, at a
    // third of its width and a quarter of its height, 60 points, in clBtnFace.
    Model().SetEqBypassMask(2, 1u << 2);
    Model().SetEqBypassMask(12, 1u << 4);
    Model().SetEqBypassMask(18, 1);
    main->RefreshFromUnit();
    for (int channel : PlotChannels()) {
        const bool bypassed = channel == 2 || channel == 12 || channel == 18;
        EXPECT_EQ(PlotControl(channel).FreeTextDisplay().text, bypassed ? "BYPASS" : "") << channel;
    }
    const FreeText& text = PlotControl(2).FreeTextDisplay();
    EXPECT_EQ(text.x, PlotControl(2).GetPlotWidth() / 3);
    EXPECT_EQ(text.y, PlotControl(2).GetPlotHeight() / 4);
    EXPECT_EQ(text.fontSize, 60);
    EXPECT_EQ(text.color, clBtnFace);

    // Clearing a mask removes the text at the next refresh.
    Model().SetEqBypassMask(2, 0);
    Model().SetEqBypassMask(18, 0);
    main->RefreshFromUnit();
    EXPECT_EQ(PlotControl(2).FreeTextDisplay().text, "");
    EXPECT_EQ(PlotControl(18).FreeTextDisplay().text, "");
}

TEST_F(WholeRefresh, NameLabelsAndPageButtonsTakeTheChannelNames)
{
    // Channel 3 names page InD, 12 names Out5 and 18 names Eff; channel 8 keeps its default Out1
    // because it was not renamed.
    Model().SetChannelName(3, ToChannelNameBytes("Lectern"));
    Model().SetChannelName(18, ToChannelNameBytes("Bus"));
    Model().SetChannelName(12, ToChannelNameBytes("Foyer"));
    main->RefreshFromUnit();
    EXPECT_EQ(Get<LBitmapButton>("rzbMenuInD").toolTip(), "Lectern");
    EXPECT_EQ(Get<LLabel>("lbMatrixChNameInD").GetCaption(), "Lectern");
    EXPECT_EQ(Get<LBitmapButton>("rzbMenuEff").toolTip(), "Bus");
    EXPECT_EQ(Get<LLabel>("lbMatrixChNameEff").GetCaption(), "Bus");
    EXPECT_EQ(Get<LBitmapButton>("rzbMenuOut5").toolTip(), "Foyer");
    EXPECT_EQ(Get<LLabel>("lbMatrixChNameOut5").GetCaption(), "Foyer");
    EXPECT_EQ(Get<LBitmapButton>("rzbMenuOut1").toolTip(), "Out1");
}

// Bytes only a damaged image can hold; each refresh goes on, sends nothing and writes nothing
// out of range.
struct DamagedValue {
    // This text is printed for the parameter and, with spaces removed, becomes the test name.
    const char* what;
    std::function<void(LUnitControl&)> damage;
    std::function<void(TfmMain&)> check;
};

void PrintTo(const DamagedValue& value, std::ostream* out)
{
    *out << value.what;
}

class DamagedImage : public LinkedEditor, public ::testing::WithParamInterface<DamagedValue> {};

// Each case must send nothing, leave the image byte for byte as it was and keep Out8's editor on
// band 0 before the case's own check runs.
TEST_P(DamagedImage, RefreshesWithoutSendingAndLeavesTheFlagClear)
{
    GoOnline();
    GetParam().damage(main->UnitControl());
    const auto image = main->UnitControl().GetImage();
    const std::size_t mark = Mark();
    main->RefreshFromUnit();
    EXPECT_TRUE(SentSince(mark).empty());
    EXPECT_FALSE(main->IsRefreshing());
    EXPECT_EQ(main->UnitControl().GetImage(), image);
    EXPECT_EQ(main->FindComponentAs<TMyPEQAllpass>("peqPeqOut8")->GetNowIndex(), 0);
    GetParam().check(*main);
}

// The read-out as a processor whose memory holds nothing but the byte would deliver it.
void FillReadOut(LUnitControl& model, std::uint8_t byte)
{
    // The group table and every chunk are filled with the byte; each chunk payload is its index
    // followed by ChunkSize bytes.
    model.ApplyGroupTable(BSTM(UnitImageLayout::GroupTableSize, byte));
    for (std::size_t chunk = 0; chunk < LUnitControl::ChunkCount; ++chunk) {
        BSTM payload(1 + LUnitControl::ChunkSize, byte);
        payload[0] = static_cast<std::uint8_t>(chunk);
        model.ApplyImageChunk(payload);
    }
}

// Each entry writes one out-of-range value and names the control value the refresh must show
// instead, such as combo index 0, Q 128, type 0, 12 dB or slider position 300.
const DamagedValue DamagedValues[] = {
    {"feedback level 9", [](LUnitControl& m) { m.SetFbtLevel(0, 9); },
     [](TfmMain& w) { EXPECT_TRUE(Get<LBitmapButton>(w, "rzbFbtLevel4InA").GetDown()); }},
    {"level byte 200", [](LUnitControl& m) { m.SetInputLevel(0, 200); },
     [](TfmMain& w) { EXPECT_EQ(Get<LComboBox>(w, "rzcLineInA").GetItemIndex(), 0); }},
    {"slope type 30", [](LUnitControl& m) { m.SetHighPass(0, {30u | 500u << 16, 0}); },
     [](TfmMain& w) {
         EXPECT_EQ(Get<LComboBox>(w, "rzcLowCutSlopInA").GetItemIndex(), 0);
         // With the slope out of range the slider shows 300, not the stored frequency code 500.
         EXPECT_EQ(Get<LSlider>(w, "isLowCutFreqInA").GetPosition(), 300);
         // No filter is drawn; the low-cut marker stays the low cut's, at the slider's frequency.
         EXPECT_EQ(w.PlotOf(0).Section(Plot::LowCutSection).type, SectionType::Unity);
         const BandMarker& marker = Get<LMyFFTDrawPhase>(w, "fftDrawInA").Block(Plot::LowCutSection);
         EXPECT_EQ(marker.shape, MarkerShape::HighPassBox);
         EXPECT_NEAR(marker.frequencyHz, DecodeFrequency(300), 0.01);
     }},
    {"Q code 250", [](LUnitControl& m) { m.SetPeqBand(4, 0, {120u | 170u << 16, 250u}, 0); },
     [](TfmMain& w) {
         // Q code 250 is shown as 128 on both the editor and the plot.
         EXPECT_NEAR(Get<TMyPEQAllpass>(w, "peqPeqInE").GetQValue(0), 128.0, 1e-9);
         EXPECT_NEAR(Get<LMyFFTDrawPhase>(w, "fftDrawInE").SelectedBandDisplay().q, 128.0, 1e-9);
     }},
    {"band type 9", [](LUnitControl& m) { m.SetPeqBand(18, 0, {120u | 170u << 16, 25u | 9u << 8}, 0); },
     [](TfmMain& w) {
         EXPECT_EQ(Get<TMyPEQAllpass>(w, "peqPeqEff").GetTypeValue(0), 0);
         // Band type 9 is shown as type 0 on both the editor and the plot.
         EXPECT_EQ(Get<LMyFFTDrawPhase>(w, "fftDrawEff").SelectedBandDisplay().bandType, 0);
     }},
    {"gain code 999", [](LUnitControl& m) { m.SetPeqBand(15, 0, {999u | 170u << 16, 25u}, 0); },
     [](TfmMain& w) { EXPECT_NEAR(Get<LMyFFTDrawPhase>(w, "fftDrawOut8").SelectedBandDisplay().gainDb, 12.0, 1e-5); }},
    // Codes from about 30600 on once decoded to an infinite frequency that no code holds.
    {"frequency code 0xFFFF", [](LUnitControl& m) { m.SetPeqBand(0, 0, {120u | 0xFFFFu << 16, 25u}, 0); },
     [](TfmMain& w) {
         Get<LBitmapButton>(w, "rzbMenuInA").Click();
         EXPECT_EQ(Get<LSlider>(w, "isEqFreqInA").GetPosition(), 300);
         // The frequency code 0xFFFF is shown as slider position 300, and the edit text and editor
         // frequency agree with it.
         EXPECT_EQ(Get<LEdit>(w, "cvdEqFreqInA").text(), "20.16KHz");
         EXPECT_NEAR(Get<TMyPEQAllpass>(w, "peqPeqInA").GetFreqValue(0), DecodeFrequency(300), 0.01);
     }},
    {"every byte 0xFF", [](LUnitControl& m) { FillReadOut(m, 0xFF); },
     [](TfmMain& w) {
         for (const char* page : {"rzbMenuInA", "rzbMenuOut1", "rzbMenuEff"}) {
             Get<LBitmapButton>(w, page).Click();
             // mid(7) drops the rzbMenu prefix, so rzbMenuOut1 checks isEqFreqOut1.
             EXPECT_EQ(Get<LSlider>(w, "isEqFreq" + QString::fromLatin1(page).mid(7)).GetPosition(), 300) << page;
         }
     }},
    {"work status 7", [](LUnitControl& m) { m.SetWorkStatus(7); },
     [](TfmMain& w) {
         // Work status 7 leaves none of these three items checked.
         for (const char* item : {"Memorize", "Forget", "U01"})
             EXPECT_FALSE(w.FindComponentAs<QAction>(item)->isChecked()) << item;
     }},
};

INSTANTIATE_TEST_SUITE_P(Bytes, DamagedImage, ::testing::ValuesIn(DamagedValues),
                         [](const auto& info) {
                             std::string name = info.param.what;
                             // With spaces removed, feedback level 9 becomes the test name
                             // feedbacklevel9.
                             std::erase(name, ' ');
                             return name;
                         });

} // namespace
