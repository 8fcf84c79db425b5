#include "support/EditorFixture.h"

#include "mainwindow/MainWindowLayout.h"
#include "support/Artifacts.h"

#include <QPixmap>

namespace {

class ChannelPageScreenshot : public EditorFixture {};

// The main window at its design size on the Gain page, on input A's and output 1's pages and
// on the effect bus's page, for a person to judge the look.
TEST_F(ChannelPageScreenshot, GainAndChannelPagesAtDesignSize)
{
    StartInDemoMode();
    main->resize(MainWindowLayout::DesignSize);
    EXPECT_TRUE(main->grab().save(ArtifactPath("main-window-gain-page.png")));
    main->FindComponentAs<LBitmapButton>("rzbMenuInA")->Click();
    EXPECT_TRUE(main->grab().save(ArtifactPath("main-window-input-a.png")));
    main->FindComponentAs<LBitmapButton>("rzbMenuOut1")->Click();
    EXPECT_TRUE(main->grab().save(ArtifactPath("main-window-output-1.png")));
    main->FindComponentAs<LBitmapButton>("rzbMenuEff")->Click();
    EXPECT_TRUE(main->grab().save(ArtifactPath("main-window-effect-bus.png")));
}

} // namespace
