/*
 * Tests the phantom-power and preamp attenuation tool: the step-to-text table, the state the tool
 * opens in, and the commands its faders and phantom switches send. The fake host records each
 * command and whether it was forced.
 */
#include "dialogs/FakeEditorHost.h"

#include "dialogs/FPhantomPotent.h"
#include "dialogs/PreampAttenuation.h"
#include "platform/LBitmapButton.h"
#include "platform/LEdit.h"
#include "platform/LSlider.h"
#include "protocol/CommandCode.h"

#include "support/WidgetEvents.h"

#include <gtest/gtest.h>

namespace {

TEST(PreampAttenuation, StepsToText)
{
    struct Case {
        int step;
        const char* text;
    };
    // Steps 0 to 12 are 1 dB each, 13 to 24 add 2 dB each (24 gives -12-24 = -36), and 25 to 32
    // add 3 dB each down to -60. Steps past 32 stay at -60.
    for (const Case& c : {Case{0, "+ 0.0dB"}, Case{6, "- 6.0dB"}, Case{12, "-12.0dB"}, Case{13, "-14.0dB"},
                          Case{24, "-36.0dB"}, Case{25, "-39.0dB"}, Case{32, "-60.0dB"}, Case{40, "-60.0dB"}}) {
        EXPECT_EQ(PreampAttenuation::Text(c.step), c.text) << "step " << c.step;
    }
}

class PreampTool : public ::testing::Test {
protected:
    void SetUp() override { tool.show(); }

    template <typename T>
    T& Control(const QString& name)
    {
        return *tool.FindComponentAs<T>(name);
    }

    FakeEditorHost host;
    TfmPhantomPotent tool{host};
};

TEST_F(PreampTool, StartsAtNoAttenuationAndPhantomOff)
{
    EXPECT_EQ(tool.windowTitle(), "Phantom and  Potentiometer Control");
    for (const char* letter : {"A", "H"}) {
        EXPECT_EQ(Control<LSlider>(QStringLiteral("isGainIn%1").arg(letter)).GetPosition(), 0);
        EXPECT_EQ(Control<LEdit>(QStringLiteral("cvdGainIn%1").arg(letter)).text(), "+ 0.0dB");
        EXPECT_FALSE(Control<LBitmapButton>(QStringLiteral("rzbGainPhantomIn%1").arg(letter)).GetDown());
    }
    EXPECT_TRUE(host.sent.empty());
}

TEST_F(PreampTool, AFaderSendsItsInputsStepUnforced)
{
    // The fader runs negative; the payload is the input's index (C is 2) followed by the step as a
    // positive number.
    Control<LSlider>("isGainInC").SetPosition(-13);
    EXPECT_EQ(Control<LEdit>("cvdGainInC").text(), "-14.0dB");
    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(host.sent[0].command.GetCode(), CommandCode::CM_MCS_INPUT_LEVEL);
    EXPECT_EQ(host.sent[0].command.GetPayload(), (BSTM{2, 13}));
    EXPECT_FALSE(host.sent[0].force);
    // Slider -40 shows -60.0dB and sends step 32, the last step of the table above.
    Control<LSlider>("isGainInC").SetPosition(-40);
    EXPECT_EQ(Control<LEdit>("cvdGainInC").text(), "-60.0dB");
    EXPECT_EQ(host.sent.back().command.GetPayload(), (BSTM{2, 32}));
}

TEST_F(PreampTool, ThePhantomSwitchTogglesOnAndOff)
{
    // Input H is index 7; the first click sends 1, the second 0, leaving the button up.
    LBitmapButton& phantom = Control<LBitmapButton>("rzbGainPhantomInH");
    MouseClick(phantom);
    MouseClick(phantom);
    ASSERT_EQ(host.sent.size(), 2u);
    for (const RecordingHost::Sent& s : host.sent) {
        EXPECT_EQ(s.command.GetCode(), CommandCode::CM_MCS_PHANTOM);
        EXPECT_FALSE(s.force);
    }
    EXPECT_EQ(host.sent[0].command.GetPayload(), (BSTM{7, 1}));
    EXPECT_EQ(host.sent[1].command.GetPayload(), (BSTM{7, 0}));
    EXPECT_FALSE(phantom.GetDown());
}

} // namespace
