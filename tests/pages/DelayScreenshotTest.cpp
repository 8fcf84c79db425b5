/*
 * Fills the eight outputs, channels 8 to 15, with delays from none to the maximum, switches the
 * model to feet, opens the delay page and saves a grab of the window as a test artifact. The model
 * is written directly, and RefreshFromUnit then shows it on the page.
 */
#include "support/EditorFixture.h"

#include "mainwindow/MainWindowLayout.h"
#include "platform/LBitmapButton.h"
#include "protocol/LUnitControl.h"
#include "protocol/ValueCoding.h"
#include "support/Artifacts.h"

#include <QPixmap>

namespace {

using DelayScreenshot = EditorFixture;

// Outputs spread from no delay to the longest, read in feet.
TEST_F(DelayScreenshot, OutputsInFeetWithSpreadMarkers)
{
    StartInDemoMode();
    main->resize(MainWindowLayout::DesignSize);
    LUnitControl& model = main->UnitControl();
    const int delays[] = {0, 1200, 4800, 9000, 14500, 21000, 27300, 32640};
    for (int k = 0; k < 8; ++k)
        model.SetDelay(8 + k, static_cast<std::uint16_t>(delays[k]));
    model.SetDelayUnit(DelayUnitFeet);
    // The refresh must come after the model writes, or the grab would show the old delays.
    main->RefreshFromUnit();
    main->FindComponentAs<LBitmapButton>("rzbMenuDelay")->Click();
    EXPECT_TRUE(main->grab().save(ArtifactPath("delay-page-feet.png")));
}

} // namespace
