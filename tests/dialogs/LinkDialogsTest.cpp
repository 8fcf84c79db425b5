// The link and copy dialogs against a stand-in main window: what they ask of it, in order.

#include "dialogs/FakeEditorHost.h"

#include "dialogs/FCopy.h"
#include "dialogs/FLinkSel.h"
#include "platform/LBitmapButton.h"
#include "platform/LComboBox.h"

#include "support/Artifacts.h"
#include "support/WidgetEvents.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Call = FakeEditorHost::ModuleCall;

// host is declared before dialog, so it exists when dialog is constructed with it; SetUp shows the
// dialog before each test.
class LinkDialog : public ::testing::Test {
protected:
    void SetUp() override { dialog.show(); }

    LBitmapButton& Button(const QString& name) const
    {
        auto* button = dialog.FindComponentAs<LBitmapButton>(name);
        EXPECT_NE(button, nullptr) << name.toStdString();
        return *button;
    }
    bool Down(const QString& name) const { return Button(name).GetDown(); }
    bool Enabled(const QString& name) const { return Button(name).isEnabled(); }
    void Click(const QString& name) { MouseClick(Button(name)); }
    // The stored masks as the whole-window refresh shows them.
    void ShowStored()
    {
        // Feeds each of the 16 stored masks back into the dialog, inputs at 0 to 7 and outputs at
        // 8 to 15, in place of the main window's refresh.
        for (int channel = 0; channel < 16; ++channel)
            dialog.ShowLinkMask(channel, host.GetLinkMask(channel));
    }

    FakeEditorHost host;
    TfmLinkSel dialog{host};
};

TEST_F(LinkDialog, StartsWithEveryChannelLeadingAndCaptionsItsRowsAndHeads)
{
    // Button names read column, then row: rzbCLinkInA down means C follows A, and a diagonal
    // button down means that channel leads.
    for (const char* name : {"rzbALinkInA", "rzbHLinkInH", "rzb1LinkOut1", "rzb8LinkOut8"})
        EXPECT_TRUE(Down(name)) << name;
    EXPECT_FALSE(Down("rzbHLinkInA"));
    // Only buttons whose column is at or after their row exist, so a channel can follow only an
    // earlier one.
    EXPECT_EQ(dialog.FindComponent("rzbALinkInB"), nullptr) << "nothing above the diagonal";
    EXPECT_EQ(Button("rzbCLinkInA").GetCaption(), "In3");
    EXPECT_EQ(Button("rzb7LinkOut2").GetCaption(), "Out7");
    EXPECT_EQ(dialog.windowTitle(), host.GetSidText("SID_LINK_TITLE"));
    EXPECT_EQ(Button("bnSet").GetCaption(), host.GetSidText("SID_SET"));
}

