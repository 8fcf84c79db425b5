/*
 * Exercises TfmNetwork, the dialog that looks for a device by trying a held USB device, then a
 * known network address, then each serial port from the host in turn. Each attempt opens a link
 * through FakeEditorHost, which records the names opened, and ends by a ReportAttempt call, by a
 * link-broken report followed by the watchdog, or by the watchdog alone. A failure drops the link
 * and moves on, and a success hides the dialog and stops the scan. Timers are shortened through
 * SetTimingScale so the watchdogs fire within the tests' waits.
 */
#include "dialogs/FakeEditorHost.h"

#include "dialogs/FNetWorkScan.h"
#include "platform/core/TimingScale.h"

#include "support/EventLoop.h"

#include <gtest/gtest.h>

namespace {

// The dialog's timers at a hundredth: its 10 s attempt watchdog takes 100 ms.
class ScanDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The scale is set before the dialog is shown and before any scan starts; TearDown
        // restores it so later tests run at normal speed.
        SetTimingScale(0.01);
        dialog.show();
    }
    void TearDown() override { SetTimingScale(1); }

    bool Opened(int count)
    {
        // Attempts are counted through host.opened, so this turns true once at least count links
        // have been opened.
        return WaitFor([&] { return host.opened.size() >= count; });
    }

    FakeEditorHost host;
    TfmNetwork dialog{host};
};

TEST_F(ScanDialog, TriesEachSerialPortInTurnAndEndsWithNoDevice)
{
    host.ports = {"/dev/ttyS1", "/dev/ttyUSB4"};
    dialog.RestartScan();
    // The first attempt starts inside RestartScan: status, counter and disabled buttons are in
    // place before any event loop runs.
    EXPECT_EQ(dialog.StatusText(), "Scaning/dev/ttyS1 ......");
    EXPECT_EQ(dialog.AttemptText(), "1/2");
    EXPECT_FALSE(dialog.ButtonsEnabled());
    ASSERT_TRUE(Opened(1));

    dialog.ReportAttempt(false);
    ASSERT_TRUE(Opened(2));
    EXPECT_EQ(dialog.StatusText(), "Scaning/dev/ttyUSB4 ......");
    EXPECT_EQ(dialog.AttemptText(), "2/2");

    dialog.ReportAttempt(false);
    ASSERT_TRUE(WaitFor([&] { return dialog.ButtonsEnabled(); }));
    EXPECT_EQ(dialog.StatusText(), "No Device found.");
    EXPECT_EQ(dialog.AttemptText(), "");
    EXPECT_EQ(host.opened, (QStringList{"/dev/ttyS1", "/dev/ttyUSB4"}));
    EXPECT_EQ(host.offlineRequests, 2) << "each next step first drops the last attempt's link";
    EXPECT_FALSE(dialog.AttemptSucceeded());
}

TEST_F(ScanDialog, WithNoPortReportsNoDeviceAtOnce)
{
    // With no port, no USB device and no address, the status already reads No Device found when
    // RestartScan returns; only the buttons are waited for.
    dialog.RestartScan();
    EXPECT_EQ(dialog.StatusText(), "No Device found.");
    ASSERT_TRUE(WaitFor([&] { return dialog.ButtonsEnabled(); }));
    EXPECT_TRUE(host.opened.isEmpty());
}

TEST_F(ScanDialog, APortThatFailsToOpenShowsTheBrokenLinkUntilTheWatchdogMovesOn)
{
    // Long enough a watchdog that the broken state is seen before it moves on.
    SetTimingScale(0.1);
    host.ports = {"/dev/ttyS0", "/dev/ttyS1"};
    dialog.RestartScan();
    ASSERT_TRUE(Opened(1));
    // The broken link re-enables the buttons and finishes the host's progress once, yet the scan
    // goes on: the watchdog, 1 s under this scale, still opens the next port.
    dialog.ReportLinkBroken();
    ASSERT_TRUE(WaitFor([&] { return dialog.StatusText() == "Link Broken"; }));
    EXPECT_TRUE(dialog.ButtonsEnabled());
    EXPECT_EQ(host.progressFinished, 1);
    ASSERT_TRUE(Opened(2));
    EXPECT_EQ(host.opened.back(), "/dev/ttyS1");
}

TEST_F(ScanDialog, AnAcceptedIdentityClosesTheDialogAndEndsTheScan)
{
    host.ports = {"/dev/ttyS0", "/dev/ttyS1"};
    dialog.RestartScan();
    ASSERT_TRUE(Opened(1));
    dialog.ReportAttempt(true);
    ASSERT_TRUE(WaitFor([&] { return !dialog.isVisible(); }));
    EXPECT_TRUE(dialog.AttemptSucceeded());
    // Spin(300) outlasts the 100 ms watchdog three times, so a timer left running would have
    // opened a second port.
    Spin(300);
    EXPECT_EQ(host.opened.size(), 1) << "the watchdog of the successful attempt must not go on";
}

