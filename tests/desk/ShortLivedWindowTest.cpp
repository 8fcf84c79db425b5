// A window that goes again as soon as it has come, as the progress window of a short transfer
// does: the window manager may place it and give it the keyboard only after the editor has hidden
// it, and the keyboard must come back to the window under it.

#include "desk/OnTheDesk.h"

#include "dialogs/FProcess.h"
#include "platform/ModalSeam.h"

#include "support/EditorStart.h"

#include <QTimer>

namespace {

using ShortLivedWindowOnTheDesk = OnTheDesk;

TEST_F(ShortLivedWindowOnTheDesk, AProgressWindowGoneAtOnceLeavesTheKeyboardWithTheMainWindow)
{
    Start(NoDevices());
    ASSERT_TRUE(Run(ToDemoMode()));
    TfmProcess& progress = *Dialogs().fmProcess;
    std::vector<UserStep> steps;
    for (int transfer = 0; transfer < 10; ++transfer)
        steps = Sequence({steps,
            {{[this] { return IsUp(Main()); },
                 [&progress] {
                     progress.Begin(QString(), 1);
                     QTimer::singleShot(0, &progress, [&progress] { progress.Finish(); });
                     ShowModal(progress);
                 },
                 Named(Main(), "up")},
                {[this, &progress] { return !progress.isVisible() && IsUp(Main()); }, [] {},
                    Named(Main(), "up again with the keyboard")}}});
    EXPECT_TRUE(Run(std::move(steps)));
}

} // namespace
