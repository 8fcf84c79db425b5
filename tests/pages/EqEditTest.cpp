/*
 * Exercises the parametric EQ on input A's page over a scripted link: edits in the band editor,
 * the page's frequency, gain and Q sliders, the frequency box's keys, band selection, the bypass
 * of a linked input and the plot. BandFramesSince turns each CM_MCS_PEQ frame after a mark into a
 * BandFrame, so tests compare the last band sent and then the model's words, where w is gain |
 * frequency << 16 and h is Q | type << 8. Slider edits reach the model only when a timer fires, so
 * those tests wait or spin the event loop before reading.
 */
#include "pages/EditedPage.h"

#include "controls/LMyFFTDrawPhase.h"
#include "controls/MyPEQAllpass.h"
#include "controls/Plot.h"
#include "pages/ChannelNames.h"
#include "platform/LBitmapButton.h"
#include "platform/LComboBox.h"
#include "platform/LEdit.h"
#include "platform/LLampButton.h"
#include "platform/LSlider.h"
#include "protocol/LUnitControl.h"
#include "protocol/ValueCoding.h"

#include "support/EventLoop.h"
#include "support/WidgetEvents.h"
#include "support/WindowInput.h"

#include <QApplication>

namespace {

namespace Code = CommandCode;

constexpr int InputA = 0;
// Input B serves only as the second member of input A's link group.
constexpr int InputB = 1;

// One band as CM_MCS_PEQ carries it.
struct BandFrame {
    // Fields in payload order: byte 0 channel, byte 1 band, bytes 2 and 3 the gain code low byte
    // first, bytes 4 and 5 the frequency code, then Q, type and the bypass flag.
    int channel;
    int band;
    int gainCode;
    int frequencyCode;
    int qCode;
    int type;
    int bypass;
    // The defaulted equality compares every field, so a difference in any byte fails EXPECT_EQ.
    bool operator==(const BandFrame&) const = default;
};

// Lets gtest print both BandFrames when an equality check fails.
std::ostream& operator<<(std::ostream& out, const BandFrame& f)
{
    return out << "ch " << f.channel << " band " << f.band << " gain " << f.gainCode << " freq " << f.frequencyCode
               << " q " << f.qCode << " type " << f.type << " bypass " << f.bypass;
}

class EqEdit : public EditedPage {
protected:
    void SetUp() override
    {
        EditedPage::SetUp();
        // Every test starts on input A's page.
        ShowPage("rzbMenuInA");
    }

    void ShowPage(const QString& pageButton) { Get<LBitmapButton>(pageButton).Click(); }
    TMyPEQAllpass& Editor(int channel) const { return Get<TMyPEQAllpass>("peqPeq" + ChannelSuffix(channel)); }