TEST_F(ScanDialog, DemoLeavesOfflineAndStopsTheScanInTheBackground)
{
    host.ports = {"/dev/ttyS0", "/dev/ttyS1"};
    dialog.RestartScan();
    ASSERT_TRUE(Opened(1));
    dialog.ReportLinkBroken();
    // Exit while an attempt is pending hides the dialog, hands the link controls back, makes one
    // offline request and lets no later attempt run.
    dialog.btnExitClick();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(host.linkControlsEnabled);
    EXPECT_EQ(host.offlineRequests, 1);
    Spin(300);
    EXPECT_EQ(host.opened.size(), 1);
}

TEST_F(ScanDialog, ANewScanDoesNotEndOnAnEarlierSuccess)
{
    host.ports = {"/dev/ttyS0"};
    // true is reported before the scan starts, so AttemptSucceeded being false afterwards shows
    // RestartScan resets it.
    dialog.ReportAttempt(true);
    dialog.RestartScan();
    EXPECT_FALSE(dialog.AttemptSucceeded());
    ASSERT_TRUE(Opened(1));
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(ScanDialog, AHeldUsbDeviceOrAKnownAddressIsTriedBeforeThePorts)
{
    struct Case {
        const char* name;
        bool usbDevice;
        std::uint32_t deviceIp;
        QStringList ports;
        QString firstStatus;
        QStringList attempts;
        QStringList counters;
    };
    // USB goes first, then the address, then the ports in host order; the counter's total counts
    // every source tried, so USB plus two ports gives 1/3 to 3/3, while with no USB device and a
    // zero address only the ports are tried.
    const std::vector<Case> cases = {
        {"USB and two ports", true, 0x7F000001, {"COM1", "COM3"}, "Scan USB", {"USB", "COM1", "COM3"},
         {"1/3", "2/3", "3/3"}},
        {"address, no port", false, 0x7F000001, {}, "Scan Ethernet", {"NET"}, {"1/1"}},
        {"neither, two ports", false, 0, {"COM1", "COM2"}, "ScaningCOM1 ......", {"COM1", "COM2"}, {"1/2", "2/2"}},
    };
    for (const Case& c : cases) {
        // Each case builds its own host and dialog, so the fixture's dialog takes no part, though
        // the fixture's timing scale still applies.
        FakeEditorHost caseHost;
        caseHost.usbDevice = c.usbDevice;
        caseHost.deviceIp = c.deviceIp;
        caseHost.ports = c.ports;
        TfmNetwork scan{caseHost};
        scan.show();
        scan.RestartScan();
        EXPECT_EQ(scan.StatusText(), c.firstStatus) << c.name;
        QStringList counters;
        for (int i = 0; i < c.attempts.size(); ++i) {
            ASSERT_TRUE(WaitFor([&] { return caseHost.opened.size() > i; })) << c.name;
            // The counter is read while attempt i is open, before it is reported as failed.
            counters << scan.AttemptText();
            scan.ReportAttempt(false);
        }
        ASSERT_TRUE(WaitFor([&] { return scan.ButtonsEnabled(); })) << c.name;
        EXPECT_EQ(caseHost.opened, c.attempts) << c.name;
        EXPECT_EQ(counters, c.counters) << c.name;
        EXPECT_EQ(scan.StatusText(), "No Device found.") << c.name;
        EXPECT_EQ(scan.AttemptText(), "") << c.name;
    }
}

TEST_F(ScanDialog, TheNetworkAttemptIsEndedByItsOwnWatchdog)
{
    host.deviceIp = 0x7F000001;
    host.ports = {"COM1"};
    dialog.RestartScan();
    ASSERT_TRUE(Opened(1));
    EXPECT_EQ(host.opened.front(), "NET");
    // 6 s at a hundredth: the attempt is abandoned without any report.
    ASSERT_TRUE(Opened(2));
    EXPECT_EQ(host.opened.back(), "COM1");
}

TEST_F(ScanDialog, ANewScanReachesForTheAddressAndTheHidDeviceFirst)
{
    // OK makes one address connect and one HID device reopen on the host.
    dialog.btnOKClick();
    EXPECT_EQ(host.addressConnects, 1);
    EXPECT_EQ(host.hidReopens, 1);
}

TEST_F(ScanDialog, TheSocketsStateIsShownAsTheStatus)
{
    dialog.ShowStatus("Connecting IP:127.0.0.1");
    EXPECT_EQ(dialog.StatusText(), "Connecting IP:127.0.0.1");
}

} // namespace
