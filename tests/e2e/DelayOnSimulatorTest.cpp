// A delay typed on the delay page ends in the simulated processor's image and comes back when the
// editor reads the unit again.

#include "e2e/EditorAgainstSimulator.h"

#include "platform/LBitmapButton.h"
#include "platform/LEdit.h"
#include "platform/LSlider.h"
#include "protocol/LUnitControl.h"
#include "support/WidgetEvents.h"

namespace {

namespace layout = zpt550sim::layout;

constexpr int Output3 = 10;
constexpr int TypedSamples = 1200;

using DelayOnSimulator = EditorAgainstSimulator;

TEST_F(DelayOnSimulator, ATypedOutputDelayReachesTheProcessorAndIsReadBack)
{
    ConnectAndReadOut();
    main->show();
    main->FindComponentAs<LBitmapButton>("rzbMenuDelay")->Click();
    auto& box = *main->FindComponentAs<LEdit>("cvdDelayOut3");
    auto& slider = *main->FindComponentAs<LSlider>("isDelayOut3");
    box.setText("25ms");
    KeyPress(box, Qt::Key_Return);
    const auto stored = [&] {
        const zpt550sim::UnitImage image = device.Image();
        const std::size_t at = layout::Output(2) + layout::out::Delay;
        return image[at] | image[at + 1] << 8;
    };
    ASSERT_TRUE(WaitFor([&] { return stored() == TypedSamples; })) << "25 ms in output 3's record";

    // Forget the value on the editor's side; only the processor keeps it.
    main->SetRefreshing(true);
    main->UnitControl().SetDelay(Output3, 0);
    main->SetRefreshing(false);
    main->RefreshFromUnit();
    ASSERT_EQ(slider.GetPosition(), 0);
    main->ResyncAfterLink();
    ASSERT_TRUE(WaitFor([&] { return main->GetAckState() == AckState::AckIdle && slider.GetPosition() == TypedSamples; }))
        << "the re-read brings the delay back";
    EXPECT_EQ(main->UnitControl().GetDelay(Output3), TypedSamples);
    EXPECT_EQ(box.text(), "25.000 ms");
    EXPECT_EQ(stored(), TypedSamples);
}

} // namespace
