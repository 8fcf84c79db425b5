/*
 * Drives marker drags on the response plots with synthetic mouse events and checks what reaches
 * the model, the page's controls and the link. ShowChannel refreshes from the unit and clicks a
 * page button, so the plot's markers show the bands the model holds. SetBand writes a band into
 * the model between SetRefreshing(true) and SetRefreshing(false). Dragged reads which slot the
 * drag holds. A typical test presses on a marker from MarkerOf, moves and spins the event loop so
 * timer-driven work runs. It then compares the frames sent since a mark and the band words read
 * back.
 */
#include "pages/EditedPage.h"
#include "pages/PlotPointer.h"

#include "controls/LMyFFTDrawPhase.h"
#include "controls/MyPEQAllpass.h"
#include "controls/Plot.h"
#include "pages/PlotMouseEdit.h"
#include "platform/LBitmapButton.h"
#include "platform/LEdit.h"
#include "platform/LSlider.h"
#include "protocol/LUnitControl.h"
#include "protocol/ValueCoding.h"

#include "support/EventLoop.h"

#include <QApplication>

#include <functional>
#include <tuple>

namespace {

namespace Code = CommandCode;
using namespace PlotPointer;

constexpr int InputA = 0;
constexpr int InputB = 1;
constexpr int InputC = 2;
constexpr int InputD = 3;
constexpr int Output1 = 8;
// Bands count from zero, so the third band is index 2; its button is rzbEq3.
constexpr int Band3 = 2;

class PlotMouse : public EditedPage {
protected:
    // The page of the channel on view, with its bands as the model holds them.
    LMyFFTDrawPhase& ShowChannel(const QString& suffix)
    {
        // Refreshing before the page shows makes the markers match bands just written with
        // SetBand.
        main->RefreshFromUnit();
        Get<LBitmapButton>("rzbMenu" + suffix).Click();
        return Get<LMyFFTDrawPhase>("fftDraw" + suffix);
    }
    void SetBand(int channel, int band, int gainCode, int frequencyCode)
    {
        main->SetRefreshing(true);
        // The band word packs the gain code in the low 16 bits and the frequency code in the high
        // 16; for example 90 and 148 give 90 | 148 << 16.
        main->UnitControl().SetPeqBand(channel, band, {static_cast<std::uint32_t>(gainCode | frequencyCode << 16), 25u}, 0);
        main->SetRefreshing(false);
    }
    int Dragged() const { return main->PlotMouse().DragPoint(); }
    WordAndHalf Band(int channel, int band) { return main->UnitControl().GetPeqBand(channel, band); }
    // Run after each move so that sends made from timers have left before the frames are read.
    static void LetTimersRun() { Spin(20); }
};

TEST_F(PlotMouse, BandDragFollowsThePointer)
{
    LMyFFTDrawPhase& plot = ShowChannel("InB");
    const QPoint marker = MarkerOf(plot, Band3);
    // A press on the marker starts the drag on that band and also selects it on the page: the
    // band's button goes down and the PEQ control's index follows.
    Press(plot, marker);
    EXPECT_EQ(Dragged(), Band3);
    EXPECT_TRUE(Get<LBitmapButton>("rzbEq3InB").GetDown());
    EXPECT_EQ(Get<TMyPEQAllpass>("peqPeqInB").GetNowIndex(), Band3);

    const QPoint origin = plot.PlotAreaOrigin();
    const int w = plot.GetPlotWidth();
    const int h = plot.GetPlotHeight();
    struct Step {
        const char* where;
        QPoint at;
        int gainCode;
        int frequencyCode;  // -1: not checked
    };
    // The steps run in order, each starting where the last stopped: the top row gives gain code
    // 240, a quarter down gives 210, which stays as the pointer slides to the left and right ends,
    // where the frequency code reads 0 and 300.
    const Step steps[] = {
        {"top of the area", {marker.x(), origin.y()}, 240, -1},
        {"a quarter down", {marker.x(), origin.y() + h / 4}, 210, -1},
        {"left end", {origin.x(), origin.y() + h / 4}, 210, 0},
        {"right end", {origin.x() + w, origin.y() + h / 4}, 210, 300},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.where);
        const std::size_t mark = Mark();
        Move(plot, step.at);
        LetTimersRun();
        const std::vector<Sent> sent = SentSince(mark);
        // ASSERT rather than EXPECT, because back() on an empty list would be undefined.
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.back().code, Code::CM_MCS_PEQ);
        const WordAndHalf band = Band(InputB, Band3);
        // The low 16 bits of the band word hold the gain code, the high 16 the frequency code.
        EXPECT_EQ(static_cast<int>(band.w & 0xFFFF), step.gainCode);
        if (step.frequencyCode >= 0) {
            EXPECT_EQ(static_cast<int>(band.w >> 16), step.frequencyCode);
        }
        // WaitFor polls, because the page catches up with the model only after further events run.
        EXPECT_TRUE(WaitFor([&] { return Get<LSlider>("isEqGainInA").GetPosition() == step.gainCode; }))
            << "the page follows";
    }
    Release(plot, origin);
    // Releasing at the origin, off the marker, still ends the drag.
    EXPECT_EQ(Dragged(), PlotMouseEdit::NoDrag);
    // A refresh shows what the drag stored: the marker stays where the drag left it.
    const QPoint before = MarkerOf(plot, Band3);
    main->RefreshFromUnit();
    EXPECT_EQ(MarkerOf(plot, Band3), before);
}