    std::vector<BandFrame> BandFramesSince(std::size_t mark)
    {
        std::vector<BandFrame> frames;
        for (const Sent& sent : SentSince(mark)) {
            EXPECT_EQ(sent.code, Code::CM_MCS_PEQ);
            // A frame of another code fails the check above and is skipped, as is a CM_MCS_PEQ
            // payload not exactly 9 bytes long, so only well-formed band frames are returned.
            if (sent.code != Code::CM_MCS_PEQ || sent.payload.size() != 9)
                continue;
            const auto& p = sent.payload;
            // Gain 180 arrives as bytes 180 and 0, frequency 49 as 49 and 0.
            frames.push_back({p[0], p[1], p[2] | p[3] << 8, p[4] | p[5] << 8, p[6], p[7], p[8]});
        }
        return frames;
    }
    // Lets tmEqCurve fire.
    static void LetTimersRun() { Spin(20); }
};

TEST_F(EqEdit, EditorChangesSendTheBandWithTheQRules)
{
    struct Case {
        const char* what;
        std::function<void(TMyPEQAllpass&)> edit;
        BandFrame last;
    };
    // Cases run in order on band 0 of input A, each starting from the state the last one left.
    const Case cases[] = {
        {"typed gain",
         [](TMyPEQAllpass& e) {
             // Gain code is 120 + 10 × dB, so typing 6.0 gives 180, while band 0's frequency 49
             // and Q 25 stay.
             e.GainBox(0)->setText("6.0");
             KeyPress(*e.GainBox(0), Qt::Key_Return);
         },
         {InputA, 0, 180, 49, 25, 0, 0}},
        {"peak to low shelf takes Q 0.71", [](TMyPEQAllpass& e) { e.SetTypeValue(0, 1); }, {InputA, 0, 180, 49, 10, 1, 0}},
        {"low shelf above Q 3.0 comes back to 3.0", [](TMyPEQAllpass& e) { e.SetQValue(0, 60); },
         {InputA, 0, 180, 49, 35, 1, 0}},
        {"back to peak takes the default Q", [](TMyPEQAllpass& e) { e.SetTypeValue(0, 0); }, {InputA, 0, 180, 49, 25, 0, 0}},
        {"allpass 2 takes the default Q", [](TMyPEQAllpass& e) { e.SetTypeValue(0, 6); }, {InputA, 0, 180, 49, 25, 6, 0}},
        {"peak keeps any Q", [](TMyPEQAllpass& e) {
             e.SetTypeValue(0, 0);
             e.SetQValue(0, 80);
         },
         {InputA, 0, 180, 49, 80, 0, 0}},
        {"bypassed band", [](TMyPEQAllpass& e) { e.SetBypassValue(0, true); }, {InputA, 0, 180, 49, 80, 0, 1}},
    };
    TMyPEQAllpass& editor = Editor(InputA);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t mark = Mark();
        c.edit(editor);
        const std::vector<BandFrame> frames = BandFramesSince(mark);
        ASSERT_FALSE(frames.empty());
        // Only the last frame is compared, since one edit may send several.
        EXPECT_EQ(frames.back(), c.last);
        const LUnitControl& model = main->UnitControl();
        const WordAndHalf stored = model.GetPeqBand(InputA, 0);
        // For the low shelf clamp case this is w = 180 | 49 << 16 and h = 35 | 1 << 8.
        EXPECT_EQ(stored.w, static_cast<std::uint32_t>(c.last.gainCode | c.last.frequencyCode << 16));
        EXPECT_EQ(stored.h, static_cast<std::uint32_t>(c.last.qCode | c.last.type << 8));
        EXPECT_EQ(model.IsPeqBandBypassed(InputA, 0), c.last.bypass == 1);
        // The editor shows the decoded stored Q, so a clamped band shows code 35's value rather
        // than the requested one.
        EXPECT_NEAR(editor.GetQValue(0), DecodeQ(static_cast<std::uint8_t>(c.last.qCode)), 1e-6);
    }
    const Plot& plot = main->PlotOf(InputA);
    // Band 0 ends bypassed from the last case, so its section is Unity while the marker stays at
    // frequency code 49.
    EXPECT_EQ(plot.Section(0).type, SectionType::Unity) << "a bypassed band draws flat";
    EXPECT_NEAR(main->PlotControlOf(InputA).Block(0).frequencyHz, DecodeFrequency(49), 0.5) << "and keeps its marker";
}

TEST_F(EqEdit, ChangesWhileRefreshingStoreSendAndRuleNothing)
{
    // A low shelf band at Q code 60, as a file or the processor may hold it.
    main->SetRefreshing(true);
    // A low shelf at Q code 60 would be brought down to 35 by an edit, but the refresh leaves it
    // as stored.
    main->UnitControl().SetPeqBand(InputA, 0, {120u | 49u << 16, 60u | 1u << 8}, 0);
    main->SetRefreshing(false);
    // A copy of the whole unit image, so any change the refresh made would show in the comparison.
    const UnitImageBytes before = main->UnitControl().GetImage();
    const std::size_t mark = Mark();
    main->RefreshFromUnit();
    EXPECT_TRUE(SentSince(mark).empty());
    EXPECT_EQ(main->UnitControl().GetImage(), before);
    EXPECT_NEAR(Editor(InputA).GetQValue(0), DecodeQ(60), 1e-6) << "the refresh shows the model";
}

TEST_F(EqEdit, SliderStepsWithinOnePeriodApplyEachFieldOnceWithItsLatestValue)
{
    auto& frequency = Get<LSlider>("isEqFreqInA");
    auto& gain = Get<LSlider>("isEqGainInA");
    const std::size_t mark = Mark();
    // Three frequency steps and a gain change all land within one timer period.
    for (int position : {60, 61, 62})
        frequency.SetPosition(position);
    gain.SetPosition(150);
    EXPECT_EQ(Get<LEdit>("cvdEqGainInA").text(), "+3.0dB");
    // The model still holds frequency 49: nothing is applied before the timer fires.
    EXPECT_EQ(main->UnitControl().GetPeqBand(InputA, 0).w >> 16, 49u) << "nothing before the timer";
    // Waits until both fields arrive together: gain 150 and frequency 62.
    ASSERT_TRUE(WaitFor([&] { return main->UnitControl().GetPeqBand(InputA, 0).w == (150u | 62u << 16); }));
    const std::vector<BandFrame> frames = BandFramesSince(mark);
    ASSERT_FALSE(frames.empty());
    for (const BandFrame& frame : frames)
        EXPECT_NE(frame.frequencyCode, 60) << "no step but the last reaches the band";
    EXPECT_EQ(frames.back(), (BandFrame{InputA, 0, 150, 62, 25, 0, 0})) << "frequency and gain both applied";
}

