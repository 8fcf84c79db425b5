// A unit file written into the simulated processor: factory default, the system block, every
// stored preset in 26 parts, then the restart, after which the editor goes offline.

#include "e2e/EditorAgainstSimulator.h"

#include "dialogs/FProcess.h"
#include "protocol/PresetFile.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

namespace Code = CommandCode;

// Bytes of each preset stream that are downloaded: 26 parts of 50 bytes each, with the last part
// clamped, so part 25 covers bytes 1250 to 1268, which is 18 bytes.
constexpr std::size_t StreamBytesWritten = 1268;

class UnitDownloadToSimulator : public EditorAgainstSimulator {
protected:
    // Presets 3 and 7 of the simulator under new names, and a system block of its own. Record 3
    // names preset 9, which must not lead its parts astray.
    QString WriteUnitFile()
    {
        // Each slot record holds the preset number in byte 0, followed by the stream's first
        // bytes; stored marks which of the slots the file carries.
        PresetFlags stored{};
        PresetSlots presetSlots{};
        for (const int number : {3, 7}) {
            zpt550sim::Bytes stream = device.PresetSlot(number);
            const std::string name = "Downloaded " + std::to_string(number) + "  ";
            std::copy(name.begin(), name.end(), stream.begin() + zpt550sim::StreamNameOffset);
            // The last downloaded byte is set to 0x83 for preset 3 and 0x87 for preset 7, so a
            // part that is cut short or shifted fails the comparison.
            stream[StreamBytesWritten - 1] = static_cast<std::uint8_t>(0x80 + number);
            const auto index = static_cast<std::size_t>(number - 1);
            stored[index] = true;
            presetSlots[index][0] = static_cast<std::uint8_t>(number);
            std::copy_n(stream.begin(), presetSlots[index].size() - 1, presetSlots[index].begin() + 1);
            streams[index] = stream;
        }
        // Record index 2, which holds preset 3, now claims number 9, but Expected still sends it
        // as index 2, so the download must place it by position.
        presetSlots[2][0] = 9;
        for (std::size_t i = 0; i < system.size(); ++i)
            system[i] = static_cast<std::uint8_t>(0xA0 + i);
        const BSTM bytes = BuildUnitFile(system, stored, presetSlots);
        const QString path = dir.filePath("unit.unt");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
        return path;
    }

    std::vector<Request> Expected() const
    {
        // The EEPROM write starts with 1, 0, 18 and carries the system block from its second byte
        // on; byte 0 of system is not sent.
        BSTM eeprom{1, 0, 18};
        eeprom.insert(eeprom.end(), system.begin() + 1, system.end());
        std::vector<Request> expected = {{Code::CM_MCS_FACTORY_DEFAULT, {}}, {Code::CM_MCS_WRITE_EEPROM, eeprom}};
        for (const std::uint8_t index : {2, 6}) {
            const zpt550sim::Bytes& stream = streams[index];
            for (std::uint8_t part = 0; part < 26; ++part) {
                // Each payload is the part number, the slot index (2 or 6), then up to 50 stream
                // bytes, with the end clamped to StreamBytesWritten.
                BSTM payload{part, index};
                const std::size_t start = part * 50u;
                payload.insert(payload.end(), stream.begin() + static_cast<std::ptrdiff_t>(start),
                               stream.begin() + static_cast<std::ptrdiff_t>(std::min(start + 50, StreamBytesWritten)));
                expected.push_back({Code::CM_MCS_DOWNLOAD, payload});
            }
        }
        expected.push_back({Code::CM_MCS_MCU_RESET, {}});
        return expected;
    }

    QTemporaryDir dir;
    SystemBlockBytes system{};
    std::array<zpt550sim::Bytes, 21> streams;
};

TEST_F(UnitDownloadToSimulator, WritesEveryStoredPresetThenRestartsTheProcessor)
{
    ConnectAndReadOut();
    ASSERT_TRUE(dir.isValid());
    // The read-out's answer to its progress window may still wait: this script answers first.
    ModalScript fileChoice;
    fileChoice.AnswerFile(WriteUnitFile());
    // Clearing the frames here leaves only the download's frames for the comparison.
    device.ClearReceivedFrames();
    main->DownloadClick();
    const TfmProcess& progress = *main->Dialogs().fmProcess;
    EXPECT_TRUE(progress.isVisible());
    // The maximum of 2 matches the two stored presets, and the main window stays disabled while
    // they are written.
    EXPECT_EQ(progress.GetMaximum(), 2);
    EXPECT_FALSE(main->isEnabled());

    // The restart drops the link; this waits up to 30 s.
    ASSERT_TRUE(WaitFor([&] { return !main->HasLink(); }, 30000));
    std::vector<Request> requests = Requests();
    // Level polls can fall between the download's requests, so they are removed before the
    // comparison.
    std::erase_if(requests, [](const Request& r) { return r.code == Code::CM_MCS_LEVELS; });
    EXPECT_EQ(requests, Expected());
    EXPECT_EQ(device.RestartCount(), 1);
    EXPECT_EQ(progress.GetPosition(), 2);
    EXPECT_FALSE(progress.isVisible());
    EXPECT_TRUE(main->isEnabled());
    EXPECT_FALSE(main->IsOnline());
    ExpectUnitDownloaded(device, streams, system);
}

} // namespace