TEST_F(PlotMouse, ANegativeBandIsTakenADecibelBelowThePointer)
{
    SetBand(InputB, Band3, 90, 148); // -3.0 dB
    LMyFFTDrawPhase& plot = ShowChannel("InB");
    const QPoint marker = MarkerOf(plot, Band3);
    Press(plot, marker);
    ASSERT_EQ(Dragged(), Band3);
    // -2.55 dB falls between pixel rows, so RowOf rounds; the expected level is worked back from
    // the pixel actually used, not from -2.55.
    const QPoint to(marker.x(), RowOf(plot, -2.55));
    Move(plot, to);
    const AxisRange& y = plot.Settings().y;
    // Inverts RowOf: the pixel's offset below the area top, times the dB span over the plot
    // height, taken off y.max.
    const double pointerLevel = y.max - (to.y() - plot.PlotAreaOrigin().y()) * (y.max - y.min) / plot.GetPlotHeight();
    // The stored gain sits one decibel below the pointer's level; the extra 1e-9 lets a difference
    // of exactly 0.1 dB pass despite floating-point error.
    EXPECT_NEAR(DecodeGain(static_cast<int>(Band(InputB, Band3).w & 0xFFFF)), pointerLevel - 1, 0.1 + 1e-9);
    Release(plot, to);
}

TEST_F(PlotMouse, CutDragMovesTheSliderAndClearsTheBandSelection)
{
    LMyFFTDrawPhase& plot = ShowChannel("Out1");
    Get<LBitmapButton>("rzbLowCutBypassOut1").Click();
    const QPoint marker = MarkerOf(plot, Plot::LowCutSection);
    Press(plot, marker);
    ASSERT_EQ(Dragged(), PlotMouseEdit::LowCutSlot);
    const std::size_t mark = Mark();
    // ColumnOf turns 1000 Hz into a pixel; the slider lands on 170, shown as 1.00KHz, and 500 Hz
    // later gives 140.
    const QPoint to(ColumnOf(plot, 1000), marker.y());
    Move(plot, to);
    auto& box = Get<LEdit>("cvdLowCutFreqOut1");
    EXPECT_EQ(Get<LSlider>("isLowCutFreqOut1").GetPosition(), 170);
    EXPECT_EQ(box.text(), "1.00KHz");
    // Green while the drag holds; after the release the box goes back to clLime.
    EXPECT_EQ(box.GetFontColor(), TColor(0x008000));
    const std::vector<Sent> sent = SentSince(mark);
    // Every frame sent during the move must equal this one, so repeated sends all carry the final
    // value.
    const BSTM frame = CM_MCS_HIGH_PASS(1, Output1, 170, 1).GetPayload();
    ASSERT_FALSE(sent.empty());
    for (const Sent& s : sent) {
        EXPECT_EQ(s.code, Code::CM_MCS_HIGH_PASS);
        EXPECT_EQ(s.payload, frame);
    }
    // 15 is what the PEQ control reports with no band chosen, so a cut drag leaves no band
    // selected.
    EXPECT_EQ(Get<TMyPEQAllpass>("peqPeqOut1").GetNowIndex(), 15) << "no band selected";
    EXPECT_FALSE(Get<LBitmapButton>("rzbEq1Out1").GetDown());
    const QPoint below(ColumnOf(plot, 500), marker.y());
    Move(plot, below);
    EXPECT_EQ(Get<LSlider>("isLowCutFreqOut1").GetPosition(), 140);
    EXPECT_EQ(box.text(), " 500.0Hz") << "a blank before a frequency below 1 kHz";
    Release(plot, below);
    EXPECT_EQ(box.GetFontColor(), clLime) << "readable on the dark box again";
    EXPECT_EQ(Dragged(), PlotMouseEdit::NoDrag);
}

