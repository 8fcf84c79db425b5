/*
 * Drives the store, recall and factory-reset exchanges online, with preset 5 read out; each
 * exchange moves one step per acknowledgement byte 0x01 from the processor. The tests check the
 * ack state, the link timeout, the progress window and the sent commands, and the store and reset
 * also check that the level meter is cleared. Offline, store and recall change nothing.
 */
#include "mainwindow/LinkedEditor.h"

#include "controls/LProgressBar.h"
#include "dialogs/FProcess.h"
#include "dialogs/FRecallPreset.h"
#include "dialogs/FStorePreset.h"
#include "platform/LLabel.h"
#include "protocol/LUnitControl.h"
#include "protocol/NameBytes.h"

namespace {

namespace Code = CommandCode;

class PresetOperations : public LinkedEditor {
protected:
    void SetUp() override
    {
        LinkedEditor::SetUp();
        GoOnline();
        ReadOutToCurrentPreset(5);
        // A level bar at position 4, made known through FindLevelDisplay, so the tests can see the
        // meters cleared to 0.
        meter = new LProgressBar(main.get());
        meter->setObjectName("pbLevelEff");
        meter->SetPosition(4);
        main->FindLevelDisplay();
    }
    QString Label(const char* name) const { return main->FindComponentAs<LLabel>(name)->GetCaption(); }

    LProgressBar* meter = nullptr;
};

TEST_F(PresetOperations, AStoreSendsTheNameThenTheStoreAndEndsWithTheKeepAlive)
{
    TfmProcess& progress = *main->Dialogs().fmProcess;
    modals.Answer(mrNone);
    const std::size_t mark = Mark();
    // Slot 2 is zero-based: the window shows U03, the current preset becomes 3, and the store
    // command later carries 3.
    main->StorePreset(2, ToPresetNameBytes("Hall"));
    EXPECT_EQ(main->GetAckState(), AckState::AckStoreName);
    EXPECT_EQ(main->GetLinkTimeout(), 10000);
    EXPECT_EQ(meter->GetPosition(), 0) << "the meters are cleared";
    EXPECT_EQ(main->GetCurrentPreset(), 3);
    EXPECT_TRUE(main->UnitControl().IsPresetStored(2));
    EXPECT_EQ(Label("lbPstNum"), "U03");
    // The name padded with spaces to 14 characters.
    EXPECT_EQ(Label("lbPstName"), "Hall          ");
    EXPECT_EQ(progress.GetMaximum(), 2);
    EXPECT_EQ(progress.GetStatusText(), main->GetSidText("SID_STORE_PRESET"));

    // Only the name goes out first; the store waits for its acknowledgement.
    std::vector<Sent> sent = SentSince(mark);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].code, Code::CM_MCS_PRESETNAME);
    const PresetNameBytes name = ToPresetNameBytes("Hall");
    EXPECT_EQ(sent[0].payload, BSTM(name.begin(), name.end()));

    std::size_t next = Mark();
    Receive(0x01);
    sent = SentSince(next);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].code, Code::CM_MCS_STORE);
    EXPECT_EQ(sent[0].payload, BSTM{3});
    EXPECT_EQ(progress.GetPosition(), 1);

    next = Mark();
    // The second acknowledgement ends the store, and keep-alive and level polling resume.
    Receive(0x01);
    EXPECT_FALSE(progress.IsRunning());
    EXPECT_EQ(main->GetAckState(), AckState::AckIdle);
    EXPECT_TRUE(WaitFor([&] { return Wrote(Code::CM_MCS_KEEP_ALIVE, next) && Wrote(Code::CM_MCS_LEVELS, next); }));
}

TEST_F(PresetOperations, ARecallAsksForThePresetAndThenItsImage)
{
    TfmProcess& progress = *main->Dialogs().fmProcess;
    modals.Answer(mrNone);
    const std::size_t mark = Mark();
    // Recall sends 7 for preset 7 and makes it current, unlike the store's index plus one.
    main->RecallPreset(7);
    EXPECT_EQ(main->GetAckState(), AckState::AckRecall);
    EXPECT_EQ(main->GetCurrentPreset(), 7);
    EXPECT_EQ(main->GetLinkTimeout(), 10000);
    EXPECT_EQ(progress.GetMaximum(), 26);
    EXPECT_EQ(progress.GetStatusText(), main->GetSidText("SID_LOAD_PRESET"));
    std::vector<Sent> sent = SentSince(mark);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].code, Code::CM_MCS_RECALL);
    EXPECT_EQ(sent[0].payload, BSTM{7});

    const std::size_t next = Mark();
    Receive(0x01);
    sent = SentSince(next);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].code, Code::CM_MCS_READ_IMAGE);
    // After the first acknowledgement, the image is requested under the normal 5000 timeout.
    EXPECT_EQ(main->GetLinkTimeout(), 5000);
}

TEST_F(PresetOperations, OfflineNeitherStoresNorRecalls)
{
    main->GoOffline();
    main->StorePreset(0, ToPresetNameBytes("Offline"));
    main->RecallPreset(4);
    EXPECT_EQ(main->GetAckState(), AckState::AckIdle);
    // The preset read out in SetUp stays current.
    EXPECT_EQ(main->GetCurrentPreset(), 5);
    EXPECT_FALSE(main->UnitControl().IsPresetStored(0));
    EXPECT_FALSE(main->Dialogs().fmProcess->IsRunning());
}

} // namespace

namespace {

TEST_F(PresetOperations, AFactoryResetSendsTheDefaultAndRestartsOnItsAcknowledgement)
{
    const std::size_t mark = Mark();
    main->SendFactoryReset();
    EXPECT_EQ(main->GetAckState(), AckState::AckFactoryReset);
    EXPECT_EQ(main->GetLinkTimeout(), 10000);
    EXPECT_EQ(meter->GetPosition(), 0);
    EXPECT_EQ(Codes(SentSince(mark)), std::vector<std::uint8_t>{Code::CM_MCS_FACTORY_DEFAULT});
    Receive(0x01);
    // The acknowledged reset drops the link.
    ASSERT_TRUE(WaitFor([&] { return !main->HasLink(); }));
}

} // namespace
