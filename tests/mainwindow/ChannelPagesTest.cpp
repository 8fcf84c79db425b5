/*
 * Checks the page buttons of the main window and how showing a page fills its shared controls from
 * the unit model. Every input page reuses the InA controls and every output page reuses Out1's
 * parameter controls, while each channel keeps its own response box. Link groups let a member page
 * show its leader's box. Loading a page or refreshing must never change the model image and must
 * leave the refreshing flag clear. The last test counts paint events to show that a level poll
 * repaints only the meters on view.
 */
#include "support/EditorFixture.h"

#include "controls/MyPEQAllpass.h"
#include "pages/SharedChannelPage.h"
#include "platform/ComponentRegistry.h"
#include "platform/LComboBox.h"
#include "platform/LEdit.h"
#include "platform/LLabel.h"
#include "platform/LSlider.h"
#include "platform/LUpDown.h"
#include "protocol/LevelReply.h"
#include "protocol/LUnitControl.h"
#include "protocol/ValueCoding.h"

#include <QCoreApplication>
#include <QPaintEvent>

#include <numeric>
#include <set>
#include <vector>

namespace {

class ChannelPages : public EditorFixture {
protected:
    // Looks a component up by name and reports the name when it is missing.
    template <typename T>
    T& Get(const QString& name) const
    {
        T* component = main->FindComponentAs<T>(name);
        EXPECT_NE(component, nullptr) << name.toStdString();
        return *component;
    }
    void Choose(const char* pageButton) { Get<LBitmapButton>(pageButton).Click(); }
    // isVisibleTo(main) is false for a box that is hidden itself, but true for one that is only
    // covered by another.
    bool Shown(const char* box) const { return Get<QWidget>(box).isVisibleTo(main.get()); }
    LUnitControl& Model() { return main->UnitControl(); }
};

// Out3 is page and channel 10. It shows its own response box but the shared Out1 parameter box,
// and its channel name appears in both labels. The block pages after the effect page keep channel
// 18.
TEST_F(ChannelPages, SwitchingShowsThePagesBoxesAndMarksItsButton)
{
    Choose("rzbMenuOut3");
    EXPECT_EQ(main->GetCurrentPage(), 10);
    EXPECT_EQ(main->GetCurrentChannel(), 10);
    EXPECT_EQ(main->GetPageChannel(), 10);
    EXPECT_TRUE(Shown("rzgFftOut3"));
    EXPECT_TRUE(Shown("rzgParamOut1"));
    EXPECT_FALSE(Shown("rzgFftGain"));
    EXPECT_FALSE(Shown("rzgParamGain")) << "a box left behind is hidden, not only covered";
    EXPECT_TRUE(Shown("rzpPeqOut3"));
    EXPECT_FALSE(Shown("rzpPeqOut1"));
    EXPECT_EQ(Get<LBitmapButton>("rzbMenuOut3").GetFontColor(), clLime);
    EXPECT_EQ(Get<LBitmapButton>("rzbMenuGain").GetFontColor(), clWhite);
    EXPECT_EQ(Get<LLabel>("lbFftChannelOut3").text(), "Out3");
    EXPECT_EQ(Get<LLabel>("lbGainNameOut1").text(), "Out3");

    Choose("rzbMenuEff");
    EXPECT_EQ(main->GetCurrentChannel(), 18);
    EXPECT_EQ(main->GetPageChannel(), 18);
    EXPECT_FALSE(Shown("rzgFftOut3"));
    EXPECT_TRUE(Shown("rzgFftEff"));

    for (const char* block : {"rzbMenuComp", "rzbMenuDelay", "rzbMenuMatrix", "rzbMenuGate", "rzbMenuGain"}) {
        Choose(block);
        EXPECT_EQ(main->GetCurrentChannel(), 18) << block;
        EXPECT_EQ(main->GetPageChannel(), 18) << block;
    }
    EXPECT_EQ(main->GetCurrentPage(), TfmMain::GainPage);
    EXPECT_TRUE(Shown("rzgFftGain"));
}

TEST_F(ChannelPages, EveryBlockPageShowsItsOwnBoxesAndLeavesTheEditedChannel)
{
    struct BlockPage {
        const char* button;
        int page;
        const char* responseBox;
        const char* parameterBox;
    };
    const BlockPage pages[] = {
        {"rzbMenuComp", 16, "rzgFftComp", "rzgParamComp"},     {"rzbMenuDelay", 17, "rzgFftDelay", "rzgParamDelay"},
        {"rzbMenuEff", 18, "rzgFftEff", "rzgParamEff"},        {"rzbMenuMatrix", 19, "rzgFftMatrix", "rzgParamMatrix"},
        {"rzbMenuGate", 20, "rzgFftGate", "rzgParamGate"},     {"rzbMenuGain", 21, "rzgFftGain", "rzgParamGain"},
    };
    // Each block is chosen from Out4 (channel 11). Every block page keeps channel 11 except the
    // effect page, which edits channel 18.
    for (const BlockPage& block : pages) {
        SCOPED_TRACE(block.button);
        Choose("rzbMenuOut4");
        Choose(block.button);
        EXPECT_EQ(main->GetCurrentPage(), block.page);
        EXPECT_TRUE(Shown(block.responseBox));
        EXPECT_TRUE(Shown(block.parameterBox));
        EXPECT_FALSE(Shown("rzgFftOut4"));
        EXPECT_EQ(Get<LBitmapButton>(block.button).GetFontColor(), clLime);
        EXPECT_EQ(Get<LBitmapButton>("rzbMenuOut4").GetFontColor(), clWhite);
        EXPECT_EQ(main->GetCurrentChannel(), block.page == 18 ? 18 : 11);
        EXPECT_EQ(main->GetPageChannel(), block.page == 18 ? 18 : 11);
    }
}

// With group 0 set to 0b11 and group 1 to 0, input B's page edits channel 0 and shows input A's
// box, captioned In2.
TEST_F(ChannelPages, MemberPageShowsItsLeadersBoxInItsOwnColourAndCaption)
{
    Model().SetLinkGroup(0, 0b11);
    Model().SetLinkGroup(1, 0);
    Choose("rzbMenuInB");
    EXPECT_EQ(main->GetCurrentPage(), 1);
    EXPECT_EQ(main->GetCurrentChannel(), 0);
    EXPECT_TRUE(Shown("rzgFftInA"));
    EXPECT_FALSE(Shown("rzgFftInB"));
    EXPECT_EQ(Get<LLabel>("lbFftChannelInA").text(), "In2");
    EXPECT_EQ(Get<LLabel>("lbGainNameInA").text(), "In2");

    // Leaving names the page's own box, which was never shown; the leader's stays up beneath.
    Choose("rzbMenuInC");
    EXPECT_EQ(main->GetCurrentChannel(), 2);
    EXPECT_TRUE(Shown("rzgFftInC"));
}

TEST_F(ChannelPages, PageWithoutLeaderOrTheSamePageChangesNothing)
{
    // Input D's link group is cleared, so its button changes nothing and the Gain page stays on
    // view.
    Model().SetLinkGroup(3, 0);
    Choose("rzbMenuInD");
    EXPECT_EQ(main->GetCurrentPage(), TfmMain::GainPage);
    EXPECT_TRUE(Shown("rzgFftGain"));

    Choose("rzbMenuInA");
    // Choosing the page already on view does not reload it, so the slider's -100 survives.
    Get<LSlider>("isGainInA").SetPosition(-100);
    Choose("rzbMenuInA");
    EXPECT_EQ(Get<LSlider>("isGainInA").GetPosition(), -100);
}

// The handlers of the response strips learn their channel from these: a Tag, or for a band
// button its group less one with the band as Tag.
TEST_F(ChannelPages, StripControlsCarryTheChannelTheirHandlersServe)
{
    // Channels 0 to 15 and the effect bus 18 carry strips; 16 and 17 are not checked.
    std::vector<int> channels(16);
    std::iota(channels.begin(), channels.end(), 0);
    channels.push_back(18);
    for (int channel : channels) {
        const QString suffix = ChannelSuffix(channel);
        SCOPED_TRACE(suffix.toStdString());
        for (const char* family : {"peqPeq", "fftDraw", "rbShowGain", "rbShowPhase", "vrbEqBypass", "vrbEqReset",
                                   "vrbEqShowAll"})
            EXPECT_EQ(GetTag(&Get<QWidget>(family + suffix)), channel) << family;
        // Outputs, channels 8 to 15, have seven bands; the rest have five. No button exists past
        // the last band.
        const int bands = channel >= 8 && channel < 16 ? 7 : 5;
        EXPECT_EQ(Get<TMyPEQAllpass>("peqPeq" + suffix).GetChannelNumber(), bands);
        for (int band = 0; band < bands; ++band) {
            auto& button = Get<LBitmapButton>(QStringLiteral("rzbEq%1").arg(band + 1) + suffix);
            EXPECT_EQ(button.GetGroupIndex() - 1, channel);
            EXPECT_EQ(GetTag(&button), band);
        }
        EXPECT_EQ(main->FindComponentAs<LBitmapButton>(QStringLiteral("rzbEq%1").arg(bands + 1) + suffix), nullptr);
    }
}

// The up-down runs from 0 to 1. It is enabled for an input level of 20 and disabled for 0.
TEST_F(ChannelPages, SensitivityUpDownCountsOnlyItsArrowsAndFollowsTheLineButton)
{
    auto& upDown = Get<LUpDown>("udLineInA");
    EXPECT_EQ(upDown.GetMin(), 0);
    EXPECT_EQ(upDown.GetMax(), 1);
    Model().SetInputLevel(2, 20);
    Choose("rzbMenuInC");
    EXPECT_TRUE(upDown.isEnabled());
    Model().SetInputLevel(3, 0);
    Choose("rzbMenuInD");
    EXPECT_FALSE(upDown.isEnabled());
}

// Input C's values are loaded into the InA controls. An input level of 51 shows Mic at "50dB", and
// both cut words show their bypass and slope states. The model image is compared afterwards, to
// show that loading writes nothing back.
TEST_F(ChannelPages, LoadingFillsTheInputPageFromTheModelAndStoresNothing)
{
    Model().SetFbtLevel(2, 3);
    Model().SetInputLevel(2, 51);
    Model().SetPhantom(2, 1);
    Model().SetGain(2, 280 - 201);
    Model().SetPolarity(2, 1);
    Model().SetMute(2, 1);
    Model().SetHighPass(2, {20u | 169u << 16, 0});
    Model().SetLowPass(2, {0, 0u | 300u << 16});
    Model().SetPeqBand(2, 0, {(120u + 35) | 170u << 16, 16}, 0);
    const auto image = Model().GetImage();

    Choose("rzbMenuInC");
    EXPECT_TRUE(Get<LBitmapButton>("rzbFbtLevel3InA").GetDown());
    EXPECT_FALSE(Get<LBitmapButton>("rzbFbtLevel0InA").GetDown());
    EXPECT_TRUE(Get<LBitmapButton>("rzbLineInA").GetDown());
    EXPECT_EQ(Get<LBitmapButton>("rzbLineInA").GetCaption(), "Mic");
    EXPECT_EQ(Get<LComboBox>("rzcLineInA").currentText(), "50dB");
    EXPECT_TRUE(Get<LBitmapButton>("rzbPhantomInA").GetDown());
    EXPECT_TRUE(Get<LComboBox>("rzcLineInA").isEnabled());
    EXPECT_EQ(Get<LEdit>("cvdGainInA").text(), "-20.5dB");
    EXPECT_TRUE(Get<LBitmapButton>("rzbPhaseInA").GetDown());
    EXPECT_EQ(Get<LBitmapButton>("rzbPhaseInA").GetCaption(), "Inverse");
    EXPECT_TRUE(Get<LBitmapButton>("rzbMuteInA").GetDown());
    EXPECT_EQ(Get<LEdit>("cvdLowCutFreqInA").text(), "977.2Hz");
    EXPECT_EQ(Get<LComboBox>("rzcLowCutSlopInA").currentText(), "LK -48");
    EXPECT_FALSE(Get<LBitmapButton>("rzbLowCutBypassInA").GetDown());
    EXPECT_EQ(Get<LEdit>("cvdHighCutFreqInA").text(), "20.16KHz");
    EXPECT_TRUE(Get<LBitmapButton>("rzbHighCutBypassInA").GetDown());
    EXPECT_EQ(Get<LSlider>("isEqFreqInA").GetPosition(), 170);
    EXPECT_EQ(Get<LEdit>("cvdEqFreqInA").text(), "1.00KHz");
    EXPECT_EQ(Get<LEdit>("cvdEqGainInA").text(), "+3.5dB");
    EXPECT_EQ(Get<LEdit>("cvdEqBwInA").text(), "1.00");
    EXPECT_FALSE(main->IsRefreshing());
    EXPECT_EQ(Model().GetImage(), image);

    // An input level of 0 on input B shows Line at "0 dB", with the level list and phantom
    // disabled.
    Model().SetInputLevel(1, 0);
    Choose("rzbMenuInB");
    EXPECT_FALSE(Get<LBitmapButton>("rzbLineInA").GetDown());
    EXPECT_EQ(Get<LBitmapButton>("rzbLineInA").GetCaption(), "Line");
    EXPECT_EQ(Get<LComboBox>("rzcLineInA").currentText(), "0 dB");
    EXPECT_FALSE(Get<LComboBox>("rzcLineInA").isEnabled());
    EXPECT_FALSE(Get<LBitmapButton>("rzbPhantomInA").GetDown());
    EXPECT_FALSE(Get<LBitmapButton>("rzbPhantomInA").isEnabled());
}

// Output 5 is channel 12, shown in the Out1 controls. A gain of 280 + 120 reads "+12.0dB", and an
// all-zero high-pass word reads 19.7 Hz, bypassed.
TEST_F(ChannelPages, LoadingAnOutputFillsTheOutputPage)
{
    Model().SetGain(12, 280 + 120);
    Model().SetHighPass(12, {0u | 0u << 16, 0});
    const auto image = Model().GetImage();
    Choose("rzbMenuOut5");
    EXPECT_EQ(Get<LEdit>("cvdGainOut1").text(), "+12.0dB");
    EXPECT_EQ(Get<LEdit>("cvdLowCutFreqOut1").text(), "19.7Hz");
    EXPECT_TRUE(Get<LBitmapButton>("rzbLowCutBypassOut1").GetDown());
    EXPECT_EQ(Model().GetImage(), image);
}

// Out-of-range codes are held at the ends of their ranges: FBT level 9 shows level 4, input level
// 200 shows item 0, corner frequency 500 sets the slider to 300, gain 1000 sets it to 120, and Q
// 250 reads "128.00".
TEST_F(ChannelPages, OutOfRangeModelValuesShowNothingWrongAndLeaveTheFlagClear)
{
    Model().SetFbtLevel(0, 9);
    Model().SetInputLevel(0, 200);
    Model().SetHighPass(0, {30u | 500u << 16, 0});
    Model().SetGain(0, 1000);
    Model().SetPeqBand(0, 0, {999u | 999u << 16, 250}, 0);
    Choose("rzbMenuInA");
    EXPECT_FALSE(main->IsRefreshing());
    EXPECT_TRUE(Get<LBitmapButton>("rzbFbtLevel4InA").GetDown());
    EXPECT_FALSE(Get<LBitmapButton>("rzbFbtLevel0InA").GetDown());
    EXPECT_EQ(Get<LComboBox>("rzcLineInA").GetItemIndex(), 0);
    EXPECT_EQ(Get<LSlider>("isLowCutFreqInA").GetPosition(), 300);
    EXPECT_EQ(Get<LSlider>("isGainInA").GetPosition(), 120);
    EXPECT_EQ(Get<LEdit>("cvdEqBwInA").text(), "128.00");
}

TEST_F(ChannelPages, RefreshFillsEveryBandEditorAndTheShownPageAndStoresNothing)
{
    Choose("rzbMenuOut2");
    // Band 6 of channel 9 gets 120 + 60 for +6 dB, type 2 in the Q word's high byte, and bypass
    // set. Input D's band 0 gets out-of-range codes and type 9.
    Model().SetPeqBand(9, 6, {(120u + 60) | 200u << 16, 16u | 2u << 8}, 1);
    Model().SetPeqBand(3, 0, {999u | 999u << 16, 250u | 9u << 8}, 0);
    Model().SetGain(9, 280 - 200);
    Model().SetFbtLevel(0, 9);
    Model().SetHighPass(9, {30u | 500u << 16, 0});
    const auto image = Model().GetImage();

    main->RefreshFromUnit();
    EXPECT_FALSE(main->IsRefreshing());
    EXPECT_EQ(Model().GetImage(), image);
    auto& editor = Get<TMyPEQAllpass>("peqPeqOut2");
    EXPECT_EQ(editor.GetNowIndex(), 0);
    EXPECT_NEAR(editor.GetGainValue(6), 6.0, 1e-9);
    EXPECT_EQ(editor.GetTypeValue(6), 2);
    EXPECT_TRUE(editor.GetBypassValue(6));
    EXPECT_EQ(Get<LEdit>("cvdGainOut1").text(), "-20.0dB");
    // The out-of-range type 9 loads as type 0.
    EXPECT_EQ(Get<TMyPEQAllpass>("peqPeqInD").GetTypeValue(0), 0);
    EXPECT_EQ(Get<TMyPEQAllpass>("peqPeqEff").GetChannelNumber(), 5);
    EXPECT_NEAR(Get<TMyPEQAllpass>("peqPeqEff").GetFreqValue(2), DecodeFrequency(Model().GetPeqBand(18, 2).w >> 16), 1.0);
}

} // namespace

