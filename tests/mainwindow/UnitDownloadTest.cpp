/*
 * Tests the download of a unit file from disk to the processor. Files are built in a temporary
 * directory by UnitFileWith and Write, the download starts with DownloadClick, and queued modal
 * answers supply the file name and read the information window. Bad files and the offline case end
 * with a message and nothing sent. A good file runs factory default, then an EEPROM write, then
 * parts 0 to 25 of each stored preset, each one sent only after the reply for the part in flight,
 * and ends with an MCU reset that drops the link. Part predicts the bytes of each part.
 */
#include "mainwindow/LinkedEditor.h"

#include "dialogs/FProcess.h"
#include "platform/LLabel.h"
#include "protocol/PresetFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <utility>

namespace {

namespace Code = CommandCode;

class UnitDownload : public LinkedEditor {
protected:
    void SetUp() override
    {
        LinkedEditor::SetUp();
        GoOnline();
        ASSERT_TRUE(dir.isValid());
    }

    // A unit file with the presets stored; every byte of a record's stream is its preset number,
    // except the used flag, and record 3 names preset 9.
    static BSTM UnitFileWith(std::initializer_list<int> numbers)
    {
        // Everything starts zeroed, so only the numbers listed become stored presets.
        SystemBlockBytes system{};
        PresetFlags stored{};
        PresetSlots presetSlots{};
        for (const int number : numbers) {
            // Preset numbers count from 1, so preset 3 fills index 2; a number outside 1 to the
            // slot count would index out of range.
            const auto index = static_cast<std::size_t>(number - 1);
            stored[index] = true;
            presetSlots[index].fill(static_cast<std::uint8_t>(number));
            // Byte 1 of each stored record is set to 0xFF after the fill, so it is the one byte
            // that differs from the preset number.
            presetSlots[index][1] = 0xFF;
        }
        // This byte is set even when preset 3 is not stored, which lets the download test show
        // that the target slot does not come from it.
        presetSlots[2][0] = 9;
        return BuildUnitFile(system, stored, presetSlots);
    }
    QString Write(const QString& name, const BSTM& bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // A failed open only fails the test; the path is still returned, so the case that uses it
        // still runs.
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
        return path;
    }
    // Runs the download and returns the message of the information window it shows.
    QString DownloadAndRead(const QString& path)
    {
        QString message;
        // An empty path queues no file answer, as the offline case expects no file dialog.
        if (!path.isEmpty())
            modals.AnswerFile(path);
        // The second answer reads the information window's message and closes it with OK.
        modals.Answer([&](const ModalRequest& request) {
            message = request.form->FindComponentAs<LLabel>("lbMessage")->GetCaption();
            return int(mrOk);
        });
        main->DownloadClick();
        return message;
    }
    // The part's bytes: the record's stream from byte 50 p on, 18 bytes in the last part.
    static BSTM Part(std::uint8_t part, std::uint8_t slotIndex, std::uint8_t filler)
    {
        BSTM payload{part, slotIndex};
        // Parts 0 to 24 get 2 + 50 = 52 bytes and part 25 gets 2 + 18 = 20, so each preset sends
        // 25 × 50 + 18 = 1268 stream bytes.
        payload.resize(2 + (part < 25 ? 50 : 18), filler);
        if (part == 0)
            payload[2] = 0xFF;
        return payload;
    }

