// The Gain page's strips and the shared pages' gain, polarity and mute: what each edit shows,
// stores and hands to the link, and how linked channels follow.

#include "pages/StripEdit.h"

#include "controls/LProgressBar.h"
#include "pages/ChannelNames.h"
#include "platform/LBitmapButton.h"
#include "platform/LComboBox.h"
#include "platform/LEdit.h"
#include "platform/LSlider.h"
#include "protocol/LUnitControl.h"
#include "protocol/LevelReply.h"

#include "support/WidgetEvents.h"

#include <QTest>

namespace {

namespace Code = CommandCode;

// Channel indices as the unit counts them: inputs from 0, outputs from 8, so Output3 is 10.
constexpr int InputA = 0;
constexpr int InputB = 1;
constexpr int InputC = 2;
constexpr int Output1 = 8;
constexpr int Output2 = 9;
constexpr int Output3 = 10;

// Reads a strip's or a page's read-out text, slider position and button caption by object name,
// through StripEdit's lookup.
class GainStrips : public StripEdit {
protected:
    QString Text(const QString& box) const { return Get<LEdit>(box).text(); }
    int Position(const QString& slider) const { return Get<LSlider>(slider).GetPosition(); }
    QString Caption(const QString& button) const { return Get<LBitmapButton>(button).GetCaption(); }

