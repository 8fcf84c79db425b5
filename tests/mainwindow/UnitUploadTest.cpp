/*
 * Tests reading every stored preset from the processor and saving them to a .unt file.
 * StorePresets feeds the 0x2C and 0x22 replies that say which presets are stored. An upload sends
 * READ_EEPROM; the 0x19 reply selects the first stored preset, which is read with READ_SLOT in
 * chunks 0 to 25 answered by 0x28. The last chunk of one preset selects the next, and the last
 * chunk of the last preset asks for a file name and writes the file. UploadUpToTheLastChunk stops
 * one reply short, so each save test can queue its own modal answers before the final chunk
 * arrives.
 */
#include "mainwindow/LinkedEditor.h"

#include "dialogs/FProcess.h"
#include "platform/LLabel.h"
#include "protocol/LUnitControl.h"
#include "protocol/PresetFile.h"

#include "support/FileBytes.h"
#include "support/FullDisk.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

namespace {

namespace Code = CommandCode;

class UnitUpload : public LinkedEditor {
protected:
    void SetUp() override
    {
        LinkedEditor::SetUp();
        GoOnline();
        ASSERT_TRUE(dir.isValid());
    }
    void StorePresets(std::initializer_list<int> numbers)
    {
        // There is one flag byte per preset number, and 0xFF marks it stored; numbers must lie
        // between 1 and 21.
        BSTM flags(21, 0);
        for (const int number : numbers)
            flags[static_cast<std::size_t>(number - 1)] = 0xFF;
        // The six-byte 0x2C reply comes before the flags, and FinishProgress is called only after
        // both replies.
        Receive(0x2C, BSTM(6, 0));
        Receive(0x22, flags);
        main->FinishProgress();
    }
    void ExpectPresetRead(int number)
    {
        // The reader must already await preset chunks; the 0x01 reply asks for chunk 0, and each
        // 0x28 chunk k, its index byte followed by 50 bytes of the number, asks for chunk k + 1.
        EXPECT_EQ(main->GetAckState(), AckState::AckUploadPreset);
        EXPECT_EQ(AnswerWith(0x01, {}).code, Code::CM_MCS_READ_SLOT);
        // Only chunks 0 to 24 are answered here, so the caller can check what the last chunk, 25,
        // sets off.
        for (std::uint8_t k = 0; k < 25; ++k) {
            BSTM chunk(51, static_cast<std::uint8_t>(number));
            chunk[0] = k;
            const Sent next = AnswerWith(0x28, chunk);
            EXPECT_EQ(next.code, Code::CM_MCS_READ_SLOT);
            EXPECT_EQ(next.payload, BSTM{static_cast<std::uint8_t>(k + 1)});
        }
    }
    BSTM LastChunk(int number) const
    {
        BSTM chunk(51, static_cast<std::uint8_t>(number));
        chunk[0] = 25;
        return chunk;
    }
    // The progress window comes up while the first reply is awaited; it takes the answer queued
    // before the upload began.
    bool ProgressWindowCameUp()
    {
        // The progress window is found by polling the recorded modal requests, since it opens only
        // while the first reply is awaited.
        return WaitFor([&] {
            return std::ranges::any_of(modals.Requests(),
                                       [](const ModalRequest& request) { return request.formName == "fmProcess"; });
        });
    }
    // The upload of the one stored preset `number`, up to its last chunk, which ends it.
    void UploadUpToTheLastChunk(int number)
    {
        StorePresets({number});
        modals.Answer(mrNone);
        main->UploadClick();
        ASSERT_TRUE(ProgressWindowCameUp());
        // Nineteen bytes of 0x11 answer READ_EEPROM and make the upload select the stored preset.
        AnswerWith(0x19, BSTM(19, 0x11));
        ExpectPresetRead(number);
    }

