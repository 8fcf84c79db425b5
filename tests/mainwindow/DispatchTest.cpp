/*
 * Tests how the main window routes device replies and link events, using the LinkedEditor fixture.
 * Each reply code reaches its handler, which asks for the next step of the read-out. The order is
 * lock status 0x2C, preset flags 0x22, current preset 0x14, preset names 0x29, group table 0x6C,
 * then image chunks 0x24 and a closing keep-alive. Replies that are not awaited, too short,
 * unknown or from another device id are ignored. Frames and events from an older link generation
 * are dropped. Link loss, and commands given while offline, are checked last.
 */
#include "mainwindow/LinkedEditor.h"

#include "dialogs/FAec.h"
#include "dialogs/FHidData.h"
#include "dialogs/FInformation.h"
#include "dialogs/FRecallPreset.h"
#include "platform/LLabel.h"
#include "protocol/LUnitControl.h"
#include "protocol/PresetListText.h"

#include <QAction>

namespace {

namespace Code = CommandCode;

// Zero-filled payload of count bytes with byte 0 set to first; with count 0 the payload stays
// empty and first is unused.
BSTM Bytes(std::size_t count, std::uint8_t first = 0)
{
    BSTM bytes(count, 0);
    if (!bytes.empty())
        bytes[0] = first;
    return bytes;
}

class Dispatch : public LinkedEditor {
protected:
    // The read-out answered in order up to the image chunks; chunk `next` is asked for next.
    void ReadOutToImageChunk(std::uint8_t next)
    {
        // Runs the read-out through current preset 1, names 0 to 20 and the group table. It then
        // answers chunks 0 to next-1, each carrying its index in byte 0.
        GoOnline();
        ReadOutToCurrentPreset(1);
        AnswerPresetNames(0, 20);
        Receive(0x6C, Bytes(24));
        for (std::uint8_t k = 0; k < next; ++k)
            Receive(0x24, Bytes(51, k));
    }
};

TEST_F(Dispatch, TheProbeIsSentForcedWithTheProbeSettings)
{
    // SentSince(0) lists everything since the window started, so entry 0 is the probe sent to
    // device id 1.
    const std::vector<Sent> sent = SentSince(0);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent[0].code, Code::CM_MCS_CONNECT);
    EXPECT_EQ(sent[0].deviceId, 1);
    EXPECT_EQ(main->GetLinkTimeout(), 1000);
    EXPECT_FALSE(main->IsConnected());
}

TEST_F(Dispatch, WhatAnEarlierLinkReportsIsDropped)
{
    // Generation 0 belongs to no opened link, so both the reply and the no-reply event are dropped
    // and probing goes on.
    constexpr LinkGeneration neverOpen = 0;
    main->OnLinkFrame(Reply(Code::CM_MCS_CONNECT), 3, neverOpen);
    main->OnLinkEvent(LinkEventCode::LinkNoReply, 1, neverOpen);
    EXPECT_TRUE(main->IsProbing());
    EXPECT_FALSE(main->IsConnected());
    EXPECT_TRUE(main->HasLink());
}

