// A routing edit on the matrix page ends in the simulated processor's image and comes back with
// the next read-out.

#include "e2e/EditorAgainstSimulator.h"

#include "platform/LBitmapButton.h"
#include "protocol/LUnitControl.h"
#include "support/WindowInput.h"

namespace {

namespace layout = zpt550sim::layout;

constexpr int Output3 = 10;
constexpr std::size_t Output3Routing = layout::OutputBase + 2 * layout::OutputSize + layout::out::Routing;

class MatrixOnSimulator : public EditorAgainstSimulator {
protected:
    int DeviceRouting() const
    {
        const zpt550sim::UnitImage image = device.Image();
        return image[Output3Routing] | image[Output3Routing + 1] << 8;
    }
};

TEST_F(MatrixOnSimulator, AnEffectRouteReachesTheProcessorAndSurvivesARereading)
{
    ConnectAndReadOut();
    main->FindComponentAs<LBitmapButton>("rzbMenuMatrix")->Click();
    const int before = DeviceRouting();
    ASSERT_EQ(main->UnitControl().GetMatrix(Output3), before);
    auto& effect = *main->FindComponentAs<LBitmapButton>("rzbEffMatrixOut3");
    ASSERT_FALSE(effect.GetDown());
    ClickOn(effect);
    const int routed = before | 0x100;
    ASSERT_TRUE(WaitFor([&] { return DeviceRouting() == routed; })) << "the processor routes the bus to output 3";

    // Offline, the editor forgets the route; the next read-out brings it back from the processor.
    main->GoOffline();
    main->UnitControl().SetMatrix(Output3, static_cast<std::uint16_t>(before));
    main->RefreshFromUnit();
    ASSERT_FALSE(effect.GetDown());
    ConnectAndReadOut();
    EXPECT_EQ(main->UnitControl().GetMatrix(Output3), routed);
    EXPECT_TRUE(effect.GetDown());
}

} // namespace
