#include "support/EditorFixture.h"

#include "mainwindow/MainWindowLayout.h"
#include "platform/LBitmapButton.h"
#include "protocol/LUnitControl.h"
#include "protocol/LevelReply.h"
#include "support/Artifacts.h"

#include <QAction>

namespace {

class EffectBusScreenshot : public EditorFixture {};

// The effect bus's page at the design size as a person would set it, in both languages: three
// inputs on the bus, the effect, mixer and echo canceller on, camera tracking off, the compressor
// at -10 dB, the bus at -6 dB and playing.
TEST_F(EffectBusScreenshot, EffectPageInBothLanguages)
{
    StartInDemoMode();
    main->resize(MainWindowLayout::DesignSize);
    main->SetRefreshing(true);
    LUnitControl& model = main->UnitControl();
    model.SetMatrix(18, 0b1101);
    model.SetEffectOutput(1, 80);
    model.SetAutoMix({0, 0, 1});
    model.SetCameraTracking({0, 0, 0});
    model.SetAecParam(5, 1);
    model.SetCompressor(18, {4, 160u << 16});
    model.SetGain(18, 220);
    model.SetPeqBand(18, 1, {150u | 80u << 16, 16}, 0);
    main->SetRefreshing(false);
    main->RefreshFromUnit();
    main->FindComponentAs<LBitmapButton>("rzbMenuEff")->Click();
    std::vector<std::uint8_t> levels(LevelReply::Size, 0x40);
    main->ShowLevels(levels);
    EXPECT_TRUE(main->grab().save(ArtifactPath("effect-bus-page.png")));
    main->FindComponentAs<QAction>("ChineseSimplified")->trigger();
    EXPECT_TRUE(main->grab().save(ArtifactPath("effect-bus-page-chinese.png")));
}

} // namespace