TEST_F(LinkDialog, SetWithoutAChangeDoesNothingAndCloses)
{
    Click("bnSet");
    EXPECT_TRUE(host.moduleCalls.empty());
    EXPECT_TRUE(host.sent.empty());
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(LinkDialog, SetCopiesBeforeItLinksThenResyncsAndShowsTheGainPage)
{
    Click("rzbCLinkInA");
    Click("bnSet");
    // The first six calls fix the order. First comes the caption, then a copy of leader 0 into new
    // member 2 without refresh, then its curve is marked dirty. Next come the masks, with A
    // leading 0b101 and C at 0, and last the resync.
    const std::vector<Call> first(host.moduleCalls.begin(), host.moduleCalls.begin() + 6);
    EXPECT_EQ(first, (std::vector<Call>{{"ShowLinkCaption", {0, 2}},
                                        {"CopyChannel", {0, 2, 0}},
                                        {"MarkCurveDirty", {2}},
                                        {"SetLinkGroup", {0, 5}},
                                        {"SetLinkGroup", {2, 0}},
                                        {"ResyncAfterLink", {}}}));
    const auto has = [&](const Call& call) {
        return std::find(host.moduleCalls.begin(), host.moduleCalls.end(), call) != host.moduleCalls.end();
    };
    // Member 2 loses its overlay buttons, while channel 1, still its own leader, keeps them.
    EXPECT_TRUE(has({"ShowChannelOverlayButtons", {2, 0}}));
    EXPECT_TRUE(has({"ShowChannelOverlayButtons", {1, 1}}));
    // Channel 2 now follows A, so it gets no caption as a leader of itself.
    EXPECT_FALSE(has({"ShowLinkCaption", {2, 2}}));
    const std::vector<Call> last(host.moduleCalls.end() - 2, host.moduleCalls.end());
    EXPECT_EQ(last, (std::vector<Call>{{"ShowGainPage", {}}, {"RefreshOverviewCurves", {}}}));
    EXPECT_FALSE(dialog.isVisible());
}

// A channel that leaves a group to lead again counts as new in its own group; a leader that
// now follows hands its old followers back their own lead.
TEST_F(LinkDialog, ColumnRuleSequences)
{
    // C and D join B, so their own rows (D in C, E in C, H in D) are disabled: a follower cannot
    // be followed.
    Click("rzbCLinkInB");
    Click("rzbDLinkInB");
    for (const char* row : {"rzbDLinkInC", "rzbELinkInC", "rzbHLinkInD"})
        EXPECT_FALSE(Enabled(row)) << row;
    EXPECT_TRUE(Enabled("rzbELinkInB"));

    // B now follows A, so its former followers C and D fall back to leading themselves, and row B
    // is disabled.
    Click("rzbBLinkInA");
    EXPECT_TRUE(Down("rzbCLinkInC"));
    EXPECT_TRUE(Down("rzbDLinkInD"));
    for (const char* row : {"rzbCLinkInB", "rzbDLinkInB", "rzbHLinkInB"})
        EXPECT_FALSE(Enabled(row)) << row;
    EXPECT_TRUE(Enabled("rzbDLinkInC")) << "C leads again, so it can be followed";

    // B leads again, which enables its row; nothing reaches the host while only buttons change.
    Click("rzbBLinkInB");
    for (const char* row : {"rzbCLinkInB", "rzbDLinkInB", "rzbHLinkInB"})
        EXPECT_TRUE(Enabled(row)) << row;
    EXPECT_TRUE(host.moduleCalls.empty()) << "nothing stored before Set";
}

TEST_F(LinkDialog, EveryWayOutButSetReturnsToTheStoredGroups)
{
    // Stored groups: A leads A and C, and C follows with mask 0.
    host.linkMasks[0] = 0b101;
    host.linkMasks[2] = 0;
    ShowStored();
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"Exit", [&] { Click("bnExit"); }},
        {"close box", [&] { dialog.close(); }},
        {"Esc", [&] { KeyPress(dialog, Qt::Key_Escape); }},
    };
    // Each way starts with show after the previous way has already restored the stored groups, so
    // all three runs begin alike.
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        dialog.show();
        // The changes span inputs and outputs: D joins A, C leads itself, and output 3 joins
        // output 2.
        Click("rzbDLinkInA");
        Click("rzbCLinkInC");
        Click("rzb3LinkOut2");
        leave();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_TRUE(Down("rzbCLinkInA"));
        EXPECT_TRUE(Down("rzbDLinkInD"));
        EXPECT_TRUE(Down("rzb3LinkOut3"));
        EXPECT_FALSE(Enabled("rzbDLinkInC")) << "C follows A again";
        EXPECT_TRUE(host.moduleCalls.empty());
    }
}

TEST_F(LinkDialog, TheLastRowsMarkTheDialogChanged)
{
    for (const char* name : {"rzbHLinkInH", "rzb8LinkOut8", "rzbHLinkInA"}) {
        // Hiding and showing again clears the changed mark, so each name is tested from an
        // unchanged dialog.
        dialog.hide();
        dialog.show();
        EXPECT_FALSE(dialog.IsChanged());
        Click(name);
        EXPECT_TRUE(dialog.IsChanged()) << name;
    }
}