    // The frame the link is expected to receive for one channel's gain code, built with the
    // CM_MCS_GAIN helper so that both code and payload are compared.
    static Frame Gain(int channel, int code)
    {
        return {Code::CM_MCS_GAIN, CM_MCS_GAIN(1, static_cast<std::uint32_t>(channel), static_cast<std::uint32_t>(code)).GetPayload()};
    }
};

TEST_F(GainStrips, PageSliderHandsTheGainTwiceAndMovesEveryLinkedStrip)
{
    // Links input A with input B (mask bits 0 and 1), then opens input A's page, whose controls
    // carry the InA names.
    Link(InputA, 0b11);
    Get<LBitmapButton>("rzbMenuInA").Click();
    const int inputC = Position("isGainBackupInC");
    // Frames sent before this mark are ignored, so only the slider move's traffic is compared.
    const std::size_t mark = IdleMark();
    Get<LSlider>("isGainInA").SetPosition(10);

    // Position 10 becomes code 290 and is handed twice for the leader's page. The member gets no
    // frame of its own here, yet its strip and its stored gain both follow.
    EXPECT_EQ(Frames(mark), (std::vector{Gain(InputA, 290), Gain(InputA, 290)}));
    EXPECT_EQ(Text("cvdGainInA"), "+1.0dB");
    for (const char* x : {"A", "B"}) {
        EXPECT_EQ(Position(QStringLiteral("isGainBackupIn") + x), 10) << x;
        EXPECT_EQ(Text(QStringLiteral("cvdGainBackupIn") + x), "+1.0dB") << x;
        // x[0] − 'A' turns the letter into the input index, so A is 0 and B is 1.
        EXPECT_EQ(main->UnitControl().GetGain(x[0] - 'A'), 290) << x;
    }
    // Input C is outside the link, so its strip keeps the position read before the move.
    EXPECT_EQ(Position("isGainBackupInC"), inputC);
}

TEST_F(GainStrips, StripSliderSendsOnceAndLeavesThePageSlider)
{
    Get<LBitmapButton>("rzbMenuInA").Click();
    const int page = Position("isGainInA");
    const QString pageText = Text("cvdGainInA");
    const std::size_t mark = IdleMark();
    // Position −40 becomes code 240, handed once, and the page slider and text stay as read
    // before.
    Get<LSlider>("isGainBackupInA").SetPosition(-40);
    EXPECT_EQ(Frames(mark), (std::vector{Gain(InputA, 240)}));
    EXPECT_EQ(Text("cvdGainBackupInA"), "-4.0dB");
    EXPECT_EQ(Position("isGainInA"), page);
    EXPECT_EQ(Text("cvdGainInA"), pageText);
}

// As the cases show, the code is the position plus 280, held within 0..400: −280 gives 0, 120
// gives 400, −201 gives 79, and 500 is held at 400.
TEST_F(GainStrips, TheSliderEndsAreTheEndsOfTheGainCode)
{
    struct Case {
        int position;
        int code;
        const char* text;
    };
    // A position past an end (a wheel or a key at the end) stays at the end.
    const Case cases[] = {{-280, 0, "-60.0dB"}, {120, 400, "+12.0dB"}, {-201, 79, "-20.5dB"}, {500, 400, "+12.0dB"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        // Resetting to 0 first makes each case a real change, even when the previous case left the
        // slider at the same end.
        Get<LSlider>("isGainBackupOut4").SetPosition(0);
        Get<LSlider>("isGainBackupOut4").SetPosition(c.position);
        // Channel 11 is output 4, the strip being moved.
        EXPECT_EQ(main->UnitControl().GetGain(11), c.code);
        EXPECT_EQ(Text("cvdGainBackupOut4"), c.text);
    }
}

TEST_F(GainStrips, PolarityOnTheLeadersPageHandsItTwiceThenTheMember)
{
    Link(InputA, 0b11);
    Get<LBitmapButton>("rzbMenuInA").Click();
    const std::size_t mark = IdleMark();
    Get<LBitmapButton>("rzbPhaseInA").Click();

    // The page's click hands polarity for A twice, then once for the linked B.
    EXPECT_EQ(Frames(mark), (std::vector{Command(Code::CM_MCS_POLARITY, InputA, 1), Command(Code::CM_MCS_POLARITY, InputA, 1),
                                         Command(Code::CM_MCS_POLARITY, InputB, 1)}));
    const QString inverse = main->GetSidText("SID_PHASE_ON");
    for (const char* button : {"rzbPhaseInA", "rzbPhaseBackupInA", "rzbPhaseBackupInB"}) {
        EXPECT_TRUE(Down(button)) << button;
        EXPECT_EQ(Caption(button), inverse) << button;
    }
    EXPECT_TRUE(main->UnitControl().GetPolarity(InputB));

    // From the strip the channel page is left alone until it is loaded again.
    Get<LBitmapButton>("rzbPhaseBackupInB").Click();
    // A click on B's strip turns polarity off for the pair, so A's strip and A's stored value
    // follow. The open page's button stays down.
    EXPECT_EQ(Caption("rzbPhaseBackupInA"), main->GetSidText("SID_PHASE_OFF"));
    EXPECT_TRUE(Down("rzbPhaseInA"));
    EXPECT_FALSE(main->UnitControl().GetPolarity(InputA));
}

TEST_F(GainStrips, MuteOnALinkedOutputHandsItThenEveryMember)
{
    // Link bits count from output 1, so 0b111 joins outputs 1, 2 and 3.
    Link(Output1, 0b111);
    struct Case {
        const char* what;
        const char* button;
        bool muted;
    };
    // On output 2's page the controls carry the Out1 names. The first click mutes from the page,
    // and the second, on the strip, unmutes again.
    const Case cases[] = {{"the output page of output 2", "rzbMuteOut1", true}, {"output 2's strip", "rzbMuteBackupOut2", false}};
    Get<LBitmapButton>("rzbMenuOut2").Click();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t mark = IdleMark();
        Get<LBitmapButton>(c.button).Click();
        const int v = c.muted;
        // The clicked channel's frame comes first, then one frame per member in channel order,
        // including output 2 again.
        EXPECT_EQ(Frames(mark), (std::vector{Command(Code::CM_MCS_MUTE, Output2, v), Command(Code::CM_MCS_MUTE, Output1, v),
                                             Command(Code::CM_MCS_MUTE, Output2, v), Command(Code::CM_MCS_MUTE, Output3, v)}));
        for (const char* strip : {"rzbMuteBackupOut1", "rzbMuteBackupOut2", "rzbMuteBackupOut3"})
            EXPECT_EQ(Down(strip), c.muted) << strip;
        // Output 4 is outside the link and stays unmuted.
        EXPECT_FALSE(Down("rzbMuteBackupOut4"));
        for (int output : {Output1, Output2, Output3})
            EXPECT_EQ(main->UnitControl().IsMuted(output), c.muted) << output;
    }
}

TEST_F(GainStrips, TheSideSelectorBringsEachPanelToTheFront)
{
    auto& box = Get<QWidget>("rzgParamGain");
    auto& inputs = Get<QWidget>("rzpGainIn");
    auto& outputs = Get<QWidget>("rzpGainOut");
    const QPoint middle = inputs.geometry().center();
    // A panel is in front when the widget under the inputs panel's centre is that panel or one of
    // its children.
    const auto inFront = [&](QWidget& panel) {
        QWidget* top = box.childAt(middle);
        return top == &panel || panel.isAncestorOf(top);
    };
    // The panel behind is hidden too, so that its meters' level changes repaint nothing.
    EXPECT_TRUE(inFront(inputs)) << "inputs at start";
    EXPECT_FALSE(outputs.isVisible());
    EXPECT_TRUE(Down("rzbGainSelIn"));
    QTest::mouseClick(&Get<QWidget>("rzbGainSelOut"), Qt::LeftButton);
    EXPECT_TRUE(inFront(outputs));
    EXPECT_FALSE(inputs.isVisible());
    EXPECT_TRUE(Down("rzbGainSelOut"));
    EXPECT_FALSE(Down("rzbGainSelIn"));
    QTest::mouseClick(&Get<QWidget>("rzbGainSelIn"), Qt::LeftButton);
    EXPECT_TRUE(inFront(inputs));
    EXPECT_FALSE(outputs.isVisible());
}

TEST_F(GainStrips, TheRefreshFillsTheStripsAndSendsNothing)
{
    LUnitControl& model = main->UnitControl();
    // The model is seeded before the mark, so only traffic from RefreshFromUnit is checked.
    main->SetRefreshing(true);
    // Input level 11 is list item 51 − 11 = 40, shown as 10dB.
    model.SetInputLevel(InputC, 11);
    model.SetPhantom(InputC, true);
    // Phantom power stored for a line input (a file or the processor) shows released.
    model.SetPhantom(InputB, true);
    model.SetGain(InputC, 250);
    model.SetGain(Output2, 400);
    model.SetPolarity(Output2, true);
    model.SetMute(Output2, true);
    main->SetRefreshing(false);
    const std::size_t mark = IdleMark();
    main->RefreshFromUnit();
    EXPECT_TRUE(SentSince(mark).empty());

    EXPECT_TRUE(Down("rzbLineBackupInC"));
    EXPECT_EQ(Caption("rzbLineBackupInC"), main->GetSidText("SID_POTENT_MIC"));
    EXPECT_EQ(Get<LComboBox>("rzcLineBackupInC").currentText(), "10dB");
    EXPECT_TRUE(Down("rzbPhantomBackupInC"));
    EXPECT_TRUE(Get<QWidget>("rzbPhantomBackupInC").isEnabled());
    EXPECT_TRUE(Get<QWidget>("udLineBackupInC").isEnabled());
    EXPECT_FALSE(Down("rzbPhantomBackupInB"));
    EXPECT_FALSE(Get<QWidget>("rzbPhantomBackupInB").isEnabled());
    EXPECT_FALSE(Get<QWidget>("rzcLineBackupInB").isEnabled());
    EXPECT_EQ(Caption("rzbLineBackupInB"), main->GetSidText("SID_POTENT_LINE"));
    // Gain code 250 is position 250 − 280 = −30, and code 400 is position 120.
    EXPECT_EQ(Position("isGainBackupInC"), -30);
    EXPECT_EQ(Text("cvdGainBackupInC"), "-3.0dB");
    EXPECT_EQ(Position("isGainBackupOut2"), 120);
    EXPECT_EQ(Text("cvdGainBackupOut2"), "+12.0dB");
    EXPECT_TRUE(Down("rzbPhaseBackupOut2"));
    EXPECT_EQ(Caption("rzbPhaseBackupOut2"), main->GetSidText("SID_PHASE_ON"));
    EXPECT_TRUE(Down("rzbMuteBackupOut2"));
    EXPECT_EQ(model.GetGain(InputC), 250) << "the refresh stores nothing";
}

TEST_F(GainStrips, EveryStripIsFoundByTheLevelDisplay)
{
    // Every input at full scale, output 3's limiter bit set with its compressor engaged.
    main->SetRefreshing(true);
    main->UnitControl().SetCompressor(Output3, {1, 0});
    main->SetRefreshing(false);
    // The first 16 bytes put every channel's level at full scale. Bit 2 of byte 17 is output 3's
    // limiter bit.
    std::vector<std::uint8_t> reply(LevelReply::Size, 0);
    std::fill(reply.begin(), reply.begin() + 16, 0xFF);
    reply[17] = 0b100;
    main->ShowLevels(reply);
    for (int channel = 0; channel < 16; ++channel) {
        const QString tail = ChannelSuffix(channel);
        EXPECT_GT(Get<LProgressBar>("pbLevelBackup" + tail).GetPosition(), 0) << tail.toStdString();
    }
    // Only output 3's limiter meter lights, while output 2 beside it stays at 0.
    EXPECT_EQ(Get<LProgressBar>("pbLimitBackupOut3").GetPosition(), 1);
    EXPECT_EQ(Get<LProgressBar>("pbLimitBackupOut2").GetPosition(), 0);
}

} // namespace
