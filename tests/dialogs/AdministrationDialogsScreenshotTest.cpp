/*
 * Renders the lock setup and test-signal dialogs in English and in Simplified Chinese, then the
 * preamp tool once with two gain sliders moved and a phantom button pressed, and saves each as an
 * image under the artifact path for a person to look at. Each language gets its own fake host,
 * whose table sets the dialogs' language.
 */
#include "dialogs/FakeEditorHost.h"

#include "dialogs/FLockSetup.h"
#include "dialogs/FPhantomPotent.h"
#include "dialogs/FTest.h"
#include "platform/LBitmapButton.h"
#include "platform/LRadioButton.h"
#include "platform/LSlider.h"

#include "support/Artifacts.h"

#include <gtest/gtest.h>

namespace {

// The form is shown for the grab and hidden after; a failed save is only an EXPECT failure, so the
// later shots still run.
void Shoot(LForm& form, const QString& fileName)
{
    form.show();
    EXPECT_TRUE(form.grab().save(ArtifactPath(fileName)));
    form.hide();
}

TEST(AdministrationDialogsScreenshot, LockSetupTestSignalAndPreampTool)
{
    for (const auto& [table, suffix] :
         {std::pair{&LanguageTable::English(), "en"}, std::pair{&LanguageTable::Simplified(), "zh"}}) {
        FakeEditorHost host;
        host.table = table;
        TfmLockSetup lockSetup(host);
        Shoot(lockSetup, QStringLiteral("lock-setup-%1.png").arg(suffix));
        TfmTest test(host);
        test.ShowTestSignal(3, 17);
        Shoot(test, QStringLiteral("test-signal-%1.png").arg(suffix));
    }
    FakeEditorHost host;
    TfmPhantomPotent tool(host);
    tool.FindComponentAs<LSlider>("isGainInB")->SetPosition(-13);
    tool.FindComponentAs<LSlider>("isGainInE")->SetPosition(-32);
    tool.FindComponentAs<LBitmapButton>("rzbGainPhantomInC")->Click();
    Shoot(tool, QStringLiteral("preamp-tool.png"));
}

} // namespace