TEST_F(LinkDialog, LeaderAndMemberCaptionsFollowThePressedButtons)
{
    // Out1 leads Out1 and Out4, so the caption for channels 8 and 11 is expected among one caption
    // call per channel.
    host.linkMasks[8] = 0b1001;
    host.linkMasks[11] = 0;
    ShowStored();
    host.moduleCalls.clear();
    dialog.ShowLinkCaptions();
    const auto& calls = host.moduleCalls;
    EXPECT_NE(std::find(calls.begin(), calls.end(), Call{"ShowLinkCaption", {8, 11}}), calls.end());
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const Call& c) { return c.method == "ShowLinkCaption"; }), 16);
}

TEST_F(LinkDialog, ScreenshotWithInputAndOutputGroups)
{
    // A leads A, C and D; Out5 leads Out5 and Out6 through bits 4 and 5.
    host.linkMasks[0] = 0b1101;
    host.linkMasks[2] = host.linkMasks[3] = 0;
    host.linkMasks[12] = 0b110000;
    host.linkMasks[13] = 0;
    ShowStored();
    ASSERT_TRUE(Down("rzb6LinkOut5"));
    EXPECT_TRUE(Enabled("rzb6LinkOut5"));
    EXPECT_FALSE(Button("rzb6LinkOut5").hasFocus());
    EXPECT_TRUE(dialog.grab().save(ArtifactPath("link_dialog_groups.png")));
}

// Same fixture shape as LinkDialog, for the channel copy dialog.
class CopyDialog : public ::testing::Test {
protected:
    void SetUp() override { dialog.show(); }
    LComboBox& List(const char* name) { return *dialog.FindComponentAs<LComboBox>(name); }
    void Click(const char* name) { MouseClick(*dialog.FindComponentAs<LBitmapButton>(name)); }

    FakeEditorHost host;
    TfmCopy dialog{host};
};

TEST_F(CopyDialog, CopiesWithRefreshAndStaysOpen)
{
    EXPECT_EQ(List("cbInSource").GetItemIndex(), 0);
    EXPECT_EQ(List("cbInDestination").GetItemIndex(), 1);
    EXPECT_EQ(List("cbOutDestination").itemText(7), "Out8");
    Click("bnInChCopy");
    // Output lists index the outputs from 0, which stand for channels 8 onward, so items 2 and 4
    // copy channel 10 onto 12.
    List("cbOutSource").SetItemIndex(2);
    List("cbOutDestination").SetItemIndex(4);
    Click("bnOutChCopy");
    List("cbInSource").SetItemIndex(3);
    // A source equal to the destination still makes a copy call.
    List("cbInDestination").SetItemIndex(3);
    Click("bnInChCopy");
    // Every copy here asks for a refresh (1), unlike the link dialog's copy (0), and the dialog
    // stays open.
    EXPECT_EQ(host.moduleCalls,
              (std::vector<Call>{{"CopyChannel", {0, 1, 1}}, {"CopyChannel", {10, 12, 1}}, {"CopyChannel", {3, 3, 1}}}));
    EXPECT_TRUE(dialog.isVisible());

    Click("bnExit");
    EXPECT_FALSE(dialog.isVisible());
    dialog.show();
    // Exit only hides the dialog, so the picked items survive the next show.
    EXPECT_EQ(List("cbOutDestination").GetItemIndex(), 4) << "the picks are kept";
    EXPECT_EQ(dialog.windowTitle(), host.GetSidText("SID_COPY_TITLE"));
    EXPECT_EQ(dialog.FindComponentAs<LBitmapButton>("bnOutChCopy")->GetCaption(), host.GetSidText("SID_COPY"));
}

} // namespace
