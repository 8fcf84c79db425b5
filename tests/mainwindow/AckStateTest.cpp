/*
 * Checks how the main window answers one incoming acknowledgement byte in each acknowledgement
 * state, with the editor online and a preset read out. A table gives, for every state, the command
 * it should send, the link time-out it should set and the state it should move to, and one helper
 * drives each row. Further tests follow a store through the progress dialog, a factory reset
 * through to losing the link, and the state being cleared and refused once offline.
 */
#include "mainwindow/LinkedEditor.h"

#include "dialogs/FProcess.h"

namespace {

namespace Code = CommandCode;

// One row of the table: the state entered before the acknowledgement, and what the window should
// do and become after it.
struct AckStep {
    AckState state;
    // What the acknowledgement sends (nothing when the code is 0), and with what payload.
    std::uint8_t sentCode;
    BSTM sentPayload;
    // The link's reply time-out afterwards; 0 when the step leaves it alone.
    int timeoutMs;
    AckState next;
};

// SetUp goes online and reads out into preset 5 before every test, because SetAckState is refused
// offline, as the last test shows.
class AckStates : public LinkedEditor {
protected:
    void SetUp() override
    {
        LinkedEditor::SetUp();
        GoOnline();
        ReadOutToCurrentPreset(5);
    }

    // Puts the window in the row's state, feeds it one 0x01 byte as the acknowledgement, then
    // checks what went out, the time-out and the next state.
    void Acknowledge(const AckStep& step)
    {
        SCOPED_TRACE(static_cast<int>(step.state));
        ASSERT_TRUE(main->SetAckState(step.state));
        // A time-out of 1234 is set first so a step that leaves it alone can be told from one that
        // sets it: AckIdle must still read 1234 afterwards, AckRecall 5000.
        main->SetLinkTimeout(1234);
        // The mark comes after the state and time-out are set, so only what the acknowledgement
        // itself sends is counted.
        const std::size_t mark = Mark();
        Receive(0x01);
        const std::vector<Sent> sent = SentSince(mark);
        if (step.sentCode == 0) {
            EXPECT_TRUE(sent.empty());
        } else {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].code, step.sentCode);
            EXPECT_EQ(sent[0].payload, step.sentPayload);
            EXPECT_EQ(sent[0].deviceId, 1);
        }
        EXPECT_EQ(main->GetLinkTimeout(), step.timeoutMs == 0 ? 1234 : step.timeoutMs);
        EXPECT_EQ(main->GetAckState(), step.next);
    }
};

TEST_F(AckStates, EachAcknowledgementRunsTheStepOfItsState)
{
    using enum AckState;
    const AckStep steps[] = {
        {AckIdle, 0, {}, 0, AckIdle},
        {AckUnlockPrompt, 0, {}, 0, AckIdle},
        {AckRecall, Code::CM_MCS_READ_IMAGE, {0}, 5000, AckIdle},
        {AckUploadPreset, Code::CM_MCS_READ_SLOT, {0}, 5000, AckIdle},
        {AckReread, Code::CM_MCS_PRESET_FLAGS, {}, 5000, AckIdle},
        {AckDownloadStart, Code::CM_MCS_WRITE_EEPROM, [] {
             // The download start payload is 1, 0, 18 followed by 18 zero bytes, 21 bytes in all.
             BSTM payload{1, 0, 18};
             payload.resize(3 + 18, 0);
             return payload;
         }(), 0, AckDownloadPresets},
        {AckDownloadPresets, 0, {}, 0, AckIdle},
        {AckStoreName, Code::CM_MCS_STORE, {5}, 10000, AckStorePreset},
        {AckStorePreset, Code::CM_MCS_KEEP_ALIVE, {}, 0, AckIdle},
    };
    // Every row sets its own state first, so no row depends on the state the row before it left.
    for (const AckStep& step : steps)
        Acknowledge(step);
}

// A three-step store: the first acknowledgement moves the progress to 1 and keeps it running; the
// second jumps it to 3 and ends it, and level polling carries on.
TEST_F(AckStates, AStoreMovesTheProgressAndEndsIt)
{
    TfmProcess& progress = *main->Dialogs().fmProcess;
    progress.Begin("Store preset now , please wait...", 3);
    ASSERT_TRUE(main->SetAckState(AckState::AckStoreName));
    // The preset name request of the read-out answered by the far end first: an
    // acknowledgement while it waits would be a repeat.
    Mark();
    Receive(0x01);
    EXPECT_EQ(progress.GetPosition(), 1);
    EXPECT_TRUE(progress.IsRunning());
    Receive(0x01);
    EXPECT_EQ(progress.GetPosition(), 3);
    EXPECT_FALSE(progress.IsRunning());
    const std::size_t mark = Mark();
    EXPECT_TRUE(WaitFor([&] { return Wrote(Code::CM_MCS_LEVELS, mark); })) << "the level polling goes on";
}

// WaitFor polls because the link drops some time after the reset command is sent, not within
// Receive.
TEST_F(AckStates, AFactoryResetRestartsTheProcessorAndGoesOffline)
{
    const std::size_t mark = Mark();
    ASSERT_TRUE(main->SetAckState(AckState::AckFactoryReset));
    Receive(0x01);
    EXPECT_EQ(main->GetLinkTimeout(), 5000);
    EXPECT_EQ(Codes(SentSince(mark)), std::vector<std::uint8_t>{Code::CM_MCS_MCU_RESET});
    ASSERT_TRUE(WaitFor([&] { return !main->HasLink(); }));
    EXPECT_FALSE(main->IsOnline());
}

// Going offline resets the state to AckIdle, and SetAckState then returns false and leaves it
// there.
TEST_F(AckStates, NoStateIsTakenOfflineAndNoneSurvivesTheLink)
{
    ASSERT_TRUE(main->SetAckState(AckState::AckFactoryReset));
    main->GoOffline();
    EXPECT_EQ(main->GetAckState(), AckState::AckIdle);
    EXPECT_FALSE(main->SetAckState(AckState::AckDownloadStart));
    EXPECT_EQ(main->GetAckState(), AckState::AckIdle);
}

} // namespace
