/*
 * Exercises the module dialogs inside a linked editor: state loaded from the unit model, clicks
 * that must store and send, and level replies that drive the dialogs' LEDs. Each action is
 * bracketed by Mark and SentSince, so only the frames it writes are counted, in the order they
 * were written. Refreshing fills the dialogs from the model without writing anything. Dialogs that
 * hold their own copies show the new state at once, while the group dialogs pick it up when next
 * shown. Level replies light an input LED only when the input is enabled and its reply bit is
 * clear.
 */
#include "mainwindow/LinkedEditor.h"

#include "dialogs/FAec.h"
#include "dialogs/FAutoMix.h"
#include "dialogs/FCamera.h"
#include "dialogs/FComp.h"
#include "dialogs/FGroupCtrl.h"
#include "dialogs/FSubCtrl.h"
#include "platform/LBitmapButton.h"
#include "platform/LComboBox.h"
#include "platform/LEdit.h"
#include "platform/LLed.h"
#include "platform/LSlider.h"
#include "protocol/LUnitControl.h"
#include "protocol/LevelReply.h"

#include "support/FormControl.h"

namespace {

namespace Code = CommandCode;

class ModuleDialogsInEditor : public LinkedEditor {
protected:
    // Finds the named control of type T on the given form.
    template <typename T>
    T& Get(LForm* form, const QString& name)
    {
        return FormControl<T>(*form, name);
    }
    LUnitControl& Model() { return main->UnitControl(); }
    // Builds a zeroed level reply of LevelReply::Size bytes, with the auto-mix input bits in byte
    // 18 and the camera input bits in byte 19.
    static std::vector<std::uint8_t> LevelBytes(std::uint8_t autoMix, std::uint8_t camera)
    {
        std::vector<std::uint8_t> bytes(LevelReply::Size, 0);
        bytes[18] = autoMix;
        bytes[19] = camera;
        return bytes;
    }
};

TEST_F(ModuleDialogsInEditor, RefreshLoadsTheDialogsThatKeepCopiesAndSendsNothing)
{
    GoOnline();
    const auto& dialogs = main->Dialogs();
    // The model changes are made inside SetRefreshing. The mark is taken afterwards, so SentSince
    // counts only what RefreshFromUnit and the later dialog openings write.
    main->SetRefreshing(true);
    Model().SetAutoMixSlope(2);
    // Microphone 12, speaker 20, far end 5, AEC out 14, level 3.
    Model().SetAecParam(0, 12);
    Model().SetAecParam(1, 20);
    Model().SetAecParam(2, 5);
    Model().SetAecParam(3, 14);
    Model().SetAecParam(4, 3);
    // Packs volume 30 into the low byte, 1 into bits 8 to 15 and 0x0003 from bit 16. The dialog
    // reads this as volume 30 with mute and selector B down.
    Model().SetSubCtrl(1, 30 | 1 << 8 | 0x0003 << 16);
    // Volume 45 with 0x40, bit 6 of the selector field, which shows as the seventh selector
    // button, Sel7.
    Model().SetGroupCtrl(6, 45 | 0x40 << 16);
    main->SetRefreshing(false);
    const std::size_t mark = Mark();
    main->RefreshFromUnit();
    EXPECT_TRUE(SentSince(mark).empty());

    EXPECT_EQ(Get<LComboBox>(dialogs.fmAutoMix.get(), "rzcAutoMixSlop").currentText(), "-5dB");
    EXPECT_EQ(Get<LEdit>(dialogs.fmAec.get(), "cvdAecGainInput").text(), "-12.0dB");
    EXPECT_EQ(Get<LSlider>(dialogs.fmAec.get(), "isAecGainOutput").GetPosition(), -20);
    EXPECT_EQ(Get<LEdit>(dialogs.fmAec.get(), "cvdAecGainVcsIn").text(), "+6.0dB");
    EXPECT_EQ(Get<LEdit>(dialogs.fmAec.get(), "cvdAecGainVcsOut").text(), "-20.0dB");
    EXPECT_TRUE(Get<LBitmapButton>(dialogs.fmAec.get(), "rzbAecLevel3").GetDown());
    // The group dialogs show the new state at their next opening.
    EXPECT_EQ(Get<LSlider>(dialogs.fmSubCtrl.get(), "isOutSubCtrlVol").GetPosition(), 100);
    dialogs.fmSubCtrl->show();
    dialogs.fmGroupCtrl->show();
    EXPECT_EQ(Get<LSlider>(dialogs.fmSubCtrl.get(), "isOutSubCtrlVol").GetPosition(), 30);
    EXPECT_TRUE(Get<LBitmapButton>(dialogs.fmSubCtrl.get(), "rzbOutSubCtrlMute").GetDown());
    EXPECT_TRUE(Get<LBitmapButton>(dialogs.fmSubCtrl.get(), "rzbOutSubCtrlSelB").GetDown());
    EXPECT_EQ(Get<LSlider>(dialogs.fmGroupCtrl.get(), "isGroupCtrlVolOut3").GetPosition(), 45);
    EXPECT_TRUE(Get<LBitmapButton>(dialogs.fmGroupCtrl.get(), "rzbGroupCtrlSel7Out3").GetDown());
    // Opening the two dialogs also writes no frame.
    EXPECT_TRUE(SentSince(mark).empty());
}

TEST_F(ModuleDialogsInEditor, NoiseReductionLevelIsStoredSentAndShownByTheNextRefresh)
{
    GoOnline();
    TfmAec& aec = *main->Dialogs().fmAec;
    aec.show();
    const std::size_t mark = Mark();
    Get<LBitmapButton>(&aec, "rzbAecLevel2").Click();
    const std::vector<Sent> sent = SentSince(mark);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].code, Code::CM_MCS_AEC_PARAM);
    // The payload is parameter index 4, the level, followed by value 2; this is the same index
    // that SetAecParam(4, ...) uses.
    EXPECT_EQ(sent[0].payload, (BSTM {4, 2}));
    // The stored level sits in the low byte of the h field.
    EXPECT_EQ(Model().GetAecParams().h & 0xFF, 2);
    // The button is moved back to level 0 while the model is set to 2, so the check shows that the
    // refresh takes the button state from the model.
    Get<LBitmapButton>(&aec, "rzbAecLevel0").Click();
    Model().SetAecParam(4, 2);
    main->RefreshFromUnit();
    EXPECT_TRUE(Get<LBitmapButton>(&aec, "rzbAecLevel2").GetDown());
}

