// The effect-bus module dialogs and the group volume dialog against the simulated processor:
// every edit ends in its image, and a register read comes back into the echo-cancellation dialog.

#include "e2e/EditorAgainstSimulator.h"

#include "dialogs/FAec.h"
#include "dialogs/FAutoMix.h"
#include "dialogs/FCamera.h"
#include "dialogs/FComp.h"
#include "dialogs/FGroupCtrl.h"
#include "dialogs/FRvb.h"
#include "platform/LBitmapButton.h"
#include "platform/LComboBox.h"
#include "platform/LEdit.h"
#include "platform/LLabel.h"
#include "platform/LSlider.h"
#include "protocol/LUnitControl.h"
#include "support/ModalWindows.h"
#include "support/WidgetEvents.h"
#include "support/WindowInput.h"

#include "support/FormControl.h"

#include <QAction>

namespace {

namespace layout = zpt550sim::layout;

class ModuleDialogsAgainstSimulator : public EditorAgainstSimulator {
protected:
    template <typename T>
    static T& Get(LForm& form, const char* name)
    {
        // Finds the control by object name within the given form.
        return FormControl<T>(form, QString::fromLatin1(name));
    }
    static void Move(LForm& form, const char* fader, int position) { Get<LSlider>(form, fader).SetPosition(position); }