TEST_F(Dispatch, EachReplyCodeReachesItsHandler)
{
    GoOnline();
    Receive(0x2C, Bytes(6));
    std::size_t mark = Mark();
    BSTM flags = Bytes(21);
    // A nonzero flag byte 2 marks preset 2 stored; FinishProgress closes the progress window the
    // flags opened.
    flags[2] = 0xFF;
    Receive(0x22, flags);
    main->FinishProgress();
    EXPECT_TRUE(main->UnitControl().IsPresetStored(2));
    EXPECT_EQ(Codes(SentSince(mark)), std::vector<std::uint8_t>{Code::CM_MCS_CURRENT_PRESET});

    mark = Mark();
    Receive(0x14, {7});
    EXPECT_EQ(main->GetCurrentPreset(), 7);
    EXPECT_EQ(Codes(SentSince(mark)), std::vector<std::uint8_t>{Code::CM_MCS_READ_PRESET_NAME});

    AnswerPresetNames(0, 5);
    mark = Mark();
    // A name reply is an index byte and 14 characters. Index 6 is preset U07, so it fills the
    // recall list entry and the current preset's name, and the request for index 7 follows.
    BSTM name = Bytes(15, 6);
    std::copy_n("Town Hall     ", 14, name.begin() + 1);
    Receive(0x29, name);
    std::vector<Sent> sent = SentSince(mark);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].code, Code::CM_MCS_READ_PRESET_NAME);
    EXPECT_EQ(sent[0].payload, BSTM{7});
    EXPECT_EQ(main->UnitControl().GetPresetName()[0], 'T') << "preset 7 is the current one";
    EXPECT_NE(main->Dialogs().fmRecallPreset->PresetListText().find("U07=  Town Hall"), std::string::npos);

    AnswerPresetNames(7, 20);
    mark = Mark();
    BSTM groups = Bytes(24);
    // Byte 0 of the group table lands in the low byte of group control 0, and chunk 0 of the image
    // is asked for next.
    groups[0] = 0x55;
    Receive(0x6C, groups);
    EXPECT_EQ(main->UnitControl().GetGroupCtrl(0) & 0xFF, 0x55u);
    sent = SentSince(mark);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].code, Code::CM_MCS_READ_IMAGE);
    EXPECT_EQ(sent[0].payload, BSTM{0});

    // One byte 0xAB is shown as hex "ab". Two bytes 0x0A, 0x01 are shown high byte first, "010a".
    Receive(0x54, {0xAB});
    EXPECT_EQ(main->Dialogs().fmAec->FindComponentAs<LLabel>("lbCsReadData")->GetCaption(), "ab");
    Receive(0x5F, {0x0A, 0x01});
    EXPECT_EQ(main->Dialogs().fmAec->FindComponentAs<LLabel>("lbReadData")->GetCaption(), "010a");
}

TEST_F(Dispatch, TheLastPresetNameAsksForTheGroupTableAndLaterIndexesAreIgnored)
{
    GoOnline();
    ReadOutToCurrentPreset(1);
    AnswerPresetNames(0, 19);
    std::size_t mark = Mark();
    // Index 20 is the last name, so the group table is asked for with payload 0. Index 21 is out
    // of range and changes neither what is sent nor the recall list.
    Receive(0x29, Bytes(15, 20));
    std::vector<Sent> sent = SentSince(mark);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].code, Code::CM_MCS_GROUP_TABLE);
    EXPECT_EQ(sent[0].payload, BSTM{0});

    const std::string recallList = main->Dialogs().fmRecallPreset->PresetListText();
    mark = Mark();
    Receive(0x29, Bytes(15, 21));
    EXPECT_TRUE(SentSince(mark).empty());
    EXPECT_EQ(main->Dialogs().fmRecallPreset->PresetListText(), recallList);
}

TEST_F(Dispatch, ImageChunksAskForTheNextUntilTheLastEndsTheReadOut)
{
    ReadOutToImageChunk(24);
    std::size_t mark = Mark();
    // Chunk 24 asks for 25; chunk 25 is the last of 26, so a keep-alive follows and the link
    // button is enabled and down.
    Receive(0x24, Bytes(51, 24));
    std::vector<Sent> sent = SentSince(mark);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].code, Code::CM_MCS_READ_IMAGE);
    EXPECT_EQ(sent[0].payload, BSTM{25});

    mark = Mark();
    Receive(0x24, Bytes(51, 25));
    EXPECT_EQ(Codes(SentSince(mark)), std::vector<std::uint8_t>{Code::CM_MCS_KEEP_ALIVE});
    EXPECT_TRUE(main->FindComponentAs<LBitmapButton>("rzbMenuLink")->isEnabled());
    EXPECT_TRUE(main->FindComponentAs<LBitmapButton>("rzbMenuLink")->GetDown());
}

