// The simulator's moving levels, polled by the editor over a pty, on the placed meters.

#include "e2e/EditorAgainstSimulator.h"

#include "controls/LProgressBar.h"

#include <set>

namespace {

TEST_F(EditorAgainstSimulator, TheProcessorsMovingLevelsMoveTheMeters)
{
    ConnectAndReadOut();
    main->FindComponentAs<LBitmapButton>("rzbMenuInB")->Click();
    const LProgressBar& meter = *main->FindComponentAs<LProgressBar>("pbLevelInA");
    std::set<int> shown;
    EXPECT_TRUE(WaitFor(
        [&] {
            shown.insert(meter.GetPosition());
            return shown.size() >= 4;
        },
        20000))
        << "positions seen: " << shown.size();
    EXPECT_GT(*shown.rbegin(), 0);
}

} // namespace