    int Byte(std::size_t offset) const { return device.Image()[offset]; }
    // Little-endian word read from two bytes of the simulator's image.
    int Word(std::size_t offset) const { return device.Image()[offset] | device.Image()[offset + 1] << 8; }
    // Offsets within the effect block, which starts at layout::Effect.
    static constexpr std::size_t Effect(std::size_t field) { return layout::Effect + field; }
};

TEST_F(ModuleDialogsAgainstSimulator, EditsOfEveryModuleDialogEndInTheProcessor)
{
    ConnectAndReadOut();
    const LUnitControl& model = main->UnitControl();
    const auto& dialogs = main->Dialogs();

    // Each dialog loaded from the model as the effect page's set buttons do.
    TfmRvb& rvb = *dialogs.fmRvb;
    rvb.Preload(model.GetEchoParams(), model.GetReverbParams(), model.GetEffectVolume());
    rvb.show();
    Move(rvb, "isEchoDelay", 123);
    Move(rvb, "isRvbTime", 50);
    Move(rvb, "isEffectVol", 66);

    TfmComp& comp = *dialogs.fmComp;
    comp.Preload(model.GetCompressor(18));
    comp.show();
    // Checked below: threshold -20 is stored as 160 at offset 6 of the compressor record, and
    // ratio 9 at offset 0.
    Move(comp, "isThreshold", -20);
    Move(comp, "isRatio", 9);

    TfmAutoMix& autoMix = *dialogs.fmAutoMix;
    autoMix.Preload(model.GetAutoMix(), 0xFF);
    autoMix.show();
    Move(autoMix, "isAttack", 99);
    // Toggles bit 2 (0b100) of the auto-mix gate input mask.
    Get<LBitmapButton>(autoMix, "rzbCMatrix").Click();
    auto& slope = Get<LComboBox>(autoMix, "rzcAutoMixSlop");
    slope.setFocus();
    // The End key moves the focused combo box to its last item, stored as slope 3.
    KeyPress(slope, Qt::Key_End);

    TfmCamera& camera = *dialogs.fmCamera;
    camera.Preload(model.GetCameraTracking(), 0xFF, model.GetCameraDefault());
    camera.show();
    Move(camera, "isRelease", 250);

    TfmAec& aec = *dialogs.fmAec;
    aec.show();
    // After bnWriteClick, byte 3 of the AEC record holds 14 for this fader position of -13, and
    // byte 4 holds 2 for level button 2.
    Move(aec, "isAecGainVcsOut", -13);
    Get<LBitmapButton>(aec, "rzbAecLevel2").Click();
    aec.bnWriteClick();
    // Address and data are typed as hex text; the value written, C3, comes back through
    // bnCsReadClick and is shown in lowercase as "c3".
    Get<LEdit>(aec, "edCsAddress").setText("1F");
    Get<LEdit>(aec, "edCsData").setText("C3");
    aec.bnCsWriteClick();
    aec.bnReadClick();
    aec.bnCsReadClick();

    // The replies arrive asynchronously, so the test waits on the label the last read fills before
    // it checks the image.
    ASSERT_TRUE(WaitFor([&] { return Get<LLabel>(aec, "lbCsReadData").text() == "c3"; }));
    EXPECT_EQ(Get<LLabel>(aec, "lbReadData").text(), "0010");
    // lbReadData shows DSP register 0x2300 as four hex digits, the same value the simulator holds.
    EXPECT_EQ(device.DspRegister(0x2300), 0x0010);
    EXPECT_EQ(Word(Effect(layout::eff::Echo) + 2), 123);
    EXPECT_EQ(Word(Effect(layout::eff::Reverb) + 4), 50);
    EXPECT_EQ(Byte(Effect(layout::eff::Volume)), 66);
    EXPECT_EQ(Word(Effect(layout::eff::Compressor) + 6), 160);
    EXPECT_EQ(Word(Effect(layout::eff::Compressor)), 9);
    EXPECT_EQ(Word(Effect(layout::eff::AutoMix)), 99);
    EXPECT_NE(Word(Effect(layout::eff::AutoMix) + layout::MixGateInputMask) & 0b100, 0);
    EXPECT_EQ(Word(Effect(layout::eff::Slope)), 3);
    EXPECT_EQ(Word(Effect(layout::eff::Camera) + 2), 250);
    EXPECT_EQ(Byte(Effect(layout::eff::Aec) + 3), 14);
    EXPECT_EQ(Byte(Effect(layout::eff::Aec) + 4), 2);
}

TEST_F(ModuleDialogsAgainstSimulator, GroupVolumeThroughTheMenuAndTheRealWindow)
{
    ConnectAndReadOut();
    // Group entries are three bytes wide: byte 0 holds the volume, byte 1 the mute, byte 2 the
    // member bits; entry 2 is used for input C and entry 5 for output 2.
    const std::size_t inputC = layout::GroupTable + 3 * 2;
    const std::size_t output2 = layout::GroupTable + 3 * 5;
    const int members = Byte(inputC + 2);
    // One click on mute flips it: 1 is expected if it was 0, and 0 otherwise.
    const int muted = Byte(output2 + 1) != 0 ? 0 : 1;
    const ModalWindowsWait waiting;
    TfmGroupCtrl& dialog = *main->Dialogs().fmGroupCtrl;
    // Opens the window from the GroupCtrl menu item and acts in it while it runs modally; the
    // close lambda runs only if the window is still visible.
    const bool used = ActInModalWindow(
        dialog, [&] { main->FindComponentAs<QAction>("GroupCtrl")->trigger(); },
        [&] {
            // This toggles bit 4 (0x10) of input C's member byte; the clicked volume fader then
            // takes End, which drives it to its top value of 100.
            ClickOn(Get<LBitmapButton>(dialog, "rzbGroupCtrlSelEInC"));
            ClickOn(Get<LBitmapButton>(dialog, "rzbGroupCtrlMuteOut2"));
            ClickOn(Get<LSlider>(dialog, "isGroupCtrlVolOut2"));
            PressKey(Qt::Key_End);
            // Escape closes the window, ending its modal run, so ActInModalWindow returns.
            PressKey(Qt::Key_Escape);
            EXPECT_FALSE(dialog.isVisible()) << "Escape closes it";
        },
        [&] { dialog.close(); });
    ASSERT_TRUE(used) << "the menu opened no group dialog";

    // The processor's table holds what the read-out brought, with the three edits.
    ASSERT_TRUE(WaitFor([&] { return Byte(output2) == 100; }));
    EXPECT_EQ(Byte(output2 + 1), muted);
    EXPECT_EQ(Byte(inputC + 2), members ^ 0x10);
    // The editor's group value for index 2 carries the member byte in bits 16 to 23.
    EXPECT_EQ(static_cast<int>(main->UnitControl().GetGroupCtrl(2) >> 16 & 0xFF), members ^ 0x10);
}

} // namespace