TEST_F(Dispatch, ARepeatOfAStepAlreadyTakenOrAReplyFromAheadIsIgnoredAndLogged)
{
    // The log window is shown first so that each ignored reply is written to its lines.
    main->Dialogs().fmHidData->show();
    ReadOutToImageChunk(1);
    const UnitImageBytes image = main->UnitControl().GetImage();
    const std::string recallList = main->Dialogs().fmRecallPreset->PresetListText();
    // While chunk 1 is awaited, these replies are all out of turn. They include repeats of earlier
    // steps, chunk 0 again, chunk 2 ahead, and other codes; each must be reported as Stray.
    BSTM ahead(51, 0x77);
    ahead[0] = 2;
    BSTM lastName(15, 'X');
    lastName[0] = 20;
    const std::string identity = "ZPT550 V010";
    const std::vector<std::pair<std::uint8_t, BSTM>> strays = {
        {0x10, {}},        {0x13, BSTM(identity.begin(), identity.end())},
        {0x2C, Bytes(6)},  {0x22, Bytes(21)},
        {0x14, {9}},       {0x29, lastName},
        {0x6C, Bytes(24)}, {0x24, Bytes(51, 0)},
        {0x24, ahead},     {0x0F, {}},
        {0x19, Bytes(19)}, {0x28, Bytes(51, 1)},
        {0x25, {1}},
    };
    const std::size_t mark = Mark();
    for (const auto& [code, payload] : strays)
        EXPECT_EQ(main->HandleDeviceReply(Reply(code, payload)), FrameUse::Stray) << int(code);
    EXPECT_TRUE(SentSince(mark).empty());
    EXPECT_EQ(main->UnitControl().GetImage(), image);
    EXPECT_EQ(main->GetCurrentPreset(), 1);
    EXPECT_EQ(main->Dialogs().fmRecallPreset->PresetListText(), recallList);
    ASSERT_TRUE(WaitFor([&] {
        return main->Dialogs().fmHidData->Lines().filter("not awaited, ignored").size() ==
               static_cast<qsizetype>(strays.size());
    }));
    main->Dialogs().fmHidData->hide();

    // After all the strays, the awaited chunk 1 still asks for chunk 2.
    const Sent next = AnswerWith(0x24, Bytes(51, 1));
    EXPECT_EQ(next.code, Code::CM_MCS_READ_IMAGE);
    EXPECT_EQ(next.payload, BSTM{2}) << "the awaited chunk still moves the read-out on";
}

TEST_F(Dispatch, RepliesShorterThanTheirLayoutAreIgnoredWholeAndLogged)
{
    GoOnline();
    main->Dialogs().fmHidData->show();
    // The minimum payload length of each code; every reply below is one byte short, and for 0x14
    // and 0x54 that means empty.
    const std::pair<std::uint8_t, std::size_t> minimums[] = {
        {0x14, 1}, {0x22, 21}, {0x24, 51}, {0x29, 15}, {0x2C, 6}, {0x2D, 2}, {0x40, 26},
        {0x41, 24}, {0x54, 1}, {0x5F, 2}, {0x6C, 24},
    };
    const UnitImageBytes image = main->UnitControl().GetImage();
    const std::size_t mark = Mark();
    for (const auto& [code, minimum] : minimums)
        Receive(code, Bytes(minimum - 1, 3));
    EXPECT_TRUE(SentSince(mark).empty());
    // The current preset stays 0 because the empty 0x14 reply was dropped whole.
    EXPECT_EQ(main->GetCurrentPreset(), 0);
    EXPECT_EQ(main->UnitControl().GetImage(), image);
    ASSERT_TRUE(WaitFor([&] {
        return main->Dialogs().fmHidData->Lines().filter("too short, ignored").size() == static_cast<qsizetype>(std::size(minimums));
    }));
    main->Dialogs().fmHidData->hide();
}

