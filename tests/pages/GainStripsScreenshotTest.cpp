#include "support/EditorFixture.h"

#include "mainwindow/MainWindowLayout.h"
#include "platform/LBitmapButton.h"
#include "platform/LSlider.h"
#include "protocol/LUnitControl.h"
#include "support/Artifacts.h"

#include <QAction>

namespace {

// Both halves of the Gain page as a person judges them: a microphone input with phantom power,
// linked inputs and outputs following one fader, polarity and mute lit, outputs at the widest
// read-outs ("+12.0dB", "-20.5dB"); the inputs in Chinese.
using GainStripsScreenshot = EditorFixture;

TEST_F(GainStripsScreenshot, InputAndOutputHalves)
{
    StartInDemoMode();
    main->resize(MainWindowLayout::DesignSize);
    main->SetRefreshing(true);
    main->UnitControl().SetLinkGroup(0, 0b101);
    main->UnitControl().SetLinkGroup(2, 0);
    main->UnitControl().SetLinkGroup(9, 0b110);
    main->UnitControl().SetLinkGroup(10, 0);
    main->SetRefreshing(false);

    main->FindComponentAs<LBitmapButton>("rzbLineBackupInB")->Click();
    main->FindComponentAs<LBitmapButton>("rzbPhantomBackupInB")->Click();
    main->FindComponentAs<LSlider>("isGainBackupInA")->SetPosition(-60);
    main->FindComponentAs<LBitmapButton>("rzbPhaseBackupInD")->Click();
    EXPECT_TRUE(main->grab().save(ArtifactPath("gain-strips-inputs.png")));

    main->FindComponentAs<LBitmapButton>("rzbGainSelOut")->Click();
    main->FindComponentAs<LSlider>("isGainBackupOut2")->SetPosition(80);
    main->FindComponentAs<LSlider>("isGainBackupOut4")->SetPosition(120);
    main->FindComponentAs<LSlider>("isGainBackupOut6")->SetPosition(-201);
    main->FindComponentAs<LBitmapButton>("rzbMuteBackupOut5")->Click();
    EXPECT_TRUE(main->grab().save(ArtifactPath("gain-strips-outputs.png")));

    main->ChineseSimplifiedClick(main->FindComponentAs<QAction>("ChineseSimplified"));
    main->FindComponentAs<LBitmapButton>("rzbGainSelIn")->Click();
    EXPECT_TRUE(main->grab().save(ArtifactPath("gain-strips-inputs-chinese.png")));
}

} // namespace
