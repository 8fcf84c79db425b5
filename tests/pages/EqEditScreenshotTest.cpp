#include "support/EditorFixture.h"

#include "mainwindow/MainWindowLayout.h"
#include "platform/LBitmapButton.h"
#include "platform/LLampButton.h"
#include "protocol/LUnitControl.h"
#include "support/Artifacts.h"

#include <QPixmap>

namespace {

// The EQ editing states a person judges by eye: every band's parameters printed, a bypassed
// input, and a steep low cut.
using EqEditScreenshot = EditorFixture;

TEST_F(EqEditScreenshot, ShowAllBypassAndLowCut)
{
    StartInDemoMode();
    main->resize(MainWindowLayout::DesignSize);
    LUnitControl& model = main->UnitControl();
    model.SetPeqBand(1, 1, {170u | 90u << 16, 20u}, 0);
    model.SetPeqBand(1, 3, {70u | 220u << 16, 30u | 2u << 8}, 0);
    // Butterworth 24 dB per octave at 1 kHz.
    model.SetHighPass(8, {8u | 170u << 16, model.GetCutFilters(8).w1});
    main->RefreshFromUnit();

    main->FindComponentAs<LBitmapButton>("rzbMenuInB")->Click();
    main->FindComponentAs<LLampButton>("vrbEqShowAllInB")->Click();
    EXPECT_TRUE(main->grab().save(ArtifactPath("eq-input-b-show-all.png")));
    main->FindComponentAs<LBitmapButton>("rzbMenuInC")->Click();
    main->FindComponentAs<LBitmapButton>("vrbEqBypassInC")->Click();
    EXPECT_TRUE(main->grab().save(ArtifactPath("eq-input-c-bypassed.png")));
    main->FindComponentAs<LBitmapButton>("rzbMenuOut1")->Click();
    EXPECT_TRUE(main->grab().save(ArtifactPath("eq-output-1-low-cut.png")));
}

} // namespace