TEST_F(Dispatch, UnknownCodesAreIgnored)
{
    GoOnline();
    const std::size_t mark = Mark();
    // Neither code is dispatched, and the window stays online.
    Receive(0x02, {1, 2, 3});
    Receive(200, {});
    EXPECT_TRUE(SentSince(mark).empty());
    EXPECT_TRUE(main->IsOnline());
}

TEST_F(Dispatch, AReplyFromAnotherDeviceIdIsDroppedAndEndsTheAttemptWhileTheScanShows)
{
    Connect();
    main->Dialogs().fmNetwork->hide();
    // Device id 2 differs from the probed id 1. With the scan dialog hidden the reply is only
    // dropped; once it is shown, the same reply ends the attempt.
    main->HandleDeviceReply(Reply(0x14, {9}, 2));
    Spin(50);
    EXPECT_EQ(main->GetCurrentPreset(), 0);
    EXPECT_TRUE(main->HasLink()) << "outside a scan the foreign reply only goes unheard";

    main->Dialogs().fmNetwork->show();
    main->HandleDeviceReply(Reply(0x14, {9}, 2));
    ASSERT_TRUE(WaitFor([&] { return !main->HasLink(); }));
    EXPECT_EQ(main->GetCurrentPreset(), 0);
    main->Dialogs().fmNetwork->hide();
}

TEST_F(Dispatch, ANoReplyWhileProbingFailsTheAttemptAndLeavesTheWindowAlone)
{
    // A no-reply event while probing closes the link but leaves the title as it was and opens no
    // scan dialog.
    main->HandleLinkLost(LinkEventCode::LinkNoReply);
    EXPECT_FALSE(main->HasLink());
    EXPECT_EQ(main->windowTitle(), "KORVANE ZPT-550 DSP Processor Editor V1.0");
    EXPECT_EQ(modals.Requests().size(), 1u) << "no scan dialog beyond the start-up one";
}

TEST_F(Dispatch, ALinkEventWhileOnlineTakesTheWindowOfflineAndBringsTheScanBack)
{
    GoOnline();
    // The scan dialog takes its report of the accepted identity a moment later.
    Spin(200);
    // Cancel is queued for the scan dialog that link loss brings back as the second modal request.
    modals.Answer(mrCancel);
    main->HandleLinkLost(LinkEventCode::LinkPortError);
    EXPECT_FALSE(main->HasLink());
    EXPECT_FALSE(main->IsOnline());
    EXPECT_FALSE(main->IsConnected());
    EXPECT_EQ(main->windowTitle(), "KORVANE ZPT-550 DSP Processor Editor V1.0");
    EXPECT_EQ(main->FindComponentAs<LBitmapButton>("rzbMenuLink")->GetCaption(), "OffLine");
    ASSERT_EQ(modals.Requests().size(), 2u);
    EXPECT_EQ(modals.Requests()[1].formName, "fmNetwork");
    EXPECT_TRUE(WaitFor([&] { return main->Dialogs().fmNetwork->StatusText() == "Link Broken"; }));
}

TEST_F(Dispatch, OfflineCommandsAreDroppedAndTheFactoryItemAsksToConnectFirst)
{
    main->GoOffline();
    EXPECT_FALSE(main->HasLink());
    // Offline, with no link, the gain command is dropped; the factory default item shows the
    // connect-first message instead, answered by the queued OK.
    main->SendCommand(CM_MCS_GAIN(1, 8, 300), false);
    modals.Answer(mrOk);
    main->FindComponentAs<QAction>("FactoryDefault")->trigger();
    ASSERT_EQ(modals.Requests().size(), 2u);
    EXPECT_EQ(modals.Requests()[1].formName, "fmInformation");
    EXPECT_EQ(main->Dialogs().fmInformation->GetMessage(), "You Must Connect First !!");
}

} // namespace
