// The editor against the simulated processor behind the fake HID device: found by the
// start-up scan, read out with the device-IP step, under the processor's own ID, and taken
// offline when the device is pulled out.

#include "EditorScanFixture.h"

#include "dialogs/FNetWorkScan.h"
#include "dialogs/FNetworkSetup.h"
#include "mainwindow/ControlCaption.h"
#include "platform/LEdit.h"
#include "platform/LLabel.h"
#include "protocol/CommandCode.h"
#include "protocol/UsbCarrier.h"

#include "simulator/Device.h"

namespace {

namespace Code = CommandCode;

// The editor against a fake HID device that carries the USB carrier's vendor and product IDs and
// passes frames to the simulated processor.
class EditorOverUsb : public EditorScanFixture {
protected:
    // Serve ties the fake device to the simulator before Plug puts it on the bus the editor is
    // given. NoDevices leaves USB as the only link the scan can find.
    void StartWithProcessorPlugged()
    {
        processor.Serve(device);
        hidBus.Plug(processor);
        StartEditor(NoDevices());
    }

    // Codes of the frames the editor wrote to the HID device, with immediate repeats counted once.
    std::vector<std::uint8_t> Requests() const { return CodesOf(processor.WrittenFrames()); }

    bool OnlineAndPolling() const { return main->IsOnline() && LevelPolls(processor.WrittenFrames()) >= 2; }

    zpt550sim::Device device;
    FakeHidDevice processor{QStringLiteral("/dev/fake-hidraw3"), UsbCarrier::VendorId, UsbCarrier::ProductId};
};

TEST_F(EditorOverUsb, TheScanTriesUsbFirstAndTheReadOutAsksForTheAddress)
{
    // The read-out's device-IP request returns these four octets, expected later as 0x7F000005 and
    // in the setup dialog's boxes.
    device.SetAddress({127, 0, 0, 5});
    StartWithProcessorPlugged();
    // Checked at once after start-up, while the scan is still on its first step.
    EXPECT_EQ(GetControlCaption(main->FindComponent("lbStatus")), "Detect HID");
    ASSERT_TRUE(WaitFor([&] { return OnlineAndPolling(); }, 30000));

    EXPECT_TRUE(main->HasUsbLink());
    const std::vector<std::uint8_t> requests = Requests();
    // The device-IP request must sit between the current-preset request and the first name
    // request. ASSERT_LT keeps the two indices after the match inside the vector.
    const auto currentPreset = std::find(requests.begin(), requests.end(), Code::CM_MCS_CURRENT_PRESET);
    ASSERT_NE(currentPreset, requests.end());
    ASSERT_LT(currentPreset + 2, requests.end());
    EXPECT_EQ(currentPreset[1], Code::CM_MCS_DEVICE_IP);
    EXPECT_EQ(currentPreset[2], Code::CM_MCS_READ_PRESET_NAME);
    EXPECT_EQ(main->GetDeviceIp(), 0x7F000005u);
    EXPECT_EQ(main->Dialogs().fmNetworkSetup->FindComponentAs<LEdit>("edIp1")->text(), "127");
    EXPECT_EQ(main->Dialogs().fmNetworkSetup->FindComponentAs<LEdit>("edIp4")->text(), "5");
    EXPECT_EQ(main->windowTitle(), "KORVANE ZPT-550 DSP Processor Editor V1.0    Connected Port => USB");
}

TEST_F(EditorOverUsb, TheEditorTakesOverTheIdOfTheProcessorThatAnswers)
{
    // The ID differs from the editor's own 1, so the later checks show the editor took the
    // processor's ID.
    device.SetDeviceId(9);
    StartWithProcessorPlugged();
    ASSERT_TRUE(WaitFor([&] { return OnlineAndPolling(); }, 30000));
    EXPECT_EQ(main->GetDeviceId(), 9);
    EXPECT_EQ(GetControlCaption(main->FindComponent("lbShowIdNumber")), "ID : 9");
    const std::vector<BSTM> frames = processor.WrittenFrames();
    const auto nameRequest = std::find_if(frames.begin(), frames.end(), [](const BSTM& frame) {
        return LCmd(frame, LCmd::ModeFrame).GetCode() == Code::CM_MCS_READ_PRESET_NAME;
    });
    ASSERT_NE(nameRequest, frames.end());
    // Byte 3 of a frame is the target ID.
    constexpr std::size_t TargetIdOffset = 3;
    EXPECT_EQ((*nameRequest)[TargetIdOffset], 9) << "later requests are addressed to the processor's ID";
}

TEST_F(EditorOverUsb, PullingTheDeviceOutWhileOnlineTakesTheWindowOffline)
{
    StartWithProcessorPlugged();
    ASSERT_TRUE(WaitFor([&] { return OnlineAndPolling(); }, 30000));
    // Removing the device from the bus while polling must end the link.
    hidBus.Unplug(processor);
    ASSERT_TRUE(WaitFor([&] { return !main->IsOnline(); }));
    EXPECT_FALSE(main->HasLink());
    EXPECT_FALSE(main->HasUsbDevice());
    EXPECT_EQ(GetControlCaption(main->FindComponent("lbStatus")), "OffLine");
    EXPECT_EQ(main->windowTitle(), "KORVANE ZPT-550 DSP Processor Editor V1.0");
    EXPECT_TRUE(WaitFor([&] { return main->Dialogs().fmNetwork->StatusText() == "Link Broken"; }));
}

} // namespace
