/*
 * Tests the group and sub-group control dialogs, whose state is one word per group. The low byte
 * holds a volume percent, bit 8 holds mute, and from bit 16 there is one member bit per input or
 * output. Words set on the dialog are held until show copies them into the controls, which calls
 * nothing on the host. From then on, each toggle or fader sends its group's whole word to the host
 * setter.
 */
#include "dialogs/FakeEditorHost.h"

#include "dialogs/FGroupCtrl.h"
#include "dialogs/FSubCtrl.h"
#include "platform/LBitmapButton.h"
#include "platform/LEdit.h"
#include "platform/LLabel.h"
#include "platform/LSlider.h"

#include "support/WidgetEvents.h"

#include "support/FormControl.h"

#include <gtest/gtest.h>

namespace {

using Calls = std::vector<FakeEditorHost::ModuleCall>;

class GroupVolume : public ::testing::Test {
protected:
    template <typename T>
    T& Control(LForm& form, const QString& name)
    {
        return FormControl<T>(form, name);
    }

    FakeEditorHost host;
};

TEST_F(GroupVolume, ShowingPushesTheCopiesIntoTheControlsAndSendsNothing)
{
    TfmGroupCtrl dialog(host);
    EXPECT_EQ(Control<LEdit>(dialog, "cvdGroupCtrlVolOut4").text(), " 100%");
    // Group B: volume 0, muted, inputs 1 and 8.
    dialog.SetGroupEntry(1, 0 | 1 << 8 | 0x81 << 16 | 0xFFu << 24);
    // Before show, the stored word has not reached the fader, which still sits at its default of
    // 100.
    EXPECT_EQ(Control<LSlider>(dialog, "isGroupCtrlVolInB").GetPosition(), 100);
    dialog.show();
    EXPECT_TRUE(host.moduleCalls.empty());
    EXPECT_EQ(Control<LSlider>(dialog, "isGroupCtrlVolInB").GetPosition(), 0);
    EXPECT_EQ(Control<LEdit>(dialog, "cvdGroupCtrlVolInB").text(), "   0%");
    EXPECT_TRUE(Control<LBitmapButton>(dialog, "rzbGroupCtrlMuteInB").GetDown());
    // Member byte 0x81 has bits 0 and 7 set, so the A and H selectors are down and B is up.
    EXPECT_TRUE(Control<LBitmapButton>(dialog, "rzbGroupCtrlSelAInB").GetDown());
    EXPECT_TRUE(Control<LBitmapButton>(dialog, "rzbGroupCtrlSelHInB").GetDown());
    EXPECT_FALSE(Control<LBitmapButton>(dialog, "rzbGroupCtrlSelBInB").GetDown());
    EXPECT_EQ(dialog.windowTitle(), "Group Control Setting");
    EXPECT_EQ(Control<LLabel>(dialog, "lbGroupCtrlOut3").text(), "Group3");
    EXPECT_EQ(Control<LLabel>(dialog, "lbGroupCtrlIn").text(), "Input");
    EXPECT_EQ(Control<LBitmapButton>(dialog, "rzbGroupCtrlMuteOut1").GetCaption(), "Mute");
}

TEST_F(GroupVolume, EveryClickSendsTheWholeEntryOfItsGroup)
{
    TfmGroupCtrl dialog(host);
    dialog.show();
    struct Case {
        const char* control;
        std::int64_t group;
        std::int64_t entry;
    };
    // Toggles of the same number in different groups stay apart.
    const Case clicks[] = {{"rzbGroupCtrlSelEInC", 2, 100 | 0x10 << 16},
                           {"rzbGroupCtrlSel8Out4", 7, 100 | 0x80 << 16},
                           {"rzbGroupCtrlSelEInD", 3, 100 | 0x10 << 16},
                           {"rzbGroupCtrlMuteInC", 2, 100 | 1 << 8 | 0x10 << 16},
                           {"rzbGroupCtrlSelEInC", 2, 100 | 1 << 8}};
    // Each click is checked alone. The last case toggles E off again in group C and still carries
    // the mute set two clicks earlier: 100 | 1 << 8.
    for (const Case& c : clicks) {
        host.moduleCalls.clear();
        MouseClick(Control<LBitmapButton>(dialog, c.control));
        EXPECT_EQ(host.moduleCalls, (Calls {{"SetGroupCtrl", {c.group, c.entry}}})) << c.control;
    }
    EXPECT_TRUE(Control<LBitmapButton>(dialog, "rzbGroupCtrlSelEInD").GetDown());
    host.moduleCalls.clear();
    // Out1 is group 4, after the input groups A to D at 0 to 3; its word becomes volume 35 with no
    // mute and no members.
    Control<LSlider>(dialog, "isGroupCtrlVolOut1").SetPosition(35);
    EXPECT_EQ(Control<LEdit>(dialog, "cvdGroupCtrlVolOut1").text(), "  35%");
    EXPECT_EQ(host.moduleCalls, (Calls {{"SetGroupCtrl", {4, 35}}}));
}

TEST_F(GroupVolume, SubGroupMuteSendsItsWordWithVolumeAndMembersKept)
{
    TfmSubCtrl dialog(host);
    dialog.SetGroupState(0, 70 | 0x0103u << 16);
    dialog.SetGroupState(1, 20);
    dialog.show();
    EXPECT_TRUE(host.moduleCalls.empty());
    EXPECT_EQ(Control<LEdit>(dialog, "cvdInSubCtrlVol").text(), "  70%");
    EXPECT_TRUE(Control<LBitmapButton>(dialog, "rzbInSubCtrlSelB").GetDown());
    // Mute adds bit 8 to the group 0 word, while its volume 70 and members 0x0103 stay as loaded.
    MouseClick(Control<LBitmapButton>(dialog, "rzbInSubCtrlMute"));
    // Selector C of the output sub group sets bit 2 of its member byte, giving 20 | 0x04 << 16.
    MouseClick(Control<LBitmapButton>(dialog, "rzbOutSubCtrlSelC"));
    EXPECT_EQ(host.moduleCalls,
              (Calls {{"SetSubCtrl", {0, 70 | 1 << 8 | 0x0103 << 16}}, {"SetSubCtrl", {1, 20 | 0x04 << 16}}}));
    EXPECT_EQ(Control<LLabel>(dialog, "lbOutSubCtrl").text(), "Output");
    EXPECT_EQ(dialog.windowTitle(), "Sub Control Setting");
}

} // namespace
