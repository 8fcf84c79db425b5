// Small things a user sees of the main window and the windows it opens: its hint, where the
// traffic log opens, and the kind of the USB read-error box.

#include "support/EditorFixture.h"

#include "dialogs/FHidData.h"
#include "protocol/UsbCarrier.h"

#include <QAction>

namespace {

// Each test starts from the shared editor fixture switched into demo mode, so no real device is
// involved unless a test plugs in a fake one.
class WindowDetails : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        StartInDemoMode();
    }
};

TEST_F(WindowDetails, TheMainWindowsHintIsTheProgramName)
{
    EXPECT_EQ(main->toolTip(), "KORVANE ZPT-550 DSP Processor Editor");
}

TEST_F(WindowDetails, TheTrafficLogOpensCentredOnTheMainWindow)
{
    // Moving the main window away from where it starts means a log that opened at a fixed place
    // would fail the centring check below.
    main->move(64, 48);
    main->FindComponentAs<QAction>("HidData")->trigger();
    const TfmHidData& log = *main->Dialogs().fmHidData;
    ASSERT_TRUE(log.isVisible());
    // The two centres may differ by at most two pixels, summed over both axes.
    EXPECT_LE((log.frameGeometry().center() - main->frameGeometry().center()).manhattanLength(), 2);
}

TEST_F(WindowDetails, AUsbReadErrorIsShownInAnInformationBox)
{
    FakeHidDevice processor{QStringLiteral("/dev/fake-hidraw3"), UsbCarrier::VendorId, UsbCarrier::ProductId};
    hidBus.Plug(processor);
    ASSERT_TRUE(WaitFor([&] { return processor.IsOpen(); }));
    // The number of boxes shown so far is taken before the read fails, so the wait below passes
    // only on a new box. Ok is set as the answer before the failure, so the box it raises is
    // answered.
    const std::size_t before = modals.Requests().size();
    modals.Answer(mrOk);
    processor.FailRead(QStringLiteral("Input/output error"));
    ASSERT_TRUE(WaitFor([&] { return modals.Requests().size() > before; }));
    const ModalRequest& box = modals.Requests().back();
    EXPECT_EQ(box.text, "READ ERROR: Input/output error");
    EXPECT_EQ(box.kind, MessageKind::Information);
    EXPECT_EQ(box.buttons, MessageButtons::Ok);
    // Unplugging at the end and waiting for the device to close leaves no open device behind when
    // the fixture tears down.
    hidBus.Unplug(processor);
    WaitFor([&] { return !processor.IsOpen(); });
}

} // namespace