    QTemporaryDir dir;
};

TEST_F(UnitUpload, ReadsEveryStoredPresetAndSavesTheUnitFile)
{
    StorePresets({3, 7});
    modals.Answer(mrNone);
    std::size_t mark = Mark();
    main->UploadClick();
    std::vector<Sent> sent = SentSince(mark);
    // The click sends READ_EEPROM alone; the progress maximum of 2 counts the two stored presets.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].code, Code::CM_MCS_READ_EEPROM);
    EXPECT_EQ(main->Dialogs().fmProcess->GetMaximum(), 2);
    ASSERT_TRUE(ProgressWindowCameUp());

    const Sent select3 = AnswerWith(0x19, BSTM(19, 0x11));
    EXPECT_EQ(select3.code, Code::CM_MCS_SELECT_PRESET);
    // The select payload is the preset number itself, 3, not its index 2.
    EXPECT_EQ(select3.payload, BSTM{3});
    ExpectPresetRead(3);
    // The last chunk of preset 3 selects preset 7 and moves the progress to position 1.
    const Sent select7 = AnswerWith(0x28, LastChunk(3));
    EXPECT_EQ(select7.code, Code::CM_MCS_SELECT_PRESET);
    EXPECT_EQ(select7.payload, BSTM{7});
    EXPECT_EQ(main->Dialogs().fmProcess->GetPosition(), 1);
    ExpectPresetRead(7);

    const QString name = dir.filePath("unit");
    // The name is given without an extension, so the file appears as unit.unt, and its 26915 bytes
    // must equal UnitFileBytes.
    modals.AnswerFile(name);
    mark = Mark();
    Receive(0x28, LastChunk(7));
    EXPECT_FALSE(main->Dialogs().fmProcess->IsRunning());
    ASSERT_TRUE(WaitFor([&] { return QFile::exists(name + ".unt"); }));
    QFile file(name + ".unt");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(bytes.size(), 26915);
    const BSTM expected = main->UnitControl().UnitFileBytes();
    EXPECT_EQ(BSTM(bytes.begin(), bytes.end()), expected);
    // After the save the editor sends KEEP_ALIVE at once and LEVELS some time later.
    EXPECT_TRUE(Wrote(Code::CM_MCS_KEEP_ALIVE, mark));
    EXPECT_TRUE(WaitFor([&] { return Wrote(Code::CM_MCS_LEVELS, mark); }));
}

// A unit file is larger than the write buffer: its write itself meets the full disk.
TEST_F(UnitUpload, ASaveOntoAFullDiskKeepsTheOldFileAndSaysSo)
{
    const FullDisk disk;
    // Without a mounted full disk the test is skipped rather than failed.
    if (!disk.IsMounted())
        GTEST_SKIP() << disk.WhyNot().toStdString();
    // The old file fills exactly FileSize bytes, and the disk is filled after it, so writing the
    // new file runs out of space.
    const QByteArray old(qsizetype{UnitFileLayout::FileSize}, 'o');
    ASSERT_TRUE(disk.FillAfter("show.unt", old));

    ASSERT_NO_FATAL_FAILURE(UploadUpToTheLastChunk(3));
    // The file answer names the existing file and mrYes allows replacing it; the information
    // window then reports a file error and the old bytes remain.
    modals.AnswerFile(disk.FilePath("show.unt")).Answer(mrYes);
    QString message;
    modals.Answer([&](const ModalRequest& request) {
        message = request.form->FindComponentAs<LLabel>("lbMessage")->GetCaption();
        return int(mrOk);
    });
    Receive(0x28, LastChunk(3));
    ASSERT_TRUE(WaitFor([&] { return !message.isEmpty(); }));
    EXPECT_EQ(message, main->GetSidText("SID_INFO_ERROR_FILE"));
    EXPECT_EQ(ReadAll(disk.FilePath("show.unt")), old);
}

TEST_F(UnitUpload, ANameTypedWithoutItsExtensionAsksBeforeReplacingTheUnitFile)
{
    const QString saved = dir.filePath("unit2.unt");
    WriteAll(saved, "old");
    ASSERT_NO_FATAL_FAILURE(UploadUpToTheLastChunk(3));
    const std::size_t before = modals.Requests().size();
    // Typing unit2 refers to unit2.unt; mrNo to the replace question opens the file dialog again,
    // which is cancelled, so there are three requests and the old file stays.
    modals.AnswerFile(dir.filePath("unit2")).Answer(mrNo).Answer(mrCancel);
    Receive(0x28, LastChunk(3));
    ASSERT_TRUE(WaitFor([&] { return modals.Pending() == 0; }));
    ASSERT_EQ(modals.Requests().size(), before + 3);
    EXPECT_TRUE(modals.Requests()[before + 1].text.startsWith("unit2.unt "));
    EXPECT_TRUE(modals.Requests()[before + 2].fileMode) << "asked for a name again";
    EXPECT_EQ(ReadAll(saved), "old");
}

TEST_F(UnitUpload, NeedsAStoredPresetAndAConnectionAndIgnoresStrayChunks)
{
    QString message;
    const auto readMessage = [&](const ModalRequest& request) {
        message = request.form->FindComponentAs<LLabel>("lbMessage")->GetCaption();
        return int(mrOk);
    };
    modals.Answer(readMessage);
    main->UploadClick();
    // With no stored preset the upload stops at the no-save message.
    EXPECT_EQ(message, main->GetSidText("SID_INFO_NO_SAVE_EXIST"));

    const std::size_t mark = Mark();
    // Stray 0x28 and 0x19 replies send nothing while no upload runs.
    Receive(0x28, LastChunk(1));
    Receive(0x19, BSTM(19, 0));
    EXPECT_TRUE(SentSince(mark).empty()) << "no upload runs";

    main->GoOffline();
    modals.Answer(readMessage);
    main->UploadClick();
    // Offline, the upload stops at the message asking for a connection.
    EXPECT_EQ(message, main->GetSidText("SID_INFO_CON_FIRST"));
}

} // namespace
