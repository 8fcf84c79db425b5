/*
 * Drives the effect bus page of a window that is online over a scripted link, and checks frame by
 * frame what each edit sends and what it leaves in the model. Values go into the model through
 * Store, which raises the refreshing flag so nothing is sent. OnlyFrameOf marks the sent log, runs
 * one action and expects exactly one frame after the mark. Expected payloads are built with the
 * same command builders and compared byte for byte, while labels, slider positions, captions and
 * the bus's EQ plot show what the page displays. Dialog tests queue an answer in modals, check the
 * shown form and cancel it.
 */
#include "pages/EditedPage.h"

#include "controls/LMyFFTDrawPhase.h"
#include "controls/LProgressBar.h"
#include "dialogs/FAec.h"
#include "dialogs/FAutoMix.h"
#include "dialogs/FCamera.h"
#include "dialogs/FComp.h"
#include "dialogs/FRvb.h"
#include "platform/LBitmapButton.h"
#include "platform/LComboBox.h"
#include "platform/LEdit.h"
#include "platform/LLabel.h"
#include "platform/LLed.h"
#include "platform/LSlider.h"
#include "protocol/LUnitControl.h"
#include "protocol/LevelReply.h"

#include "support/FormControl.h"

#include <functional>

namespace {

namespace Code = CommandCode;

// Channel index of the effect bus: every bus command, level read, model call and EQ bypass payload
// below uses it.
constexpr int Bus = 18;
// Unit id put into the expected payloads; the comparisons only pass when it matches the id the
// window sends with.
constexpr std::uint8_t Id = 1;

class EffectBusPage : public EditedPage {
protected:
    void SetUp() override
    {
        EditedPage::SetUp();
        // Clicking the menu button brings the effect page forward, so its controls are the ones
        // the tests click and read.
        Get<LBitmapButton>("rzbMenuEff").Click();
    }

    LUnitControl& Model() { return main->UnitControl(); }

    // Model values set as a read-out would, sending nothing.
    void Store(const std::function<void(LUnitControl&)>& set)
    {
        // The flag goes up before the setter and down after it, so the model takes the values with
        // no frame sent, and a later Mark sees only the test's own edits.
        main->SetRefreshing(true);
        set(Model());
        main->SetRefreshing(false);
    }

    // The block diagram's labels of the inputs, which another part of the window makes.
    void PlaceDiagramLabels()
    {
        // One label per input, A to H, parented to the window so the window deletes them; the page
        // finds them by name and colours them lime for an input on the bus and white otherwise.
        for (char x = 'A'; x <= 'H'; ++x)
            (new LLabel(main.get()))->setObjectName(QStringLiteral("lbMatrixDelayIn") + QLatin1Char(x));
    }
    TColor DiagramColour(char input) const
    {
        // Reads the font colour the page set on a label made by PlaceDiagramLabels, so that method
        // must run first.
        return Get<LLabel>(QStringLiteral("lbMatrixDelayIn") + QLatin1Char(input)).GetFontColor();
    }

    // The one frame the action sends.
    Sent OnlyFrameOf(const std::function<void()>& action)
    {
        // Mark records the position in the sent log, so frames queued before the action are not
        // counted.
        const std::size_t mark = Mark();
        action();
        const std::vector<Sent> sent = SentSince(mark);
        EXPECT_EQ(sent.size(), 1u);
        // An empty Sent comes back when nothing was sent, so the caller's payload checks fail
        // rather than index an empty vector.
        return sent.empty() ? Sent{} : sent[0];
    }