TEST_F(ModuleDialogsInEditor, LevelRepliesLightOnlyTheEnabledLedsAndTheResetPutsOutTheMixersOnly)
{
    const auto& dialogs = main->Dialogs();
    TfmAutoMix& autoMix = *dialogs.fmAutoMix;
    TfmCamera& camera = *dialogs.fmCamera;
    struct Case {
        std::uint32_t enabled;
        std::uint8_t replyBits; // a clear bit is an active input
        bool litA;
        bool litB;
    };
    // Bit 0 of the mask is input A and bit 1 is input B. For {0x03, 0x02}, A is enabled with a
    // clear bit and lights, while B is enabled with a set bit and stays dark. For {0xFF, 0xFF},
    // every input is enabled but none is active.
    const Case cases[] = {{0x00, 0x00, false, false},
                          {0x03, 0x00, true, true},
                          {0x03, 0x02, true, false},
                          {0x02, 0x00, false, true},
                          {0xFF, 0xFF, false, false}};
    for (const Case& c : cases) {
        autoMix.SetEnableMask(c.enabled);
        camera.SetEnableMask(c.enabled);
        main->ShowLevels(LevelBytes(c.replyBits, c.replyBits));
        for (LForm* dialog : {static_cast<LForm*>(&autoMix), static_cast<LForm*>(&camera)}) {
            EXPECT_EQ(Get<LLed>(dialog, "iledInA").GetActive(), c.litA)
                << dialog->objectName().toStdString() << c.enabled;
            EXPECT_EQ(Get<LLed>(dialog, "iledInB").GetActive(), c.litB)
                << dialog->objectName().toStdString() << c.enabled;
        }
    }
    autoMix.SetEnableMask(0xFF);
    camera.SetEnableMask(0xFF);
    main->ShowLevels(LevelBytes(0, 0));
    // The reset puts out the auto-mix LED, but the camera LED stays lit from the last reply.
    main->ClearLevelMeters();
    EXPECT_FALSE(Get<LLed>(&autoMix, "iledInA").GetActive());
    EXPECT_TRUE(Get<LLed>(&camera, "iledInA").GetActive());
}

TEST_F(ModuleDialogsInEditor, BusCompressorThresholdIsOneCommandAndItsLedFollowsTheBusRatio)
{
    GoOnline();
    TfmComp& comp = *main->Dialogs().fmComp;
    // Compressor 18 is the bus compressor, and the dialog starts from the model's copy of it.
    comp.Preload(Model().GetCompressor(18));
    comp.show();
    const std::size_t mark = Mark();
    Get<LSlider>(&comp, "isThreshold").SetPosition(-30);
    const std::vector<Sent> sent = SentSince(mark);
    EXPECT_EQ(Codes(sent), (std::vector<std::uint8_t> {Code::CM_MCS_COMP}));
    // A threshold of -30 is stored as 150 in the upper 16 bits of w1.
    EXPECT_EQ(Model().GetCompressor(18).w1 >> 16, 150u);
    // The page slider is checked only when the window has one.
    if (auto* pageThreshold = main->FindComponentAs<LSlider>("isCompThresholdEff")) {
        EXPECT_EQ(pageThreshold->GetPosition(), -30);
    }

    std::vector<std::uint8_t> bytes = LevelBytes(0, 0);
    // Bit 0 of byte 20 together with ratio 4 lights the compressor LED. Preloading the model's
    // compressor afterwards turns the LED off again.
    bytes[20] = 0x01;
    Get<LSlider>(&comp, "isRatio").SetPosition(4);
    main->ShowLevels(bytes);
    EXPECT_TRUE(Get<LLed>(&comp, "ilrCompLed").GetActive());
    comp.Preload(Model().GetCompressor(18));
    EXPECT_FALSE(Get<LLed>(&comp, "ilrCompLed").GetActive());
}

} // namespace
