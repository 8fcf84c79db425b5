// The preset name window is lent to the Store list and to the Recall list in turn: moved from one
// list to the other, it opens over each again however it was left.

#include "desk/DialogCases.h"

namespace {

using PresetNameOnTheDesk = DialogCaseOnTheDesk;

TEST_F(PresetNameOnTheDesk, OpensOverTheStoreAndTheRecallListInTurn)
{
    StartIn(EditorState::Demo);
    if (HasFatalFailure())
        return;
    const DialogCase* overEachList[]
        = {&DialogCaseNamed("PresetNameOverTheStoreList"), &DialogCaseNamed("PresetNameOverTheRecallList")};
    constexpr int Visits = 4;
    std::vector<UserStep> steps;
    for (int visit = 0; visit < Visits; ++visit) {
        const DialogCase& overList = *overEachList[visit % 2];
        const std::vector<WayOut>& ways = overList.levels[1].ways;
        steps = Sequence({steps, Open(overList, 0),
            OpenAndLeave(WindowOf(overList, 0), Open(overList, 1), WindowOf(overList, 1), ways,
                static_cast<int>(ways.size())),
            LeaveDownFrom(overList, 0)});
    }
    EXPECT_TRUE(Run(std::move(steps)));
}

} // namespace