// Drags on the leader's plot write the band and the cut filters of every member byte for byte,
// and leave a channel outside the group alone.
TEST_F(PlotMouse, DragsWriteTheRecordsOfEveryGroupMember)
{
    main->SetRefreshing(true);
    // Mask 0b111 puts channels 0, 1 and 2 in input A's group, while B and C lead no group of their
    // own.
    main->UnitControl().SetLinkGroup(InputA, 0b111);
    main->UnitControl().SetLinkGroup(InputB, 0);
    main->UnitControl().SetLinkGroup(InputC, 0);
    main->SetRefreshing(false);
    // Input D's records are kept from before the drag so the test can show the drag left them as
    // they were.
    const WordAndHalf outsideBand = Band(InputD, Band3);
    const TwoWords outsideCuts = main->UnitControl().GetCutFilters(InputD);
    LMyFFTDrawPhase& plot = ShowChannel("InA");

    const QPoint marker = MarkerOf(plot, Band3);
    Press(plot, marker);
    Move(plot, {marker.x(), plot.PlotAreaOrigin().y()});
    LetTimersRun();
    Release(plot, {marker.x(), plot.PlotAreaOrigin().y()});
    const WordAndHalf leaderBand = Band(InputA, Band3);
    // 240 is the gain code the top row gave in BandDragFollowsThePointer.
    ASSERT_EQ(leaderBand.w & 0xFFFF, 240u);
    for (int member : {InputB, InputC}) {
        EXPECT_EQ(Band(member, Band3).w, leaderBand.w) << member;
        EXPECT_EQ(Band(member, Band3).h, leaderBand.h) << member;
    }
    EXPECT_EQ(Band(InputD, Band3).w, outsideBand.w);
    EXPECT_EQ(Band(InputD, Band3).h, outsideBand.h);

    Get<LBitmapButton>("rzbLowCutBypassInA").Click();
    const QPoint cut = MarkerOf(plot, Plot::LowCutSection);
    Press(plot, cut);
    ASSERT_EQ(Dragged(), PlotMouseEdit::LowCutSlot);
    Move(plot, {ColumnOf(plot, 1000), cut.y()});
    Release(plot, {ColumnOf(plot, 1000), cut.y()});
    const TwoWords leaderCuts = main->UnitControl().GetCutFilters(InputA);
    // The cut word holds its frequency code in the high 16 bits: 170 for 1000 Hz, as in the cut
    // test above.
    ASSERT_EQ(leaderCuts.w0 >> 16, 170u);
    for (int member : {InputB, InputC}) {
        EXPECT_EQ(main->UnitControl().GetCutFilters(member).w0, leaderCuts.w0) << member;
        EXPECT_EQ(main->UnitControl().GetCutFilters(member).w1, leaderCuts.w1) << member;
    }
    EXPECT_EQ(main->UnitControl().GetCutFilters(InputD).w0, outsideCuts.w0);
    EXPECT_EQ(main->UnitControl().GetCutFilters(InputD).w1, outsideCuts.w1);
}

// The plots' own navigation would fight a marker drag: the window never pans or zooms them.
TEST_F(PlotMouse, ADragOffTheMarkersMovesNoRange)
{
    LMyFFTDrawPhase& plot = ShowChannel("InB");
    // Halfway across and 8 pixels below the area's top, off the markers, so the press starts no
    // drag.
    const QPoint start = plot.PlotAreaOrigin() + QPoint(plot.GetPlotWidth() / 2, 8);
    // Each of plain, Alt and Control is tried, since the plot could read a modified drag as a pan
    // or zoom.
    for (const Qt::KeyboardModifiers shift : {Qt::NoModifier, Qt::AltModifier, Qt::ControlModifier}) {
        for (const auto& [type, at, button, held] :
             {std::tuple{QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::MouseButtons(Qt::LeftButton)},
              std::tuple{QEvent::MouseMove, start + QPoint(40, 30), Qt::NoButton, Qt::MouseButtons(Qt::LeftButton)},
              std::tuple{QEvent::MouseButtonRelease, start + QPoint(40, 30), Qt::LeftButton, Qt::MouseButtons()}}) {
            SendMouse(plot, type, at, button, held, shift);
        }
        // The plot's starting ranges: x from 966 to 3840 and a magnitude top of 18; a pan or zoom
        // would change them.
        EXPECT_EQ(plot.Settings().x.min, 966);
        EXPECT_EQ(plot.Settings().x.max, 3840);
        EXPECT_EQ(plot.Settings().y.max, 18);
        EXPECT_FALSE(plot.RubberBand());
    }
}