TEST_F(EqEdit, QSliderStopsAt3OnShelvesAndCuts)
{
    // On types 1 to 4, Q position 60 is held at 35, and the low byte of the model's h follows once
    // the timer fires.
    for (int type : {1, 2, 3, 4}) {
        SCOPED_TRACE(type);
        Editor(InputA).SetTypeValue(0, type);
        auto& q = Get<LSlider>("isEqBwInA");
        q.SetPosition(60);
        EXPECT_EQ(q.GetPosition(), 35);
        EXPECT_TRUE(WaitFor([&] { return (main->UnitControl().GetPeqBand(InputA, 0).h & 0xFF) == 35u; }));
    }
}

TEST_F(EqEdit, FrequencyBoxKeysMoveTheSliders)
{
    struct Case {
        int key;
        const char* slider;
        int step;
    };
    // Each key that steps a slider has a twin that steps it back, and Shift and A move nothing, so
    // band 2 ends where it began.
    const Case cases[] = {{Qt::Key_Right, "isEqFreqInA", 1},  {Qt::Key_Left, "isEqFreqInA", -1},
                          {Qt::Key_Plus, "isEqBwInA", 1},     {Qt::Key_Equal, "isEqBwInA", 1},
                          {Qt::Key_Minus, "isEqBwInA", -1},   {Qt::Key_Underscore, "isEqBwInA", -1},
                          {Qt::Key_Up, "isEqGainInA", 1},     {Qt::Key_Down, "isEqGainInA", -1},
                          {Qt::Key_Shift, "isEqGainInA", 0},  {Qt::Key_A, "isEqFreqInA", 0}};
    // The band button hands the box the focus, so the keys work at once.
    main->activateWindow();
    // Focus can only land on the box once the window is active.
    ASSERT_TRUE(WaitFor([&] { return main->isActiveWindow(); }));
    // Band 2's button hands the frequency box the focus.
    Get<LBitmapButton>("rzbEq2InA").Click();
    auto& box = Get<LEdit>("cvdEqFreqInA");
    ASSERT_TRUE(WaitFor([&] { return box.hasFocus(); }));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        auto& slider = Get<LSlider>(c.slider);
        const int before = slider.GetPosition();
        KeyPress(box, c.key);
        EXPECT_EQ(slider.GetPosition(), before + c.step);
        // Lets the timer apply each step before the next key.
        LetTimersRun();
    }
    const WordAndHalf band2 = main->UnitControl().GetPeqBand(InputA, 1);
    // Band 2 starts at gain 120, frequency 101 and Q 25 and ends there.
    EXPECT_EQ(band2.w, 120u | 101u << 16) << "every key's step undone by its twin";
    EXPECT_EQ(band2.h & 0xFF, 25u);
}

TEST_F(EqEdit, BandSelectionShowsTheBandAndSendsNothing)
{
    main->SetRefreshing(true);
    // Band index 2 gets gain 60, frequency 150 and Q 40, stored silently and shown by the refresh.
    main->UnitControl().SetPeqBand(InputA, 2, {60u | 150u << 16, 40u}, 0);
    main->SetRefreshing(false);
    main->RefreshFromUnit();
    const std::size_t mark = Mark();
    // Button 3 selects band index 2 and loads its values into the sliders.
    Get<LBitmapButton>("rzbEq3InA").Click();
    EXPECT_EQ(Editor(InputA).GetNowIndex(), 2);
    EXPECT_EQ(Get<LSlider>("isEqFreqInA").GetPosition(), 150);
    EXPECT_EQ(Get<LSlider>("isEqGainInA").GetPosition(), 60);
    EXPECT_EQ(Get<LSlider>("isEqBwInA").GetPosition(), 40);
    EXPECT_TRUE(Get<QWidget>("lbFftParamInA").isVisible());
    // A click in a row selects that band the same way and presses its button.
    MouseClick(*Editor(InputA).FrequencyBox(0));
    EXPECT_EQ(Editor(InputA).GetNowIndex(), 0);
    EXPECT_TRUE(Get<LBitmapButton>("rzbEq1InA").GetDown());
    EXPECT_EQ(Get<LSlider>("isEqFreqInA").GetPosition(), 49);
    EXPECT_TRUE(SentSince(mark).empty());
}

