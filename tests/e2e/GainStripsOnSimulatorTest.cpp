// A gain edit on the Gain page's strips ends in the simulated processor's image and comes back
// when the editor reads the unit again.

#include "e2e/EditorAgainstSimulator.h"

#include "platform/LEdit.h"
#include "platform/LSlider.h"
#include "protocol/LUnitControl.h"

namespace {

namespace layout = zpt550sim::layout;

constexpr int Output2 = 9;
constexpr int GainCode = 240;

class GainStripsOnSimulator : public EditorAgainstSimulator {
protected:
    int DeviceGainOfOutput2() const
    {
        const zpt550sim::UnitImage image = device.Image();
        const std::size_t at = layout::Output(1) + layout::out::Gain;
        return image[at] | image[at + 1] << 8;
    }
    bool ReadBack() const
    {
        const zpt550sim::UnitImage image = device.Image();
        return main->GetAckState() == AckState::AckIdle && main->IsOnline() &&
               std::equal(image.begin(), image.end(), main->UnitControl().GetImage().begin());
    }
};

TEST_F(GainStripsOnSimulator, AnOutputGainEditIsStoredAndReadBack)
{
    ConnectAndReadOut();
    main->FindComponentAs<LSlider>("isGainBackupOut2")->SetPosition(GainCode - 280);
    ASSERT_TRUE(WaitFor([&] { return DeviceGainOfOutput2() == GainCode; })) << "output 2 at -4.0 dB in the processor";

    // The editor forgets the value, then reads the unit again.
    main->SetRefreshing(true);
    main->UnitControl().SetGain(Output2, 280);
    main->SetRefreshing(false);
    main->RefreshFromUnit();
    ASSERT_EQ(main->FindComponentAs<LEdit>("cvdGainBackupOut2")->text(), "+0.0dB");
    main->ResyncAfterLink();
    ASSERT_TRUE(WaitFor([&] { return ReadBack(); })) << "the re-read";
    EXPECT_EQ(main->UnitControl().GetGain(Output2), GainCode);
    EXPECT_EQ(main->FindComponentAs<LSlider>("isGainBackupOut2")->GetPosition(), -40);
    EXPECT_EQ(main->FindComponentAs<LEdit>("cvdGainBackupOut2")->text(), "-4.0dB");
}

} // namespace