    // The builder's payload bytes, for comparison with what the scripted link captured.
    static BSTM Payload(const LCmd& command) { return command.GetPayload(); }
};

TEST_F(EffectBusPage, ThresholdSendsTheBusRecordWithItsOtherFieldsAsStored)
{
    // Ratio 4, attack 30, release 200, threshold -10 dB.
    const TwoWords stored{4u | 30u << 16, 200u | 160u << 16};
    // Stored while refreshing, so the slider starts from these fields without a frame.
    Store([&](LUnitControl& model) { model.SetCompressor(Bus, stored); });
    auto& threshold = Get<LSlider>("isCompThresholdEff");

    // Threshold code is 180 plus the slider position and the box shows position / 2 dB: -40 gives
    // code 140 and -20.0 dB, while ratio and attack in w0 and release in w1's low half go out as
    // stored.
    const Sent moved = OnlyFrameOf([&] { threshold.SetPosition(-40); });
    EXPECT_EQ(moved.code, Code::CM_MCS_COMP);
    EXPECT_EQ(moved.payload, Payload(CM_MCS_COMP(Id, Bus, stored.w0, 200u | 140u << 16)));
    EXPECT_EQ(Get<LEdit>("cvdCompThresholdEff").text(), " -20.0dB");

    // The bus compressor dialog moves the page's slider through the setter: one command still.
    const Sent set = OnlyFrameOf([&] { main->SetCompParam(Bus, 0, 10); });
    // Parameter 0 is the threshold: 10 puts the slider at 10, code 190 and +5.0 dB, and the setter
    // moving the slider adds no second frame.
    EXPECT_EQ(set.payload, Payload(CM_MCS_COMP(Id, Bus, stored.w0, 200u | 190u << 16)));
    EXPECT_EQ(threshold.GetPosition(), 10);
    EXPECT_EQ(Get<LEdit>("cvdCompThresholdEff").text(), "  +5.0dB");
}

TEST_F(EffectBusPage, GainAndMuteSendTheBusValues)
{
    // Gain code is the slider position plus 280 and the box shows position / 10 dB, so -200 sends
    // 80 and reads -20.0 dB.
    const Sent gain = OnlyFrameOf([&] { Get<LSlider>("isGainEff").SetPosition(-200); });
    EXPECT_EQ(gain.code, Code::CM_MCS_GAIN);
    EXPECT_EQ(gain.payload, Payload(CM_MCS_GAIN(Id, Bus, 80)));
    EXPECT_EQ(Get<LEdit>("cvdGainEff").text(), "-20.0dB");

    // One click mutes: the frame carries 1 and the model records the mute.
    const Sent mute = OnlyFrameOf([&] { Get<LBitmapButton>("rzbMuteEff").Click(); });
    EXPECT_EQ(mute.payload, Payload(CM_MCS_MUTE(Id, Bus, 1)));
    EXPECT_TRUE(Model().IsMuted(Bus));
}

TEST_F(EffectBusPage, AnInputLeavingTheBusLeavesTheMixerAndCameraUnsent)
{
    // The labels must exist before the refresh so the page has something to colour.
    PlaceDiagramLabels();
    // Inputs A to C feed the bus; B is among the mixer's and the camera's inputs.
    Store([](LUnitControl& model) {
        // Matrix 0b111 puts A, B and C on the bus; the upper half of each w1 is an input mask,
        // 0b110 (B, C) for the mixer and 0b011 (A, B) for the camera.
        model.SetMatrix(Bus, 0b111);
        model.SetAutoMix({10, 20u | 0b110u << 16, 1});
        model.SetCameraTracking({11, 21u | 0b011u << 16, 1});
    });
    main->RefreshFromUnit();
    auto& selectorB = Get<LBitmapButton>("rzbBMatrixEff");

    // Taking B off sends only the matrix, now 0b101; B is cleared in the model from the mixer's
    // mask (0b110 to 0b100) and the camera's (0b011 to 0b001) with no frame for either.
    const Sent left = OnlyFrameOf([&] { selectorB.Click(); });
    EXPECT_EQ(left.code, Code::CM_MCS_MATRIX);
    EXPECT_EQ(left.payload, Payload(CM_MCS_MATRIX(Id, Bus, 0b101)));
    EXPECT_EQ(Model().GetAutoMix().w1 >> 16, 0b100u);
    EXPECT_EQ(Model().GetCameraTracking().w1 >> 16, 0b001u);
    EXPECT_EQ(DiagramColour('B'), clWhite);
    EXPECT_EQ(DiagramColour('A'), clLime);

    // Putting B back sends 0b111 and turns its label lime again, but the mixer's mask stays 0b100.
    const Sent back = OnlyFrameOf([&] { selectorB.Click(); });
    EXPECT_EQ(back.payload, Payload(CM_MCS_MATRIX(Id, Bus, 0b111)));
    EXPECT_EQ(DiagramColour('B'), clLime);
    EXPECT_EQ(Model().GetAutoMix().w1 >> 16, 0b100u) << "coming back does not rejoin the mixer";

    // The mixer shows B's selector up, and disabled once B leaves the bus.
    selectorB.Click();
    // The answer is queued before the click that opens the mixer dialog; it checks the form while
    // shown and cancels.
    modals.Answer([&](const ModalRequest& request) {
        EXPECT_EQ(request.formName, "fmAutoMix");
        const auto& selector = FormControl<LBitmapButton>(*request.form, "rzbBMatrix");
        EXPECT_FALSE(selector.GetDown());
        EXPECT_FALSE(selector.isEnabled());
        EXPECT_TRUE(FormControl<LBitmapButton>(*request.form, "rzbCMatrix").GetDown());
        return mrCancel;
    });
    Get<LBitmapButton>("rzbAutoMixSetEff").Click();
    // No answer left pending shows the mixer dialog consumed the queued one.
    EXPECT_EQ(modals.Pending(), 0u);
}

TEST_F(EffectBusPage, BypassTurnsTheModelsStateOverAndSendsItEachTime)
{
    // The bus's plot, whose free text reads BYPASS while its EQ is bypassed.
    auto& plot = main->PlotControlOf(Bus);
    // Each click flips the model's state, first to 1 and then back to 0, with one frame each time
    // carrying the bus and the new state.
    for (int expected : {1, 0}) {
        SCOPED_TRACE(expected);
        const Sent sent = OnlyFrameOf([&] { Get<LBitmapButton>("vrbEqBypassEff").Click(); });
        EXPECT_EQ(sent.code, Code::CM_MCS_EQ_BYPASS);
        EXPECT_EQ(sent.payload, (BSTM{Bus, static_cast<std::uint8_t>(expected)}));
        EXPECT_EQ(Model().GetEqBypassMask(Bus), expected);
        EXPECT_EQ(plot.FreeTextDisplay().text, expected ? "BYPASS" : "");
    }
    // Any bypass word the model holds counts as bypassed, and is sent while refreshing too.
    Store([](LUnitControl& model) { model.SetEqBypassMask(Bus, 0x0100); });
    // The model holds 0x0100, not 1, yet the page counts any nonzero word as bypassed, so the
    // click sends 0; and unlike Store's setters, this click sends its frame with refreshing
    // raised.
    main->SetRefreshing(true);
    const Sent sent = OnlyFrameOf([&] { Get<LBitmapButton>("vrbEqBypassEff").Click(); });
    main->SetRefreshing(false);
    EXPECT_EQ(sent.payload, (BSTM{Bus, 0}));
    EXPECT_EQ(plot.FreeTextDisplay().text, "");
}

TEST_F(EffectBusPage, SwitchesSendTheStoredValuesWithTheirNewState)
{
    // Each record is stored with its switch on (h = 1), and the refresh shows every button down.
    const TwoWordsAndHalf autoMix{0x00070005, 0x00FF0010, 1};
    const TwoWordsAndHalf camera{0x00090003, 0x000F0020, 1};
    Store([&](LUnitControl& model) {
        model.SetEffectOutput(1, 66);
        model.SetAutoMix(autoMix);
        model.SetCameraTracking(camera);
        model.SetAecParam(5, 1);
    });
    main->RefreshFromUnit();
    struct Case {
        const char* button;
        std::function<BSTM(std::uint8_t on)> expected;
    };
    // Payload per button for a given state: the effect output keeps volume 66, the mixer and
    // camera frames resend both stored words with only the state changed, and the echo canceller
    // sends parameter 5 with the state.
    const Case cases[] = {
        {"rzbOnOffEff", [](std::uint8_t on) { return BSTM{on, 66}; }},
        {"rzbAutoMixOnOffEff",
         [&](std::uint8_t on) { return Payload(CM_MCS_MIX_GATE(Id, 18, autoMix.w0, autoMix.w1, on)); }},
        {"rzbCameraOnOffEff",
         [&](std::uint8_t on) { return Payload(CM_MCS_MIX_GATE(Id, 19, camera.w0, camera.w1, on)); }},
        {"rzbAecOnOffEff", [](std::uint8_t on) { return BSTM{5, on}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        auto& button = Get<LBitmapButton>(c.button);
        ASSERT_TRUE(button.GetDown());
        // Each button goes off then on again, so the model ends as stored, which the two checks
        // after the loop confirm for the volume and the mixer's switch.
        EXPECT_EQ(OnlyFrameOf([&] { button.Click(); }).payload, c.expected(0));
        EXPECT_EQ(button.GetCaption(), "Off");
        EXPECT_EQ(OnlyFrameOf([&] { button.Click(); }).payload, c.expected(1));
        EXPECT_EQ(button.GetCaption(), "On");
    }
    EXPECT_EQ(Model().GetEffectVolume(), 66);
    EXPECT_EQ(Model().GetAutoMix().h, 1);
}

TEST_F(EffectBusPage, ARefreshSetsEveryControlAndSendsNothing)
{
    PlaceDiagramLabels();
    // Store keeps these setters silent, so any frame after the mark would come from the refresh.
    Store([](LUnitControl& model) {
        model.SetMatrix(Bus, 0b10100101);
        model.SetEffectOutput(0, 50);
        model.SetAutoMix({0, 0, 0});
        model.SetCameraTracking({0, 0, 1});
        model.SetAecParam(5, 0);
        model.SetCompressor(Bus, {0, 40u << 16});
        model.SetGain(Bus, 80);
        model.SetMute(Bus, 1);
        model.SetEqBypassMask(Bus, 1);
    });
    const std::size_t mark = Mark();
    main->RefreshFromUnit();
    EXPECT_TRUE(SentSince(mark).empty());

    for (int input = 0; input < 8; ++input) {
        const char x = static_cast<char>('A' + input);
        // Matrix 0b10100101 puts A, C, F and H on the bus.
        const bool feeds = (0b10100101 >> input & 1) != 0;
        EXPECT_EQ(Get<LBitmapButton>(QStringLiteral("rzb%1MatrixEff").arg(x)).GetDown(), feeds) << x;
        EXPECT_EQ(DiagramColour(x), feeds ? clLime : clWhite) << x;
    }
    // Effect output 0, the mixer's h of 0 and echo canceller parameter 0 show Off; only camera
    // tracking, stored with h 1, shows On.
    const std::pair<const char*, bool> switches[] = {
        {"rzbOnOffEff", false}, {"rzbAutoMixOnOffEff", false}, {"rzbCameraOnOffEff", true}, {"rzbAecOnOffEff", false}};
    for (const auto& [name, on] : switches) {
        EXPECT_EQ(Get<LBitmapButton>(name).GetDown(), on) << name;
        EXPECT_EQ(Get<LBitmapButton>(name).GetCaption(), on ? "On" : "Off") << name;
    }
    // Threshold code 40 from w1's upper half gives position 40 - 180 = -140 and -70.0 dB.
    EXPECT_EQ(Get<LSlider>("isCompThresholdEff").GetPosition(), -140);
    EXPECT_EQ(Get<LEdit>("cvdCompThresholdEff").text(), "-70.0dB") << "a refresh writes the dynamics pages' form";
    // Gain code 80 gives position 80 - 280 = -200, read as -20.0 dB.
    EXPECT_EQ(Get<LSlider>("isGainEff").GetPosition(), -200);
    EXPECT_EQ(Get<LEdit>("cvdGainEff").text(), "-20.0dB");
    EXPECT_TRUE(Get<LBitmapButton>("rzbMuteEff").GetDown());
    EXPECT_EQ(main->PlotControlOf(Bus).FreeTextDisplay().text, "BYPASS");
    // The model still holds 80, so writing the controls fed nothing back into it.
    EXPECT_EQ(Model().GetGain(Bus), 80) << "the refresh leaves the model as it was";
}

TEST_F(EffectBusPage, LevelRepliesDriveThePagesMeterAndItsLimitingLed)
{
    Store([](LUnitControl& model) { model.SetCompressor(Bus, {2, 160u << 16}); });
    std::vector<std::uint8_t> levels(LevelReply::Size, 0);
    // Only byte 20 is set; every other level stays 0.
    levels[20] = 0x01; // the bus compressor limits
    main->ShowLevels(levels);
    EXPECT_EQ(Get<LProgressBar>("pbLevelEff").GetPosition(), 9);
    EXPECT_TRUE(Get<LLed>("ilrCompLedEff").GetActive());
    // Clearing brings the meter back to 0 and turns the LED off.
    main->ClearLevelMeters();
    EXPECT_EQ(Get<LProgressBar>("pbLevelEff").GetPosition(), 0);
    EXPECT_FALSE(Get<LLed>("ilrCompLedEff").GetActive());
}

// Each set button loads its dialog from the model, then shows it; opening sends nothing.
TEST_F(EffectBusPage, SetButtonsOpenTheirDialogsLoadedFromTheModel)
{
    // Each case stores values, opens the named form through its button and checks the form's
    // controls while it is shown.
    struct Case {
        const char* button;
        const char* form;
        std::function<void(LUnitControl&)> store;
        std::function<void(const LForm&)> check;
    };
    // Reads a fader's position on the shown form by object name.
    const auto position = [](const LForm& form, const char* fader) {
        return FormControl<LSlider>(form, QString::fromLatin1(fader)).GetPosition();
    };
    const Case cases[] = {
        {"rzbCompSetEff", "fmComp", [](LUnitControl& model) { model.SetCompressor(Bus, {3u | 40u << 16, 9u}); },
         [&](const LForm& form) {
             // Compressor w0 is ratio | attack << 16 and w1 is release | threshold << 16:
             // threshold code 0 gives fader -180 and -90.0 dB, attack 40, release 9 and ratio 3.
             EXPECT_EQ(position(form, "isThreshold"), -180);
             EXPECT_EQ(FormControl<LEdit>(form, "cvdThreshold").text(), " -90.0dB");
             EXPECT_EQ(position(form, "isAttack"), 40);
             EXPECT_EQ(position(form, "isRelease"), 9);
             EXPECT_EQ(position(form, "isRatio"), 3);
         }},
        {"rzbCompSetEff", "fmComp", [](LUnitControl& model) { model.SetCompressor(Bus, {0, 220u << 16}); },
         [&](const LForm& form) { EXPECT_EQ(FormControl<LEdit>(form, "cvdThreshold").text(), " +20.0dB"); }},
        {"rzbEffectSetEff", "fmRvb",
         [](LUnitControl& model) {
             model.SetEchoParams({5u | 120u << 16, 7u | 30u << 16});
             model.SetReverbParams({6u | 8u << 16, 31u | 25u << 16});
             model.SetEffectOutput(1, 44);
         },
         [&](const LForm& form) {
             // Echo delay comes from the echo w0's upper half and repeats from its w1's lower
             // half; reverb time from the reverb w1's lower half and reflections from its w0's
             // upper half; the volume from the effect output.
             EXPECT_EQ(position(form, "isEchoDelay"), 120);
             EXPECT_EQ(position(form, "isEchoRepeat"), 7);
             EXPECT_EQ(position(form, "isRvbTime"), 31);
             EXPECT_EQ(position(form, "isRvbReflect"), 8);
             EXPECT_EQ(position(form, "isEffectVol"), 44);
         }},
        {"rzbAutoMixSetEff", "fmAutoMix",
         [](LUnitControl& model) {
             model.SetMatrix(Bus, 0b01);
             model.SetAutoMix({12u | 34u << 16, 100u | 0b01u << 16, 1});
         },
         [&](const LForm& form) {
             // Mixer threshold code 100 gives fader -80, and attack 12 and release 34 come from
             // w0; A, the only bus input, is down, and B, off the bus, is disabled.
             EXPECT_EQ(position(form, "isThreshold"), -80);
             EXPECT_EQ(position(form, "isAttack"), 12);
             EXPECT_EQ(position(form, "isRelease"), 34);
             EXPECT_TRUE(FormControl<LBitmapButton>(form, "rzbAMatrix").GetDown());
             EXPECT_FALSE(FormControl<LBitmapButton>(form, "rzbBMatrix").isEnabled());
         }},
        {"rzbCameraSetEff", "fmCamera",
         [](LUnitControl& model) {
             model.SetCameraTracking({56u | 78u << 16, 150u, 1});
             model.SetCameraDefault(3);
         },
         [&](const LForm& form) {
             // Camera threshold code 150 gives fader -30, release 78 comes from w0's upper half,
             // and default 3 picks item index 2.
             EXPECT_EQ(position(form, "isThreshold"), -30);
             EXPECT_EQ(position(form, "isRelease"), 78);
             EXPECT_EQ(FormControl<LComboBox>(form, "rzcCameraDefault").GetItemIndex(), 2);
         }},
        {"rzbCameraSetEff", "fmCamera", [](LUnitControl& model) { model.SetCameraDefault(9); },
         [&](const LForm& form) { EXPECT_EQ(FormControl<LComboBox>(form, "rzcCameraDefault").GetItemIndex(), -1); }},
        // Not loaded: the whole-window refresh keeps it current.
        {"rzbAecSetEff", "fmAec", [](LUnitControl& model) { model.SetAecParam(0, 12); },
         [&](const LForm& form) { EXPECT_EQ(position(form, "isAecGainInput"), 0); }},
    };
    // Cases share the model, so each store builds on the state the last one left.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + c.form);
        Store(c.store);
        bool shown = false;
        modals.Answer([&](const ModalRequest& request) {
            // True only when the expected form is the one asked for and is visible at that moment.
            shown = request.formName == c.form && request.form->isVisible();
            c.check(*request.form);
            return mrCancel;
        });
        const std::size_t mark = Mark();
        Get<LBitmapButton>(c.button).Click();
        EXPECT_TRUE(shown);
        // Opening and cancelling a dialog sends no frame.
        EXPECT_TRUE(SentSince(mark).empty());
    }
    // No modal came up without a queued answer.
    EXPECT_EQ(modals.Unexpected(), 0);
}

} // namespace
