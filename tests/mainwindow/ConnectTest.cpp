/*
 * Tests how the main window connects to the processor, driven through the LinkedEditor fixture.
 * Connect and Receive play the far end's replies. Mark notes a point in the outgoing frames so
 * SentSince can list what went out after it, and Codes cuts that list down to command codes.
 * modals queues an answer for each modal dialog the window opens. The cases walk the handshake:
 * the identity check, going online, the lock status step with its unlock prompt, the link button,
 * and links that cannot be opened.
 */
#include "mainwindow/LinkedEditor.h"

#include "dialogs/FInformation.h"
#include "dialogs/FLockPassWord.h"
#include "dialogs/FProcess.h"
#include "mainwindow/ControlCaption.h"
#include "mainwindow/IdentityCheck.h"
#include "protocol/UsbCarrier.h"

#include <QAction>

namespace {

namespace Code = CommandCode;

// Copies the characters one by one into a payload; an empty string gives an empty payload.
BSTM Text(const std::string& text)
{
    return BSTM(text.begin(), text.end());
}

TEST(IdentityCheck, AcceptsTheTypeAndVersionAndNamesWhatIsWrong)
{
    // Each identity is paired with the error key expected, or nullptr if it is accepted. An exact
    // match passes, and so does trailing text after it. A wrong or missing version gives the
    // version error, while a short or lowercase type gives the unit error.
    const std::pair<const char*, const char*> cases[] = {
        {"ZPT550 V010", nullptr},
        {"ZPT550 V010 rev B", nullptr},
        {"ZPT550 V011", "SID_INFO_ERROR_VERSION"},
        {"ZPT550", "SID_INFO_ERROR_VERSION"},
        {"ZPT55", "SID_INFO_ERROR_UNIT"},
        {"zpt550 v010", "SID_INFO_ERROR_UNIT"},
        {"", "SID_INFO_ERROR_UNIT"},
    };
    for (const auto& [identity, error] : cases) {
        const char* found = IdentityErrorKey(Text(identity));
        // nullptr becomes an empty string on both sides, so one comparison covers accepted and
        // refused identities; the identity is streamed so a failure names its case.
        EXPECT_EQ(found ? std::string(found) : std::string(), error ? std::string(error) : std::string()) << identity;
    }
}

class Connecting : public LinkedEditor {
protected:
    // Looks a component up by name and reads the caption it shows.
    QString Caption(const char* name) const { return GetControlCaption(main->FindComponent(name)); }
    // Dereferences the lookup, so the link button is returned by reference.
    LBitmapButton& LinkButton() const { return *main->FindComponentAs<LBitmapButton>("rzbMenuLink"); }
};

TEST_F(Connecting, AnAcceptedIdentityPutsTheWindowOnlineAndAsksForTheLock)
{
    Connect();
    // After Connect the window is connected but not online: it waits for the identity with a 5000
    // ms timeout, which drops to 1000 ms once online.
    EXPECT_TRUE(main->IsConnected());
    EXPECT_FALSE(main->IsProbing());
    EXPECT_EQ(main->GetLinkTimeout(), 5000);
    // Only frames sent from the identity reply onward count, so the lock status request must be
    // the only one.
    std::size_t mark = Mark();
    Receive(Code::CM_MCS_IDENTITY, Text("ZPT550 V010"));
    EXPECT_TRUE(main->IsOnline());
    EXPECT_EQ(main->windowTitle(), "KORVANE ZPT-550 DSP Processor Editor V1.0    Connected Port => " + peer.Path());
    EXPECT_TRUE(LinkButton().GetDown());
    EXPECT_EQ(LinkButton().GetCaption(), "OnLine");
    EXPECT_EQ(Caption("Connect"), "Disconnect");
    EXPECT_EQ(main->GetLinkTimeout(), 1000);
    EXPECT_EQ(Codes(SentSince(mark)), std::vector<std::uint8_t>{Code::CM_MCS_LOCK_STATUS});

    // Switching the language to Chinese and back must not lose the online captions.
    main->ChineseSimplifiedClick(main->FindComponentAs<QAction>("ChineseSimplified"));
    main->EnglishClick(main->FindComponentAs<QAction>("English"));
    EXPECT_EQ(Caption("Connected"), "Disconnect");
    EXPECT_EQ(Caption("rzbMenuLink"), "OnLine");
}

TEST_F(Connecting, ARefusedIdentityDisconnectsShowsWhyAndGoesOfflineAfterwards)
{
    for (const auto& [identity, message] : {std::pair{"ZPT550 V011", "Unit's Version Error !!"},
                                            std::pair{"ZPT55", "Unit's Type Error !!"}}) {
        SCOPED_TRACE(identity);
        // A refusal in the previous iteration closed the link, so it is reopened before connecting
        // again.
        if (!main->HasLink())
            main->OpenSerialLink();
        Connect();
        Spin(200);
        const std::size_t mark = Mark();
        // The OK answer is queued before the identity arrives, so the information dialog the
        // refusal opens is dismissed.
        modals.Answer(mrOk);
        Receive(Code::CM_MCS_IDENTITY, Text(identity));
        EXPECT_FALSE(main->IsConnected());
        EXPECT_FALSE(main->IsOnline());
        EXPECT_EQ(Codes(SentSince(mark)), std::vector<std::uint8_t>{Code::CM_MCS_DISCONNECT});
        ASSERT_TRUE(WaitFor([&] { return !main->HasLink(); }));
        EXPECT_EQ(modals.Requests().back().formName, "fmInformation");
        EXPECT_EQ(main->Dialogs().fmInformation->GetMessage(), message);
        EXPECT_EQ(main->windowTitle(), "KORVANE ZPT-550 DSP Processor Editor V1.0");
        EXPECT_TRUE(WaitFor([&] { return main->Dialogs().fmNetwork->StatusText() == "Link Broken"; }));
    }
}

TEST_F(Connecting, AnOpenLockGoesStraightOnToThePresetFlags)
{
    GoOnline();
    const std::size_t mark = Mark();
    // The lock status payload is six bytes. A zero last byte counts as unlocked, so the preset
    // flags request follows at once and no acknowledgement is awaited.
    Receive(Code::CM_MCS_LOCK_STATUS, {0, 0, 0, 0, 0, 0});
    EXPECT_EQ(Codes(SentSince(mark)), std::vector<std::uint8_t>{Code::CM_MCS_PRESET_FLAGS});
    EXPECT_EQ(main->GetAckState(), AckState::AckIdle);
}

TEST_F(Connecting, ALockedPanelWaitsForTheUnlockPrompt)
{
    GoOnline();
    // The user types the password; the processor accepts it.
    modals.Answer([this](const ModalRequest& request) {
        EXPECT_EQ(request.formName, "fmLockPassWord");
        const std::size_t before = peer.ReceivedCount();
        request.form->FindComponentAs<LBitmapButton>("btnOK")->Click();
        WaitFor([&] { return peer.ReceivedCount() > before; });
        Receive(Code::CM_MCS_PASS_SUBMIT, {0, 1});
        WaitFor([&] { return !request.form->isVisible(); });
        return int(mrNone);
    });
    const std::size_t mark = Mark();
    // A last byte of 1 marks the panel locked.
    Receive(Code::CM_MCS_LOCK_STATUS, {0, 0, 0, 0, 0, 1});
    EXPECT_EQ(main->GetAckState(), AckState::AckUnlockPrompt);
    // The prompt opens later, from the event loop, so this receive sends nothing itself.
    EXPECT_TRUE(SentSince(mark).empty()) << "nothing goes out before the prompt";
    const std::size_t afterCheck = peer.ReceivedCount();
    // Once the queued answer has run, the pass submission and then the preset flags request must
    // have gone out in that order.
    ASSERT_TRUE(WaitFor([&] { return modals.Pending() == 0; }));
    EXPECT_EQ(Codes(SentSince(afterCheck)),
              (std::vector<std::uint8_t>{Code::CM_MCS_PASS_SUBMIT, Code::CM_MCS_PRESET_FLAGS}));
}

TEST_F(Connecting, AnAcknowledgementBeforeThePromptCancelsIt)
{
    GoOnline();
    Receive(Code::CM_MCS_LOCK_STATUS, {0, 0, 0, 0, 0, 1});
    // The lock status request answered by the far end first: an acknowledgement while it waits
    // would be a repeat.
    Mark();
    // A bare 0x01 frame arriving before the prompt opens cancels it.
    Receive(0x01);
    Spin(300);
    // The scan dialog at start-up is the one modal request; no password prompt is added.
    EXPECT_EQ(modals.Requests().size(), 1u) << "only the start-up scan was shown";
}

TEST_F(Connecting, ThePromptIsNotOpenedASecondTime)
{
    GoOnline();
    // With the prompt already visible, a second locked status must not queue another request;
    // hiding it afterwards leaves the window as it was.
    main->Dialogs().fmLockPassWord->show();
    Receive(Code::CM_MCS_LOCK_STATUS, {0, 0, 0, 0, 0, 1});
    Spin(300);
    EXPECT_EQ(modals.Requests().size(), 1u);
    main->Dialogs().fmLockPassWord->hide();
}

TEST_F(Connecting, AReadOutThatEndsQuicklyLeavesNoProgressWindowOpen)
{
    GoOnline();
    // Answers the whole read-out with zero payloads: lock status, preset flags (which start the
    // progress window), current preset 1, preset names 0 to 20, the group table, then 26 image
    // chunks, each with its index in byte 0.
    Receive(Code::CM_MCS_LOCK_STATUS, BSTM(6, 0));
    Receive(Code::CM_MCS_PRESET_FLAGS, BSTM(21, 0));
    EXPECT_TRUE(main->Dialogs().fmProcess->IsRunning());
    EXPECT_EQ(main->Dialogs().fmProcess->GetStatusText(), "Upload parameters now , please wait...");
    Receive(Code::CM_MCS_CURRENT_PRESET, {1});
    AnswerPresetNames(0, 20);
    Receive(Code::CM_MCS_GROUP_TABLE, BSTM(24, 0));
    for (std::uint8_t k = 0; k < 26; ++k) {
        BSTM chunk(51, 0);
        chunk[0] = k;
        Receive(0x24, chunk);
    }
    Spin(300);
    EXPECT_EQ(modals.Requests().size(), 1u);
    EXPECT_FALSE(main->Dialogs().fmProcess->isVisible());
}

TEST_F(Connecting, TheLinkButtonOnlineDisconnectsAMomentLater)
{
    GoOnline();
    Spin(200);
    const std::size_t mark = Mark();
    // While online the button sends only a disconnect. It is disabled until the link has closed,
    // then enabled again as OffLine.
    LinkButton().Click();
    EXPECT_FALSE(LinkButton().isEnabled());
    EXPECT_EQ(Codes(SentSince(mark)), std::vector<std::uint8_t>{Code::CM_MCS_DISCONNECT});
    ASSERT_TRUE(WaitFor([&] { return !main->HasLink(); }));
    EXPECT_FALSE(main->IsOnline());
    EXPECT_TRUE(LinkButton().isEnabled());
    EXPECT_EQ(LinkButton().GetCaption(), "OffLine");
    EXPECT_EQ(Caption("Connect"), "Connect");
}

TEST_F(Connecting, OpeningALinkForgetsWhatTheLastOneLeftHalfDone)
{
    Connect();
    // Leaves an acknowledgement state pending; opening a new link must reset it to idle and start
    // probing again.
    ASSERT_TRUE(main->SetAckState(AckState::AckFactoryReset));
    main->OpenSerialLink();
    EXPECT_EQ(main->GetAckState(), AckState::AckIdle);
    EXPECT_FALSE(main->IsConnected());
    EXPECT_TRUE(main->IsProbing());
}

TEST_F(Connecting, GoingOfflineLooksForTheUsbDeviceAgain)
{
    // Plugged in while it could not be opened (in use elsewhere), free by the time the
    // window goes offline; no device-list change tells of that.
    FakeHidDevice device(QStringLiteral("/dev/fake-hidraw5"), UsbCarrier::VendorId, UsbCarrier::ProductId);
    // The device is unopenable when plugged, so no USB device is taken; it becomes openable later
    // with no device-list change to report it.
    device.SetOpenable(false);
    hidBus.Plug(device);
    Spin(50);
    ASSERT_FALSE(main->HasUsbDevice());
    device.SetOpenable(true);
    GoOnline();
    // The scan dialog takes its report of the accepted identity a moment later.
    Spin(200);
    main->GoOffline();
    EXPECT_TRUE(main->HasUsbDevice());
    // Destroys the window before the local fake device goes out of scope.
    main.reset();
}

TEST_F(Connecting, APortThatCannotBeOpenedReportsABrokenLink)
{
    // Opening fails at once, while the Link Broken status reaches the scan dialog only later,
    // hence the wait.
    main->SetComPortName("/nonexistent/serial-port");
    main->OpenSerialLink();
    EXPECT_FALSE(main->HasLink());
    EXPECT_TRUE(WaitFor([&] { return main->Dialogs().fmNetwork->StatusText() == "Link Broken"; }));
}

} // namespace
