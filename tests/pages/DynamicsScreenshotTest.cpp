#include "support/EditorFixture.h"

#include "mainwindow/MainWindowLayout.h"
#include "platform/LBitmapButton.h"
#include "protocol/LUnitControl.h"
#include "protocol/LevelReply.h"
#include "support/Artifacts.h"

#include <QAction>
#include <QPixmap>

namespace {

// The compressor and gate pages as a person judges them: a compressing output selected with
// levels showing, and the gate page in both languages.
using DynamicsScreenshot = EditorFixture;

TEST_F(DynamicsScreenshot, CompressorAndGatePages)
{
    StartInDemoMode();
    main->resize(MainWindowLayout::DesignSize);
    LUnitControl& model = main->UnitControl();
    // Output 5 at 1:4.0 from -40 dB, output 7 limiting at -6 dB; input C's gate at -50 dB.
    model.SetCompressor(12, {9u | 19u << 16, 299u | 100u << 16});
    model.SetCompressor(14, {15u | 4u << 16, 99u | 168u << 16});
    model.SetGate(2, {9u | 499u << 16, 80});
    main->RefreshFromUnit();
    std::vector<std::uint8_t> levels(LevelReply::Size, 0x80);
    for (std::size_t i = 0; i < 16; ++i)
        levels[i] = static_cast<std::uint8_t>(0xC0 + 8 * (i % 8));
    std::fill(levels.begin() + 17, levels.begin() + 21, 0);
    levels[17] = 0x40; // output 7 limiting

    main->FindComponentAs<LBitmapButton>("rzbMenuComp")->Click();
    main->SelectCompChannel(12);
    main->ShowLevels(levels);
    EXPECT_TRUE(main->grab().save(ArtifactPath("compressor-output-5.png")));

    main->FindComponentAs<LBitmapButton>("rzbMenuGate")->Click();
    main->SelectGateChannel(2);
    main->ShowLevels(levels);
    EXPECT_TRUE(main->grab().save(ArtifactPath("gate-input-c.png")));

    main->ChineseSimplifiedClick(main->FindComponentAs<QAction>("ChineseSimplified"));
    EXPECT_TRUE(main->grab().save(ArtifactPath("gate-input-c-chinese.png")));
    main->FindComponentAs<LBitmapButton>("rzbMenuComp")->Click();
    EXPECT_TRUE(main->grab().save(ArtifactPath("compressor-output-5-chinese.png")));
}

} // namespace
