/*
 * Tests the test-signal dialog, whose radio buttons pick a signal type and whose combo box picks a
 * sine frequency; a user's choice sends a forced work-mode command whose payload is the type and
 * the list index. The fixture shows the dialog before each test and collects the payloads sent.
 * ShowTestSignal mirrors the model into the widgets and, while the host is refreshing, sends
 * nothing.
 */
#include "dialogs/FakeEditorHost.h"

#include "dialogs/FTest.h"
#include "platform/LComboBox.h"
#include "platform/LRadioButton.h"
#include "protocol/CommandCode.h"

#include "support/WidgetEvents.h"

#include <gtest/gtest.h>

namespace {

class TestSignalDialog : public ::testing::Test {
protected:
    void SetUp() override { dialog.show(); }

    LRadioButton& Button(const char* name) { return *dialog.FindComponentAs<LRadioButton>(name); }
    LComboBox& Frequencies() { return *dialog.FindComponentAs<LComboBox>("cbSineFreq"); }
    // The user picks a frequency from the list.
    void Pick(int index)
    {
        // Setting the index alone does not emit activated, so the signal is emitted by hand to
        // imitate a user's pick.
        Frequencies().setCurrentIndex(index);
        emit Frequencies().activated(index);
    }
    std::vector<BSTM> Payloads() const
    {
        std::vector<BSTM> payloads;
        // Also checks that each recorded command is a forced work-mode command, so the payloads
        // alone describe what was sent.
        for (const RecordingHost::Sent& s : host.sent) {
            EXPECT_EQ(s.command.GetCode(), CommandCode::CM_MCS_WORK_MODE);
            EXPECT_TRUE(s.force);
            payloads.push_back(s.command.GetPayload());
        }
        return payloads;
    }

    FakeEditorHost host;
    TfmTest dialog{host};
};

TEST_F(TestSignalDialog, StartsOnTheAnalogInputsWithEveryFrequency)
{
    EXPECT_TRUE(Button("rbAnalogIn").isChecked());
    // The list has 31 entries: 20Hz at index 0, 1KHz at 17 and 20KHz at 30.
    ASSERT_EQ(Frequencies().count(), 31);
    EXPECT_EQ(Frequencies().itemText(0), "20Hz");
    EXPECT_EQ(Frequencies().itemText(17), "1KHz");
    EXPECT_EQ(Frequencies().itemText(30), "20KHz");
    EXPECT_EQ(Frequencies().GetItemIndex(), 0);
    EXPECT_EQ(Button("rbSineWave").GetCaption(), "Sine Wave");
    EXPECT_TRUE(host.sent.empty());
}

TEST_F(TestSignalDialog, ASignalGoesOutWithTheListedFrequency)
{
    // Setting the index from code sends nothing; the click then sends type 2 with index 5.
    Frequencies().SetItemIndex(5);
    MouseClick(Button("rbWhiteNoise"));
    EXPECT_EQ(Payloads(), (std::vector<BSTM>{{2, 5}}));
}

TEST_F(TestSignalDialog, PickingAFrequencyChoosesTheSineAndSendsItTwiceWhenItWasNotChosen)
{
    MouseClick(Button("rbPinkNoise"));
    host.sent.clear();
    // With pink noise chosen, picking index 17 selects the sine and sends {3, 17} twice; with the
    // sine already chosen, a second pick sends it once.
    Pick(17);
    EXPECT_TRUE(Button("rbSineWave").isChecked());
    EXPECT_EQ(Payloads(), (std::vector<BSTM>{{3, 17}, {3, 17}}));
    host.sent.clear();
    Pick(17);
    EXPECT_EQ(Payloads(), (std::vector<BSTM>{{3, 17}}));
}

TEST_F(TestSignalDialog, TheModelsSignalIsShownWithoutSending)
{
    struct Case {
        int type, sineIndex;
        const char* checked;
        int listIndex;
    };
    // While refreshing, neither ShowTestSignal nor the later Pick sends anything.
    host.refreshing = true;
    for (const Case& c : {Case{1, 0, "rbPinkNoise", 0}, Case{3, 5, "rbSineWave", 5}, Case{0, 9, "rbAnalogIn", 5},
                          Case{2, 0, "rbWhiteNoise", 5}, Case{7, 3, "rbWhiteNoise", 5}, Case{3, 40, "rbSineWave", 5}}) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", sine index " << c.sineIndex);
        dialog.ShowTestSignal(c.type, c.sineIndex);
        EXPECT_TRUE(Button(c.checked).isChecked());
        EXPECT_EQ(Frequencies().GetItemIndex(), c.listIndex) << "an index past the list leaves it as it is";
    }
    Pick(2);
    EXPECT_TRUE(host.sent.empty());
}

} // namespace
