/*
 * Saves screenshots of the window with overlays switched on, as artifact files for a person to
 * look at; the only assertion is that each save succeeds. ShapeEveryChannel writes two PEQ bands
 * and a high-pass into the model for every channel. The refresh that follows brings those curves
 * into the plots before any toggle is clicked. Each page is then chosen, its toggles clicked and
 * the whole window grabbed.
 */
#include "pages/OverlayFixture.h"

#include "mainwindow/MainWindowLayout.h"
#include "protocol/LUnitControl.h"
#include "support/Artifacts.h"

#include <QAction>

namespace {

class OverlayScreenshot : public OverlayFixture {
protected:
    // Each channel its own shape, so its overlay is told from the others: a boost and a cut that
    // move up the band with the channel, and a low cut.
    void ShapeEveryChannel()
    {
        LUnitControl& model = main->UnitControl();
        for (int channel = 0; channel < 16; ++channel) {
            // Channels 0 to 7 and 8 to 15 share steps 0 to 7, so input A and output 1 get the same
            // shape; overlays are only drawn within one side, so no two curves on one plot match.
            const auto step = static_cast<std::uint32_t>(channel % 8);
            // Each word packs a gain code in the low 16 bits and a frequency code in the high 16,
            // so the boost's frequency code climbs by 25 per step, from 60 at step 0 to 235 at
            // step 7.
            const std::uint32_t boost = (120u + 30 + 10 * step) | (60u + 25 * step) << 16;
            const std::uint32_t cut = (120u - 40 - 5 * step) | (150u + 15 * step) << 16;
            model.SetPeqBand(channel, 0, {boost, 14}, 0);
            model.SetPeqBand(channel, 1, {cut, 20}, 0);
            model.SetHighPass(channel, {3u | (20u + 4 * step) << 16, 0});
        }
    }
    void SwitchOn(std::initializer_list<const char*> toggles)
    {
        for (const char* name : toggles)
            Toggle(name).Click();
    }
    void Save(const char* file) { EXPECT_TRUE(main->grab().save(ArtifactPath(file))); }
};

TEST_F(OverlayScreenshot, ChannelPagesAndTheGainPageWithOverlaysOn)
{
    StartInDemoMode();
    main->resize(MainWindowLayout::DesignSize);
    ShapeEveryChannel();
    main->RefreshFromUnit();
    SwitchOn({"vrbShowCGain", "vrbShowEGain", "vrbShowGGain", "vrbShow3Gain", "vrbShow6Gain"});
    Save("overlays-gain-page.png");

    Choose("rzbMenuInA");
    SwitchOn({"vrbShowCInA", "vrbShowEInA", "vrbShowGInA"});
    Save("overlays-input-a.png");

    Choose("rzbMenuOut1");
    SwitchOn({"vrbShow3Out1", "vrbShow6Out1"});
    Save("overlays-output-1.png");

    // Back to input A after output 1, so the Chinese capture is of the same page as
    // overlays-input-a.png.
    Choose("rzbMenuInA");
    main->FindComponentAs<QAction>("ChineseSimplified")->trigger();
    Save("overlays-input-a-chinese.png");
}

} // namespace
