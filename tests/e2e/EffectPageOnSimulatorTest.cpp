// The effect bus's page as a person uses it against the simulated processor: an input added to
// the bus and the bus compressor set through its dialog, opened from the page's set button and
// run modally with clicks and keys; both reach the processor and come back after a new read-out.

#include "e2e/EditorAgainstSimulator.h"

#include "dialogs/FComp.h"
#include "platform/LBitmapButton.h"
#include "platform/LEdit.h"
#include "platform/LSlider.h"
#include "protocol/LUnitControl.h"
#include "support/FormControl.h"
#include "support/ModalWindows.h"
#include "support/WindowInput.h"

namespace {

namespace layout = zpt550sim::layout;

class EffectPageOnSimulator : public EditorAgainstSimulator {
protected:
    template <typename T>
    T& OnPage(const char* name) const
    {
        return FormControl<T>(*main, QString::fromLatin1(name));
    }
    int Byte(std::size_t field) const { return device.Image()[layout::Effect + field]; }
    int Word(std::size_t field) const { return Byte(field) | Byte(field + 1) << 8; }
    static constexpr std::size_t ThresholdField = layout::eff::Compressor + 6;
};

TEST_F(EffectPageOnSimulator, PageAndDialogEditsReachTheProcessorAndAreReadBack)
{
    // The bus compressor at -40 dB, where no dialog starts.
    zpt550sim::UnitImage image = device.Image();
    image[layout::Effect + ThresholdField] = 100;
    image[layout::Effect + ThresholdField + 1] = 0;
    device.SetImage(image);
    ConnectAndReadOut();
    ClickOn(OnPage<LBitmapButton>("rzbMenuEff"));
    ASSERT_EQ(main->GetCurrentPage(), 18);
    const int inputs = Byte(layout::eff::InputMask);
    ASSERT_EQ(inputs & 0b100, 0) << "input C starts off the bus";
    ClickOn(OnPage<LBitmapButton>("rzbCMatrixEff"));

    {
        const ModalWindowsWait waiting;
        TfmComp& dialog = *main->Dialogs().fmComp;
        auto& fader = FormControl<LSlider>(dialog, "isThreshold");
        const bool used = ActInModalWindow(
            dialog, [&] { ClickOn(OnPage<LBitmapButton>("rzbCompSetEff")); },
            [&] {
                EXPECT_TRUE(dialog.IsModal());
                EXPECT_EQ(fader.GetPosition(), -80) << "loaded from the model";
                ClickOn(fader);
                PressKey(Qt::Key_End);
                PressKey(Qt::Key_Escape);
                EXPECT_FALSE(dialog.isVisible());
            },
            [&] { dialog.close(); });
        ASSERT_TRUE(used) << "the set button opened no dialog";
    }
    EXPECT_EQ(OnPage<LSlider>("isCompThresholdEff").GetPosition(), 40) << "the page follows the dialog";
    ASSERT_TRUE(WaitFor([&] { return Word(ThresholdField) == 220 && Byte(layout::eff::InputMask) == (inputs | 0b100); }))
        << "threshold +20 dB and input C in the processor";

    // Forget both on this side, then read the processor again.
    main->GoOffline();
    main->UnitControl().LoadDefaults();
    main->RefreshFromUnit();
    ASSERT_FALSE(OnPage<LBitmapButton>("rzbCMatrixEff").GetDown());
    ConnectAndReadOut();
    EXPECT_TRUE(OnPage<LBitmapButton>("rzbCMatrixEff").GetDown());
    EXPECT_EQ(OnPage<LSlider>("isCompThresholdEff").GetPosition(), 40);
    EXPECT_EQ(OnPage<LEdit>("cvdCompThresholdEff").text(), "+20.0dB");
}

} // namespace