    QTemporaryDir dir;
};

TEST_F(UnitDownload, RefusesShortForeignAndUnreadableFilesAndSendsNothing)
{
    BSTM foreign = UnitFileWith({3});
    // Changing byte 10 makes the file foreign; the short file is cut to 26912 bytes, three below
    // the 26915 that an upload saves.
    foreign[10] = 'X';
    BSTM shortFile = UnitFileWith({3});
    shortFile.resize(26912);
    const std::pair<QString, const char*> cases[] = {
        {Write("short.unt", shortFile), "SID_INFO_ERROR_DOWNLAOD"},
        {Write("foreign.unt", foreign), "SID_INFO_ERROR_DOWNLAOD"},
        {dir.filePath("missing.unt"), "SID_INFO_ERROR_FILE"},
    };
    // Each refused file must show its message, send nothing, leave the acknowledgement state idle
    // and keep the window enabled.
    for (const auto& [path, message] : cases) {
        SCOPED_TRACE(path.toStdString());
        const std::size_t mark = Mark();
        EXPECT_EQ(DownloadAndRead(path), main->GetSidText(message));
        EXPECT_TRUE(SentSince(mark).empty());
        EXPECT_EQ(main->GetAckState(), AckState::AckIdle);
        EXPECT_TRUE(main->isEnabled());
    }
}

TEST_F(UnitDownload, OfflineAsksForAConnectionFirst)
{
    main->GoOffline();
    const std::size_t before = modals.Requests().size();
    EXPECT_EQ(DownloadAndRead({}), main->GetSidText("SID_INFO_CON_FIRST"));
    // Offline, the only modal request is the information window itself.
    EXPECT_EQ(modals.Requests().size(), before + 1) << "no file is asked for";
}

TEST_F(UnitDownload, OnlyTheAnswerToThePartInFlightMovesTheDownloadOn)
{
    std::size_t mark = Mark();
    // A part reply with no download running sends nothing.
    Receive(0x25, {0});
    EXPECT_TRUE(SentSince(mark).empty()) << "no download runs";

    mark = Mark();
    modals.AnswerFile(Write("unit.unt", UnitFileWith({3, 5})));
    main->DownloadClick();
    // The click sends only the factory default command, raises the link timeout to 10000, disables
    // the window and sets the progress maximum to 2, one step per stored preset.
    EXPECT_EQ(Codes(SentSince(mark)), std::vector<std::uint8_t>{Code::CM_MCS_FACTORY_DEFAULT});
    EXPECT_EQ(main->GetLinkTimeout(), 10000);
    EXPECT_FALSE(main->isEnabled());
    TfmProcess& progress = *main->Dialogs().fmProcess;
    EXPECT_TRUE(progress.isVisible());
    EXPECT_EQ(progress.GetMaximum(), 2);
    EXPECT_EQ(progress.GetStatusText(), main->GetSidText("SID_DOWNLOAD_PRESET"));

    mark = Mark();
    // The first 0x01 reply sends the EEPROM write and the second sends part 0, so a 0x25 reply
    // coming before that moves nothing on.
    Receive(0x25, {0});
    EXPECT_TRUE(SentSince(mark).empty()) << "no part is on its way yet";
    EXPECT_EQ(AnswerWith(0x01, {}).code, Code::CM_MCS_WRITE_EEPROM);
    const Sent first = AnswerWith(0x01, {});
    EXPECT_EQ(first.code, Code::CM_MCS_DOWNLOAD);
    EXPECT_EQ(first.payload, Part(0, 2, 3)) << "preset 3 goes to its own slot, whatever its record names";

    mark = Mark();
    // Only a 0x25 reply that names the part in flight moves on: part 5 is ignored, part 0 sends
    // part 1, and a second part 0 reply is ignored.
    Receive(0x25, {5});
    EXPECT_TRUE(SentSince(mark).empty()) << "an answer for another part";
    EXPECT_EQ(AnswerWith(0x25, {0}).payload, Part(1, 2, 3));
    mark = Mark();
    Receive(0x25, {0});
    EXPECT_TRUE(SentSince(mark).empty()) << "a repeated answer";

    // Each reply for part p sends part p + 1 of the same slot; the reply for part 25 starts preset
    // 5 in slot 4 and moves the progress to 1.
    for (std::uint8_t part = 1; part < 25; ++part)
        EXPECT_EQ(AnswerWith(0x25, {part}).payload, Part(static_cast<std::uint8_t>(part + 1), 2, 3));
    EXPECT_EQ(AnswerWith(0x25, {25}).payload, Part(0, 4, 5));
    EXPECT_EQ(progress.GetPosition(), 1);
    for (std::uint8_t part = 0; part < 25; ++part)
        EXPECT_EQ(AnswerWith(0x25, {part}).payload, Part(static_cast<std::uint8_t>(part + 1), 4, 5));

    // The reply for the last part of the last preset sends the MCU reset, stops the progress with
    // an empty status and enables the window again; the link drops only a moment later.
    const Sent restart = AnswerWith(0x25, {25});
    EXPECT_EQ(restart.code, Code::CM_MCS_MCU_RESET);
    EXPECT_EQ(progress.GetPosition(), 2);
    EXPECT_FALSE(progress.IsRunning());
    EXPECT_EQ(progress.GetStatusText(), "") << "the finished download leaves no text behind";
    EXPECT_TRUE(main->isEnabled());
    ASSERT_TRUE(WaitFor([&] { return !main->HasLink(); })) << "offline once the processor restarts";
    EXPECT_FALSE(main->IsOnline());
}

} // namespace
