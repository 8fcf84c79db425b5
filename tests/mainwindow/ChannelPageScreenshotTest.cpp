#include "support/EditorFixture.h"

#include "mainwindow/MainWindowLayout.h"
#include "platform/LRadioButton.h"
#include "protocol/LUnitControl.h"
#include "support/Artifacts.h"

#include <QPixmap>

namespace {

class ChannelPageScreenshot : public EditorFixture {
protected:
    // A channel shaped as a person would set it: a low cut, a high cut and boosts and cuts
    // spread over the bands, so the plots show real curves under their markers.
    void ShapeChannel(int channel)
    {
        LUnitControl& model = main->UnitControl();
        const struct {
            std::uint32_t gainCode, frequencyCode;
            std::uint16_t qCode, type;
        } bands[] = {{180, 70, 16, 0}, {80, 120, 10, 1}, {160, 200, 24, 0}, {90, 240, 30, 0}, {150, 270, 10, 2}};
        for (int band = 0; band < 5; ++band)
            model.SetPeqBand(channel, band,
                             {bands[band].gainCode | bands[band].frequencyCode << 16,
                              static_cast<std::uint16_t>(bands[band].qCode | bands[band].type << 8)},
                             0);
        model.SetHighPass(channel, {8u | 40u << 16, 0});
        model.SetLowPass(channel, {0, 10u | 280u << 16});
    }
};

// The main window at its design size on the Gain page, on input A's and output 1's pages and
// on the effect bus's page, for a person to judge the look.
TEST_F(ChannelPageScreenshot, GainAndChannelPagesAtDesignSize)
{
    StartInDemoMode();
    main->resize(MainWindowLayout::DesignSize);
    ShapeChannel(0);
    ShapeChannel(8);
    main->RefreshFromUnit();
    EXPECT_TRUE(main->grab().save(ArtifactPath("main-window-gain-page.png")));
    main->FindComponentAs<LBitmapButton>("rzbMenuInA")->Click();
    EXPECT_TRUE(main->grab().save(ArtifactPath("main-window-input-a.png")));
    main->FindComponentAs<LBitmapButton>("rzbMenuOut1")->Click();
    EXPECT_TRUE(main->grab().save(ArtifactPath("main-window-output-1.png")));
    main->FindComponentAs<LRadioButton>("rbShowPhaseOut1")->click();
    EXPECT_TRUE(main->grab().save(ArtifactPath("main-window-output-1-phase.png")));
    main->FindComponentAs<LBitmapButton>("rzbMenuEff")->Click();
    EXPECT_TRUE(main->grab().save(ArtifactPath("main-window-effect-bus.png")));
}

} // namespace
