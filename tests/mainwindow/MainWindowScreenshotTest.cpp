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

// Every page and every window in both languages, named after the page button or the window, so
// that one look over the folder finds a text cut or crossed anywhere.
TEST_F(MainWindowScreenshot, EveryPageAndWindowInBothLanguages)
{
    StartInDemoMode();
    for (const auto& [language, suffix] : {std::pair{"English", "en"}, std::pair{"ChineseSimplified", "zh"}}) {
        main->FindComponentAs<QAction>(language)->trigger();
        for (const char* page : {"rzbMenuInA", "rzbMenuOut1", "rzbMenuComp", "rzbMenuDelay", "rzbMenuEff",
                                 "rzbMenuMatrix", "rzbMenuGate", "rzbMenuGain"}) {
            main->FindComponentAs<LBitmapButton>(page)->Click();
            EXPECT_TRUE(main->grab().save(ArtifactPath(QStringLiteral("page-%1-%2.png").arg(page, suffix))));
        }
        for (LForm* window : main->Dialogs().All()) {
            window->show();
            const QString name = QStringLiteral("window-%1-%2.png").arg(window->objectName(), suffix);
            EXPECT_TRUE(window->grab().save(ArtifactPath(name)));
            window->hide();
        }
    }
}

} // namespace
