#pragma once

#include "support/EditorFixture.h"

#include "e2e/SimulatorRecord.h"

#include "protocol/CommandCode.h"
#include "protocol/LCmd.h"
#include "protocol/PresetFile.h"

#include "simulator/Device.h"
#include "simulator/PresetStream.h"
#include "simulator/PtyServer.h"

#include <algorithm>
#include <string_view>
#include <vector>

// A processor whose settings differ from the editor's defaults wherever a test can see it,
// holding presets 3 and 7, the current one 3.
inline void PrepareTestProcessor(zpt550sim::Device& device)
{
    zpt550sim::UnitImage image = zpt550sim::DefaultUnitImage();
    for (std::size_t i = 0; i < zpt550sim::layout::GroupTableSize; ++i)
        image[zpt550sim::layout::GroupTable + i] = static_cast<std::uint8_t>(0x30 + i);
    constexpr std::string_view name = "Board Room    ";
    std::copy(name.begin(), name.end(), image.begin() + zpt550sim::layout::PresetName);
    for (std::size_t i = zpt550sim::layout::InputBase; i < zpt550sim::layout::Effect; i += 7)
        image[i] = static_cast<std::uint8_t>(i);
    device.SetImage(image);

    zpt550sim::Bytes stream = zpt550sim::RecordToStream(image);
    stream[0] = zpt550sim::StoredFlag;
    device.SetPresetSlot(3, stream);
    constexpr std::string_view other = "Lecture       ";
    std::copy(other.begin(), other.end(), stream.begin() + zpt550sim::StreamNameOffset);
    device.SetPresetSlot(7, stream);
    device.SetCurrentPreset(3);
}

// After a unit download: the processor holds exactly the presets with a stream in `streams`,
// each with the stream bytes a download writes, and the system block apart from its first byte.
inline void ExpectUnitDownloaded(const zpt550sim::Device& device, const std::array<zpt550sim::Bytes, 21>& streams,
                                 const SystemBlockBytes& system)
{
    constexpr std::size_t StreamBytesWritten = 1268;
    for (int number = 1; number <= 21; ++number) {
        SCOPED_TRACE(number);
        const zpt550sim::Bytes& written = streams[static_cast<std::size_t>(number - 1)];
        EXPECT_EQ(device.IsPresetStored(number), !written.empty());
        if (!written.empty()) {
            const zpt550sim::Bytes slot = device.PresetSlot(number);
            EXPECT_TRUE(std::equal(written.begin(), written.begin() + StreamBytesWritten, slot.begin()));
        }
    }
    const zpt550sim::Bytes eeprom = device.Eeprom();
    EXPECT_TRUE(std::equal(system.begin() + 1, system.end(), eeprom.begin() + 1));
}

// The editor's main window against the simulated processor on a pty pair.
class EditorAgainstSimulator : public EditorFixture {
protected:
    using Request = ReceivedRequest;

    void SetUp() override
    {
        PrepareTestProcessor(device);
        EditorFixture::SetUp();
        StartInDemoMode();
        path = QString::fromStdString(server.Start());
    }

    // Opens the link as the scan would and waits until the unit is read and levels flow.
    void ConnectAndReadOut()
    {
        AnswerTheProgressWindow();
        device.ClearReceivedFrames();
        main->SetComPortName(path);
        main->OpenSerialLink();
        ASSERT_TRUE(WaitFor([&] { return main->IsOnline() && LevelPolls() >= 2; }));
    }

    std::size_t LevelPolls() const
    {
        const std::vector<zpt550sim::ReceivedFrame> frames = device.ReceivedFrames();
        return static_cast<std::size_t>(std::count_if(frames.begin(), frames.end(), [](const auto& frame) {
            return frame.bytes.size() > 5 && frame.bytes[5] == CommandCode::CM_MCS_LEVELS;
        }));
    }

    // What the processor received, in order; a frame repeated at once (a resend) counts once.
    std::vector<Request> Requests() const { return RequestsIn(FramesReceivedBy(device)); }

    zpt550sim::Device device;
    zpt550sim::PtyServer server{device};
    QString path;
};
