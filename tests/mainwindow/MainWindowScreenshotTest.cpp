#include "support/EditorFixture.h"

#include "dialogs/FExit.h"
#include "support/Artifacts.h"

#include <QAction>
#include <QPixmap>

namespace {

class MainWindowScreenshot : public EditorFixture {};

// The main window after start-up in both languages (in Chinese also on input A's page), and
// the scan and exit windows, for a person to judge the look.
TEST_F(MainWindowScreenshot, FrameAndSmallWindows)
{
    StartInDemoMode();
    EXPECT_TRUE(main->grab().save(ArtifactPath("main-window.png")));
    main->ChineseSimplifiedClick(main->FindComponentAs<QAction>("ChineseSimplified"));
    EXPECT_TRUE(main->grab().save(ArtifactPath("main-window-chinese.png")));
    main->FindComponentAs<LBitmapButton>("rzbMenuInA")->Click();
    EXPECT_TRUE(main->grab().save(ArtifactPath("main-window-chinese-input-a.png")));
    TfmNetwork& scan = *main->Dialogs().fmNetwork;
    scan.show();
    EXPECT_TRUE(scan.grab().save(ArtifactPath("scan-dialog.png")));
    scan.hide();
    TfmExit& exitWindow = *main->Dialogs().fmExit;
    exitWindow.show();
    EXPECT_TRUE(exitWindow.grab().save(ArtifactPath("exit-window.png")));
    exitWindow.hide();
}

} // namespace
