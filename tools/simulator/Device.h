#pragma once

#include "simulator/Faults.h"
#include "simulator/Frame.h"
#include "simulator/LevelPattern.h"
#include "simulator/UnitImage.h"

#include <array>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zpt550sim {

// Bytes to write back `repeat` times in a row, after a pause (a delayed reply), once the next
// frame has come in (a held reply), or at once.
struct Outgoing {
    Bytes bytes;
    std::chrono::milliseconds delay{0};
    std::uint32_t repeat = 1;
    bool afterNextFrame = false;
};

struct ReceivedFrame {
    Bytes bytes;
    std::chrono::steady_clock::time_point time;
    bool wellFormed = false;
    // The bytes the processor writes back for it, repeats included.
    std::size_t answeredBytes = 0;
};

inline constexpr std::size_t PresetSlotCount = 21;
inline constexpr std::size_t EepromSize = 256;
// The record keeps the latest frames only, so a simulator left running stays small.
inline constexpr std::size_t ReceivedFrameLimit = 65536;
using Password = std::array<std::uint8_t, 4>;
using IpAddress = std::array<std::uint8_t, 4>;

// The simulated processor: its parameter image, 21 preset slots, panel lock, identity,
// address and levels. Every method is safe to call from any thread.
class Device {
public:
    Device();

    // Takes one received frame and returns what the processor writes back. A malformed frame
    // and an unknown command get no answer; so does the restart command.
    std::vector<Outgoing> HandleFrame(std::span<const std::uint8_t> frame);

    UnitImage Image() const;
    void SetImage(const UnitImage& image);

    // Slots are numbered by preset, 1 to 21; a slot holds a preset stream whose first byte
    // is 0xFF when the preset is stored.
    Bytes PresetSlot(int preset) const;
    void SetPresetSlot(int preset, std::span<const std::uint8_t> stream);
    bool IsPresetStored(int preset) const;

    std::uint8_t CurrentPreset() const;
    void SetCurrentPreset(std::uint8_t preset);

    bool IsPanelLocked() const;
    void LockPanel(const Password& password);
    void UnlockPanel();

    std::uint8_t DeviceId() const;
    void SetDeviceId(std::uint8_t id);
    IpAddress Address() const;
    void SetAddress(const IpAddress& address);
    std::string Identity() const;
    // A text other than "ZPT550 V010" makes the editor refuse the processor.
    void SetIdentity(const std::string& identity);
    // What the next level request answers: the moving pattern's next step unless levels were fixed.
    LevelReply Levels() const;
    // Fixes the levels every request answers (SilentLevels() for a quiet processor).
    void SetLevels(const LevelReply& levels);
    Bytes Eeprom() const;
    void SetEeprom(std::size_t address, std::span<const std::uint8_t> bytes);
    std::uint16_t DspRegister(std::uint16_t address) const;
    std::uint8_t CodecRegister(std::uint8_t address) const;
    // How often the restart command arrived.
    int RestartCount() const;

    Faults GetFaults() const;
    void SetFaults(const Faults& faults);

    // The latest frames received, oldest first, well-formed or not.
    std::vector<ReceivedFrame> ReceivedFrames() const;
    void ClearReceivedFrames();
    // Waits until at least `count` frames were received since the last clear; false on time-out.
    bool WaitForReceivedFrames(std::size_t count, std::chrono::milliseconds timeout) const;
    // Waits until a frame of exactly these bytes is among the latest received; false on time-out.
    bool WaitForReceivedFrame(std::span<const std::uint8_t> bytes, std::chrono::milliseconds timeout) const;

private:
    std::vector<Bytes> Respond(const Frame& frame);
    std::optional<Bytes> Answer(const Frame& frame) const;
    LevelReply NextLevels();
    bool Perform(const Frame& frame);
    Bytes Reply(std::uint8_t replyCode, std::span<const std::uint8_t> payload) const;
    Bytes Ack(std::uint8_t acknowledged) const;
    std::vector<Outgoing> ApplyFaults(std::uint32_t number, std::vector<Bytes> replies) const;
    Bytes ChunkReply(std::uint8_t replyCode, std::span<const std::uint8_t> request,
                     std::span<const std::uint8_t> stream) const;
    Bytes ReadEeprom(std::span<const std::uint8_t> request) const;
    void WriteEeprom(std::span<const std::uint8_t> request);
    Bytes PresetNameReply(std::span<const std::uint8_t> request) const;
    void Download(std::span<const std::uint8_t> request);
    void StorePreset(std::span<const std::uint8_t> request);
    void RecallPreset(std::span<const std::uint8_t> request);
    void FactoryDefault();
    Bytes VerdictReply(std::span<const std::uint8_t> request) const;
    std::uint16_t DspValue(std::uint16_t registerAddress) const;
    Bytes& Slot(int preset);
    const Bytes& Slot(int preset) const;

    mutable std::mutex mutex;
    mutable std::condition_variable frameArrived;
    UnitImage image;
    std::array<Bytes, PresetSlotCount> slots;
    std::uint8_t currentPreset = 0;
    std::uint8_t selectedPreset = 1;
    std::optional<Password> panelPassword;
    bool panelLocked = false;
    std::uint8_t deviceId = 1;
    IpAddress address;
    std::string identity = "ZPT550 V010";
    // Without fixed levels each level request takes the next step of the moving pattern.
    std::optional<LevelReply> fixedLevels;
    std::uint32_t levelPolls = 0;
    Bytes eeprom;
    std::map<std::uint16_t, std::uint16_t> dspRegisters;
    std::array<std::uint8_t, 256> codecRegisters{};
    int restartCount = 0;
    Faults faults;
    std::uint32_t framesSinceFaults = 0;
    std::deque<ReceivedFrame> received;
    std::size_t receivedCount = 0;
};

} // namespace zpt550sim