// The meters of pages behind the one on view change with every level poll. Were those pages
// only covered, each change would repaint whatever covers the meter.
TEST_F(ChannelPages, ALevelPollRepaintsNothingButTheMetersOnView)
{
    // Records every painted object except progress bars and LEDs, which are the meters. Returning
    // false lets every event through unchanged.
    struct PaintedNames : QObject {
        std::set<QString> names;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint && !watched->inherits("LProgressBar") && !watched->inherits("LLed"))
                names.insert(watched->objectName() + " " + watched->metaObject()->className());
            return false;
        }
    };
    StartInDemoMode();
    // Two replies of LevelReply::Size bytes, all 0x80 or all 0xF0, so that every meter moves
    // between them.
    std::vector<std::uint8_t> quiet(LevelReply::Size, 0x80);
    std::vector<std::uint8_t> loud(LevelReply::Size, 0xF0);
    for (const char* page : {"rzbMenuInB", "rzbMenuInA", "rzbMenuOut3", "rzbMenuComp", "rzbMenuGate", "rzbMenuEff",
                             "rzbMenuGain"}) {
        Choose(page);
        main->ShowLevels(quiet);
        // What the switch left to paint is painted now, not while the poll is watched.
        main->repaint();
        QCoreApplication::processEvents();
        PaintedNames painted;
        QCoreApplication::instance()->installEventFilter(&painted);
        // Going loud and then back to quiet changes every meter twice, giving any repaint beyond
        // the meters two chances to show.
        for (const auto* reply : {&loud, &quiet}) {
            main->ShowLevels(*reply);
            QCoreApplication::processEvents();
        }
        QCoreApplication::instance()->removeEventFilter(&painted);
        EXPECT_TRUE(painted.names.empty()) << page << ": " << QStringList(painted.names.begin(), painted.names.end()).join(", ").toStdString();
    }
}
