// A compressor edit and a gate edit on the main window end in the simulated processor's image
// and come back from it when the editor reads the unit again.

#include "e2e/EditorAgainstSimulator.h"

#include "platform/LBitmapButton.h"
#include "platform/LEdit.h"
#include "platform/LSlider.h"
#include "protocol/CommandCode.h"
#include "protocol/Commands.h"
#include "protocol/LUnitControl.h"

#include <QTest>

namespace {

namespace layout = zpt550sim::layout;

// Byte offset of output 5's compressor record in the unit image: outputs are counted from zero, so
// output 5 is the fifth record, 4 * OutputSize past OutputBase.
constexpr std::size_t Output5Compressor = layout::OutputBase + 4 * layout::OutputSize + layout::out::Compressor;
// Input C is the third input record (index 2), and this is the offset of its gate fields.
constexpr std::size_t InputCGate = layout::InputBase + 2 * layout::InputSize + layout::in::Gate;

class DynamicsOnSimulator : public EditorAgainstSimulator {
protected:
    // Reads a little-endian 16-bit field, with the low byte at offset and the high byte after it.
    // For example, bytes 249 and 0 give 249. Both bytes come from one copy of the image, so they
    // cannot come from two different moments.
    int DeviceWord(std::size_t offset) const
    {
        const zpt550sim::UnitImage image = device.Image();
        return image[offset] | image[offset + 1] << 8;
    }
    // Ends the re-read wait only when three things hold: the editor awaits no acknowledgement, it
    // is still online, and its model's image matches the processor's byte for byte.
    bool ReadBack() const
    {
        const zpt550sim::UnitImage image = device.Image();
        return main->GetAckState() == AckState::AckIdle && main->IsOnline() &&
               std::equal(image.begin(), image.end(), main->UnitControl().GetImage().begin());
    }
    template <typename T>
    T& Get(const char* name) const
    {
        return *main->FindComponentAs<T>(QString::fromLatin1(name));
    }
};

TEST_F(DynamicsOnSimulator, CompressorAndGateEditsReachTheProcessorAndSurviveAReRead)
{
    ConnectAndReadOut();
    main->show();
    Get<LBitmapButton>("rzbMenuComp").Click();
    Get<LSlider>("isCompThresholdOut5").SetPosition(-80);
    auto& ratio = Get<LEdit>("cvdCompRatioOut5");
    ratio.setFocus();
    ratio.setText(QStringLiteral("1:4"));
    QTest::keyClick(&ratio, Qt::Key_Return);
    Get<LBitmapButton>("rzbMenuGate").Click();
    auto& release = Get<LEdit>("cvdGateReleaseInC");
    release.setFocus();
    release.setText(QStringLiteral("250ms"));
    QTest::keyClick(&release, Qt::Key_Return);
    Get<LSlider>("isGateThresholdInC").SetPosition(-100);

    EXPECT_TRUE(WaitFor([&] {
        // The thresholds are stored as slider position + 180: the compressor at -80 gives 100 and
        // the gate at -100 gives 80. The typed 1:4 is expected as 9, and the typed 250ms as 249.
        return DeviceWord(Output5Compressor) == 9 && DeviceWord(Output5Compressor + 6) == 100 &&
               DeviceWord(InputCGate + 2) == 249 && DeviceWord(InputCGate + 4) == 80;
    })) << "output 5 at 1:4.0 from -40 dB and input C's gate in the processor";

    // Forget the edits in the editor alone, then read the unit back.
    main->SetRefreshing(true);
    // With refreshing set, the defaults and the control refresh change the editor's side only. The
    // threshold slider drops to 40, the default, while the processor keeps 100.
    main->UnitControl().LoadDefaults();
    main->RefreshFromUnit();
    ASSERT_EQ(Get<LSlider>("isCompThresholdOut5").GetPosition(), 40);
    // The re-read starts from the AckReread state, which the test sets by hand, and a keep-alive
    // addressed to the editor's device ID. ReadBack then waits for the idle state and matching
    // images.
    ASSERT_TRUE(main->SetAckState(AckState::AckReread));
    main->SendCommand(CM_MCS_CMD(main->GetDeviceId(), CommandCode::CM_MCS_KEEP_ALIVE), false);
    ASSERT_TRUE(WaitFor([&] { return ReadBack(); })) << "the re-read";
    EXPECT_EQ(Get<LSlider>("isCompThresholdOut5").GetPosition(), -80);
    EXPECT_EQ(Get<LEdit>("cvdCompRatioOut5").text(), "1:4.0");
    EXPECT_EQ(Get<LEdit>("cvdGateReleaseInC").text(), "250ms");
    // The gate threshold's word 80 (slider -100) is shown as -50.0dB, half a decibel per slider
    // step.
    EXPECT_EQ(Get<LEdit>("cvdGateThresholdInC").text(), "-50.0dB");
}

} // namespace