TEST_F(PlotMouse, PressesThatStartNoDrag)
{
    LMyFFTDrawPhase& input = ShowChannel("InB");
    const std::size_t mark = Mark();
    // A right-button press on a real marker still starts nothing.
    Press(input, MarkerOf(input, Band3), Qt::RightButton);
    EXPECT_EQ(Dragged(), PlotMouseEdit::NoDrag) << "right button";
    Release(input, MarkerOf(input, Band3), Qt::RightButton);

    // Slots the effect bus never draws sit at the area's left edge.
    LMyFFTDrawPhase& effect = ShowChannel("Eff");
    // RowOf gives an absolute row, so the origin's y is taken off to make an offset; the press
    // lands on the 0 dB row at the left edge, where undrawn slots sit.
    Press(effect, effect.PlotAreaOrigin() + QPoint(0, RowOf(effect, 0) - effect.PlotAreaOrigin().y()));
    EXPECT_EQ(Dragged(), PlotMouseEdit::NoDrag) << "undrawn slot";

    // Overview plots take no drags, even with a press at mid-height on the left edge.
    LMyFFTDrawPhase& overview = Get<LMyFFTDrawPhase>("fftDrawGainIn");
    Press(overview, overview.PlotAreaOrigin() + QPoint(0, overview.GetPlotHeight() / 2));
    EXPECT_EQ(Dragged(), PlotMouseEdit::NoDrag) << "overview";
    // None of the three presses may send a frame.
    EXPECT_TRUE(SentSince(mark).empty());
}

TEST_F(PlotMouse, AMoveToTheSamePixelDoesNothingAndHidingEndsTheDrag)
{
    LMyFFTDrawPhase& plot = ShowChannel("InB");
    const QPoint marker = MarkerOf(plot, Band3);
    Press(plot, marker);
    const QPoint to = marker + QPoint(0, -20);
    Move(plot, to);
    LetTimersRun();
    const std::size_t mark = Mark();
    // A second move to the same pixel must send nothing.
    Move(plot, to);
    LetTimersRun();
    EXPECT_TRUE(SentSince(mark).empty());

    // Switching the page hides input B's plot, and the drag must end with it.
    Get<LBitmapButton>("rzbMenuInC").Click();
    EXPECT_EQ(Dragged(), PlotMouseEdit::NoDrag) << "the hidden plot let go";
    Get<TMyPEQAllpass>("peqPeqInC").SetGainValue(0, 4.0);
    // The test expects 4.0 dB to be stored as code 160; band 0 of channel 2 takes it only if band
    // edits are handled again.
    EXPECT_EQ(Band(2, 0).w & 0xFFFF, 160u) << "band edits work again";
}

// The release can go elsewhere when a popup or another window takes the mouse mid-drag; the drag
// must still end, or the change handler would stay shut to every later band edit.
TEST_F(PlotMouse, LosingTheGrabEndsTheDrag)
{
    // Two ways of losing the grab: a move with no button held, as after a release that went
    // elsewhere, and the window losing activation.
    const std::function<void(LMyFFTDrawPhase&, QPoint)> losses[] = {
        [](LMyFFTDrawPhase& plot, QPoint at) { Move(plot, at, Qt::NoButton); },
        [this](LMyFFTDrawPhase&, QPoint) {
            QEvent deactivate(QEvent::WindowDeactivate);
            QApplication::sendEvent(main.get(), &deactivate);
        },
    };
    for (const auto& lose : losses) {
        // Each loss starts from a fresh refresh and page click, so the second case does not start
        // inside the first one's drag.
        LMyFFTDrawPhase& plot = ShowChannel("InB");
        const QPoint marker = MarkerOf(plot, Band3);
        Press(plot, marker);
        Move(plot, marker + QPoint(0, -10));
        lose(plot, marker + QPoint(0, -10));
        EXPECT_EQ(Dragged(), PlotMouseEdit::NoDrag);
        // Any work the drag left on timers runs before the edit, so the check reads the edit's own
        // result.
        LetTimersRun();
        Get<TMyPEQAllpass>("peqPeqInB").SetGainValue(Band3, 4.0);
        EXPECT_EQ(Band(InputB, Band3).w & 0xFFFF, 160u) << "band edits work again";
    }
}

TEST_F(PlotMouse, HoverShowsTheCrossNearAMarker)
{
    LMyFFTDrawPhase& plot = ShowChannel("InB");
    const QPoint marker = MarkerOf(plot, Band3);
    // At 96 dpi the hover compares pixels scaled by 1.5: about 3 pixels, while a press takes 4.
    const bool plainDpi = plot.logicalDpiX() == 96;
    // Offsets on each side of the hover limit: 2 pixels in and 4 out at 96 dpi, 4 in and 5 out at
    // other resolutions.
    Move(plot, marker + QPoint(plainDpi ? 2 : 4, 0), Qt::NoButton);
    EXPECT_EQ(plot.cursor().shape(), Qt::CrossCursor);
    Move(plot, marker + QPoint(plainDpi ? 4 : 5, 0), Qt::NoButton);
    EXPECT_EQ(plot.cursor().shape(), Qt::ArrowCursor);
    // 4 pixels off is already outside the hover cross at 96 dpi, yet still a hit for a press.
    Press(plot, marker + QPoint(4, 0));
    EXPECT_EQ(Dragged(), Band3) << "a press hits within 4";
    Release(plot, marker);
}

} // namespace
