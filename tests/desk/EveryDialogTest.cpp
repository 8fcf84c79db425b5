// Every dialog of the editor, opened from each of its openers and left each of its ways, again
// and again, offline in demo mode and online with the processor; minimised and restored, and
// opened again after.

#include "desk/DialogCases.h"

namespace {

using EveryDialog = DialogCaseTest;

TEST_P(EveryDialog, OpensAgainHoweverItWasLeft)
{
    QWidget& dialog = DialogWindow();
    QWidget& under = WindowUnderTheDialog();
    const std::vector<WayOut>& ways = Dialog().ways;
    const std::vector<UserStep> open = OpenTheDialog();
    EXPECT_TRUE(Run(Sequence({
        OpenTheWindowsUnderTheDialog(),
        OpenAndLeave(under, open, dialog, ways, static_cast<int>(ways.size()) + 1),
        open,
        MinimiseAndRestore(dialog, under),
        Leave(dialog, under, ways.front()),
        OpenAndLeave(under, open, dialog, ways, 1),
        LeaveTheWindowsUnderTheDialog(),
    })));
}

INSTANTIATE_TEST_SUITE_P(InDemoMode, EveryDialog, ::testing::ValuesIn(CasesIn(EditorState::Demo)), CaseName);
INSTANTIATE_TEST_SUITE_P(Online, EveryDialog, ::testing::ValuesIn(CasesIn(EditorState::Online)), CaseName);

} // namespace