TEST_F(EqEdit, BandBoxesLeftWithoutTypingChangeAndSendNothing)
{
    // Band 2 as the page's sliders leave it: its editor row written by the owner's setters.
    Get<LBitmapButton>("rzbEq2InA").Click();
    Get<LSlider>("isEqGainInA").SetPosition(147);
    Get<LSlider>("isEqBwInA").SetPosition(43);
    // Gain 147 and Q 43 reach band 2 only through the timer, so both are awaited before the image
    // is copied; h equal to 43 also means type 0.
    ASSERT_TRUE(WaitFor([&] { return main->UnitControl().GetPeqBand(InputA, 1).h == 43u; }));
    ASSERT_TRUE(WaitFor([&] { return (main->UnitControl().GetPeqBand(InputA, 1).w & 0xFFFF) == 147u; }));
    const UnitImageBytes before = main->UnitControl().GetImage();
    main->activateWindow();
    ASSERT_TRUE(WaitFor([&] { return main->isActiveWindow(); }));
    const std::size_t mark = Mark();
    TMyPEQAllpass& editor = Editor(InputA);
    // Into each box of the row and on, then out of the editor to another band's button.
    for (QWidget* box : {static_cast<QWidget*>(editor.FrequencyBox(1)), static_cast<QWidget*>(editor.QBox(1)),
                         static_cast<QWidget*>(editor.GainBox(1)), static_cast<QWidget*>(editor.FrequencyBox(1))}) {
        // Each click moves the focus without typing, and leaving a box must not write the band
        // back.
        ClickOn(*box);
        ASSERT_TRUE(WaitFor([&] { return box->hasFocus(); }));
    }
    // Clicking band 3's button leaves the editor, selects index 2 and gives the page's frequency
    // box the focus.
    ClickOn(Get<LBitmapButton>("rzbEq3InA"));
    ASSERT_TRUE(WaitFor([&] { return Get<LEdit>("cvdEqFreqInA").hasFocus(); }));
    EXPECT_EQ(editor.GetNowIndex(), 2);
    EXPECT_TRUE(SentSince(mark).empty());
    EXPECT_EQ(main->UnitControl().GetImage(), before);
}

TEST_F(EqEdit, EqBypassOfALinkedInputSetsTheGroupAndSendsOneFrame)
{
    main->SetRefreshing(true);
    // A's group 0b11 takes in both A and B.
    main->UnitControl().SetLinkGroup(InputA, 0b11);
    main->UnitControl().SetLinkGroup(InputB, 0);
    main->SetRefreshing(false);
    for (int expected : {1, 0}) {
        SCOPED_TRACE(expected);
        const std::size_t mark = Mark();
        Get<LBitmapButton>("vrbEqBypassInA").Click();
        // Both bits of A's mask follow the click, yet one frame goes out, for A alone.
        EXPECT_EQ(main->UnitControl().GetEqBypassMask(InputA) & 0b11, expected ? 0b11 : 0);
        const std::vector<Sent> sent = SentSince(mark);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].code, Code::CM_MCS_EQ_BYPASS);
        EXPECT_EQ(sent[0].payload, (BSTM{InputA, static_cast<std::uint8_t>(expected)}));
        EXPECT_EQ(main->PlotControlOf(InputA).FreeTextDisplay().text, expected ? "BYPASS" : "");
        EXPECT_EQ(main->PlotControlOf(InputB).FreeTextDisplay().text, "") << "only the clicked channel's plot";
    }
}

TEST_F(EqEdit, TypeListIgnoresTheWheelAndShowAllTogglesTheParameters)
{
    const int type = Editor(InputA).GetTypeValue(0);
    // A wheel turn on band 0's type list leaves its type unchanged.
    WheelTurn(*Editor(InputA).TypeList(0), -120);
    EXPECT_EQ(Editor(InputA).GetTypeValue(0), type);

    auto& showAll = Get<LLampButton>("vrbEqShowAllInA");
    // Show All lights its lamp and turns on the plot's parameter display; a second click turns the
    // display off.
    showAll.Click();
    EXPECT_TRUE(showAll.GetActive());
    EXPECT_TRUE(main->PlotControlOf(InputA).GetParameterDisplay());
    showAll.Click();
    EXPECT_FALSE(main->PlotControlOf(InputA).GetParameterDisplay());
}

} // namespace
