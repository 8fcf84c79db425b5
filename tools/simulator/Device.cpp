/*
 * Simulates the processor's side of the link. HandleFrame logs every received frame under the
 * mutex, keeping a bounded history, and wakes waiters before turning a valid frame into replies.
 * Respond handles reset, download and level polls itself. It then tries Answer for requests that
 * get their own reply, then Perform for commands that are acknowledged, and falls back to
 * ApplySetting on the unit image. ApplyFaults then reshapes the reply list by dropping, prefixing
 * garbage, repeating, delaying or holding it. Presets are kept as streams in slots numbered from
 * 1; Store and Download fill them and Recall copies one into the image.
 */
#include "simulator/Device.h"

#include "simulator/Codes.h"
#include "simulator/PresetStream.h"
#include "simulator/Settings.h"

#include <algorithm>
#include <stdexcept>

namespace zpt550sim {

namespace {

// Position of the locked flag in the LockStatus reply; the bytes before it are sent as zero.
constexpr std::size_t LockByte = 5;
// Range of IDs that SetId accepts; any other value leaves the ID unchanged.
constexpr std::uint8_t FirstDeviceId = 1;
constexpr std::uint8_t LastDeviceId = 250;

// The default image as a stream with byte 0 cleared, so it never carries StoredFlag and
// PresetFlags and RecallPreset treat it as empty.
Bytes EmptySlot()
{
    Bytes stream = RecordToStream(DefaultUnitImage());
    stream[0] = 0;
    return stream;
}

// User presets count from 1; preset 0 is the factory preset, which RecallPreset handles on its
// own.
bool IsUserPreset(int preset) { return preset >= 1 && preset <= static_cast<int>(PresetSlotCount); }

} // namespace

// Starts with the default image, a zero-filled EEPROM and every slot empty.
Device::Device()
    : image(DefaultUnitImage()),
      // The processor reports this address but is never contacted at it; loopback keeps an
      // editor that follows the report on this machine.
      address{127, 0, 0, 1},
      eeprom(EepromSize, 0)
{
    slots.fill(EmptySlot());
}

std::vector<Outgoing> Device::HandleFrame(std::span<const std::uint8_t> bytes)
{
    std::lock_guard lock(mutex);
    const DecodedFrame decoded = DecodeFrame(bytes);
    // Drops the oldest record so the log never grows past ReceivedFrameLimit.
    if (received.size() == ReceivedFrameLimit)
        received.pop_front();
    // Logged before the decode result is checked, so invalid frames are recorded too, flagged as
    // invalid and with no answered bytes yet.
    received.push_back({Bytes(bytes.begin(), bytes.end()), std::chrono::steady_clock::now(),
                        decoded.error == FrameError::None, 0});
    ++receivedCount;
    frameArrived.notify_all();
    if (decoded.error != FrameError::None)
        return {};
    // Only valid frames advance this count, which both silentFrom and ApplyFaults match against.
    const std::uint32_t number = ++framesSinceFaults;
    if (faults.silentFrom != 0 && number >= faults.silentFrom)
        return {};
    std::vector<Outgoing> answer = ApplyFaults(number, Respond(decoded.frame));
    // Adds the bytes sent for this frame, counting every repeat, to the log entry just pushed.
    for (const Outgoing& outgoing : answer)
        received.back().answeredBytes += outgoing.bytes.size() * outgoing.repeat;
    return answer;
}

std::vector<Bytes> Device::Respond(const Frame& frame)
{
    // A reset gets no reply. It counts the restart and reselects preset 1 but keeps the image.
    if (frame.code == code::McuReset) {
        ++restartCount;
        selectedPreset = 1;
        return {};
    }
    if (frame.code == code::Download) {
        // Stores the part, then names it back so the editor sends the next one.
        Download(frame.payload);
        // The part number is the first payload byte; an empty request gets an empty payload.
        return {Reply(code::Download, std::span(frame.payload).first(std::min<std::size_t>(frame.payload.size(), 1)))};
    }
    if (frame.code == code::Levels)
        return {Reply(code::Levels, NextLevels())};
    // Answer is tried before Perform. For example, CodecRegister with first byte 1 is answered
    // here, and with any other first byte it falls through to Perform.
    if (std::optional<Bytes> answer = Answer(frame))
        return {std::move(*answer)};
    if (!Perform(frame))
        return {};
    return {Ack(frame.code)};
}

LevelReply Device::NextLevels()
{
    if (fixedLevels)
        return *fixedLevels;
    // levelPolls increases on every poll, so successive replies move.
    return MovingLevels(levelPolls++);
}

// Requests that the processor answers with a reply of their own.
std::optional<Bytes> Device::Answer(const Frame& frame) const
{
    const std::span<const std::uint8_t> p = frame.payload;
    switch (frame.code) {
    case code::EndParams:
    case code::Connect: return Reply(frame.code, {});
    case code::Identity:
        return Reply(code::Identity, {reinterpret_cast<const std::uint8_t*>(identity.data()), identity.size()});
    case code::CurrentPreset: return Reply(code::CurrentPreset, std::array{currentPreset});
    case code::ReadEeprom: return ReadEeprom(p);
    case code::PresetFlags: {
        Bytes flags;
        for (const Bytes& slot : slots)
            flags.push_back(slot[0] == StoredFlag ? StoredFlag : 0);
        return Reply(code::PresetFlags, flags);
    }
    // The first request byte picks the chunk. ReadSlot streams the preset chosen earlier by
    // SelectPreset.
    case code::ReadImage: return ChunkReply(code::ImageChunk, p, RecordToStream(image));
    case code::ReadSlot: return ChunkReply(code::ReadSlot, p, Slot(selectedPreset));
    case code::ReadPresetName: return PresetNameReply(p);
    case code::LockStatus: {
        Bytes status(LockByte + 1, 0);
        status[LockByte] = panelLocked ? 1 : 0;
        return Reply(code::LockStatus, status);
    }
    case code::PassSubmit: return VerdictReply(p);
    case code::CodecRegister:
        if (p.size() >= 2 && p[0] == 1)
            return Reply(code::CodecRegister, std::array{codecRegisters[p[1]]});
        return std::nullopt;
    case code::DspRegisterRead: {
        // The address is little-endian, so p = {0x34, 0x12} reads register 0x1234. A request
        // shorter than two bytes reads 0.
        const std::uint16_t value = p.size() >= 2 ? DspValue(static_cast<std::uint16_t>(p[0] | p[1] << 8)) : 0;
        return Reply(code::DspRegisterRead,
                     std::array{static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8)});
    }
    // The group table is sent as the first GroupTableSize bytes of the image.
    case code::GroupTable: return Reply(code::GroupTable, std::span(image).first(layout::GroupTableSize));
    case code::DeviceIp: return Reply(code::DeviceIp, address);
    default: return std::nullopt;
    }
}

// Commands that the processor carries out and acknowledges; false for a code it does not know.
bool Device::Perform(const Frame& frame)
{
    const std::span<const std::uint8_t> p = frame.payload;
    switch (frame.code) {
    case code::WriteEeprom: WriteEeprom(p); return true;
    case code::Recall: RecallPreset(p); return true;
    case code::Store: StorePreset(p); return true;
    case code::FactoryDefault: FactoryDefault(); return true;
    case code::SelectPreset:
        // A preset number out of range is ignored but still acknowledged.
        if (!p.empty() && IsUserPreset(p[0]))
            selectedPreset = p[0];
        return true;
    case code::SetLock:
        // Four or more bytes set the password and lock the panel; a shorter payload is
        // acknowledged with no effect.
        if (p.size() >= 4) {
            panelPassword = Password{p[0], p[1], p[2], p[3]};
            panelLocked = true;
        }
        return true;
    case code::CodecRegister:
        if (p.size() >= 3 && p[0] == 0)
            codecRegisters[p[1]] = p[2];
        return true;
    case code::DspRegisterWrite:
        if (p.size() >= 4)
            dspRegisters[static_cast<std::uint16_t>(p[0] | p[1] << 8)] = static_cast<std::uint16_t>(p[2] | p[3] << 8);
        return true;
    case code::SetIp:
        if (p.size() >= 4)
            std::copy_n(p.begin(), 4, address.begin());
        return true;
    case code::SetId:
        // The editor addresses this frame to the new ID already, so the answer carries it.
        if (!p.empty() && p[0] >= FirstDeviceId && p[0] <= LastDeviceId)
            deviceId = p[0];
        return true;
    case code::Disconnect:
    case code::KeepAlive:
    case code::BeginParams: return true;
    // Any other code is tried as a setting. It gets no reply only when ApplySetting reports
    // NotASetting; otherwise it is acknowledged, even when ApplySetting left the image unchanged.
    default: return ApplySetting(image, frame.code, p) != SettingResult::NotASetting;
    }
}

Bytes Device::Reply(std::uint8_t replyCode, std::span<const std::uint8_t> payload) const
{
    // Every reply carries faults.foreignDeviceId when that is set, and the device's own ID
    // otherwise.
    return EncodeReply(faults.foreignDeviceId.value_or(deviceId), replyCode, payload);
}

Bytes Device::Ack(std::uint8_t acknowledged) const { return Reply(code::Ack, std::array{acknowledged}); }

std::vector<Outgoing> Device::ApplyFaults(std::uint32_t number, std::vector<Bytes> replies) const
{
    // A fault hits when the frame number equals once, or is a multiple of every when every is
    // non-zero. For example, every 3 hits frames 3, 6, 9 and so on.
    const auto hits = [number](std::uint32_t once, std::uint32_t every) {
        return number == once || (every != 0 && number % every == 0);
    };
    // A dropped reply removes everything for the frame, including any garbage.
    if (replies.empty() || hits(faults.dropReplyTo, faults.dropReplyEvery))
        return {};
    std::vector<Outgoing> out;
    // The garbage goes out as its own entry, ahead of the replies.
    if (hits(faults.garbageBeforeReplyTo, faults.garbageBeforeReplyEvery))
        out.push_back({faults.garbage});
    // One copy, plus floodCopies, plus one more on a duplicate hit. For example, floodCopies 2
    // with a duplicate hit gives 4 copies of each reply.
    const std::uint32_t copies =
        1 + faults.floodCopies + (hits(faults.duplicateReplyTo, faults.duplicateReplyEvery) ? 1 : 0);
    for (Bytes& reply : replies)
        out.push_back({std::move(reply), std::chrono::milliseconds(0), copies});
    // Delay and hold apply only to the first entry, which is the garbage when garbage was added.
    if (hits(faults.delayReplyTo, faults.delayReplyEvery))
        out.front().delay = faults.replyDelay;
    out.front().afterNextFrame =
        std::find(faults.holdReplyTo.begin(), faults.holdReplyTo.end(), number) != faults.holdReplyTo.end();
    return out;
}

Bytes Device::ChunkReply(std::uint8_t replyCode, std::span<const std::uint8_t> request,
                         std::span<const std::uint8_t> stream) const
{
    // A request with no byte asks for chunk 0. The reply echoes the chunk index ahead of the chunk
    // bytes.
    const std::uint8_t k = request.empty() ? 0 : request[0];
    Bytes payload{k};
    const Bytes chunk = StreamChunk(stream, k);
    payload.insert(payload.end(), chunk.begin(), chunk.end());
    return Reply(replyCode, payload);
}

// Request: address (16-bit), count. Cells beyond the EEPROM read as erased.
Bytes Device::ReadEeprom(std::span<const std::uint8_t> request) const
{
    Bytes data;
    if (request.size() >= 3) {
        // The address is little-endian, so {0x10, 0x00, 4} reads cells 0x10 to 0x13. The count is
        // capped at MaxPayload.
        const std::size_t start = request[0] | request[1] << 8;
        const std::size_t count = std::min<std::size_t>(request[2], MaxPayload);
        for (std::size_t i = start; i < start + count; ++i)
            data.push_back(i < eeprom.size() ? eeprom[i] : 0xFF);
    }
    return Reply(code::ReadEeprom, data);
}

// Request: address (16-bit), count, data. Cells beyond the EEPROM are not written.
void Device::WriteEeprom(std::span<const std::uint8_t> request)
{
    if (request.size() < 3)
        return;
    const std::size_t start = request[0] | request[1] << 8;
    // Writes the smaller of the stated count and the number of data bytes actually sent.
    const std::size_t count = std::min<std::size_t>(request[2], request.size() - 3);
    for (std::size_t i = 0; i < count && start + i < eeprom.size(); ++i)
        eeprom[start + i] = request[3 + i];
}

Bytes Device::PresetNameReply(std::span<const std::uint8_t> request) const
{
    // The index counts slots from 0 here, unlike Slot. An index out of range answers with a name
    // made only of spaces.
    const std::uint8_t index = request.empty() ? 0 : request[0];
    Bytes payload{index};
    if (index < PresetSlotCount) {
        const Bytes& slot = slots[index];
        payload.insert(payload.end(), slot.begin() + StreamNameOffset,
                       slot.begin() + StreamNameOffset + layout::PresetNameSize);
    } else {
        payload.resize(1 + layout::PresetNameSize, ' ');
    }
    return Reply(code::ReadPresetName, payload);
}

// Request: part, preset index, data. Part p holds stream bytes from 50 p on.
void Device::Download(std::span<const std::uint8_t> request)
{
    // A part or preset index out of range is ignored. The preset index counts from 0 here, unlike
    // Slot.
    if (request.size() < 2 || request[0] >= ChunkCount || request[1] >= PresetSlotCount)
        return;
    Bytes& slot = slots[request[1]];
    const std::size_t start = request[0] * ChunkSize;
    // Clipped so the last part cannot run past the end of the stream. Part 0 also writes byte 0,
    // which decides whether the slot counts as stored.
    const std::size_t count = std::min(request.size() - 2, StreamSize - start);
    std::copy_n(request.begin() + 2, count, slot.begin() + static_cast<std::ptrdiff_t>(start));
}

void Device::StorePreset(std::span<const std::uint8_t> request)
{
    if (request.empty() || !IsUserPreset(request[0]))
        return;
    // Marks the stream as stored and makes it the current preset; selectedPreset is left
    // unchanged.
    Bytes stream = RecordToStream(image);
    stream[0] = StoredFlag;
    Slot(request[0]) = std::move(stream);
    currentPreset = request[0];
}

// Preset 0 is the factory preset; an empty slot recalls nothing.
void Device::RecallPreset(std::span<const std::uint8_t> request)
{
    if (request.empty())
        return;
    const std::uint8_t preset = request[0];
    if (preset == 0) {
        // A factory recall restores only the record area from layout::Record on, leaving the bytes
        // before it as they were.
        const UnitImage defaults = DefaultUnitImage();
        std::copy(defaults.begin() + layout::Record, defaults.end(), image.begin() + layout::Record);
    } else if (IsUserPreset(preset) && Slot(preset)[0] == StoredFlag) {
        StreamToRecord(Slot(preset), image);
    } else {
        // Nothing was recalled, so the current preset keeps its value.
        return;
    }
    currentPreset = preset;
}

// Resets the image, the slots and both preset numbers. The EEPROM, password, lock, registers,
// device ID and address are kept.
void Device::FactoryDefault()
{
    image = DefaultUnitImage();
    slots.fill(EmptySlot());
    currentPreset = 0;
    selectedPreset = 1;
}

// Request: kind (0 = panel lock), four password characters. Answer: kind, 1 accepted or 0.
Bytes Device::VerdictReply(std::span<const std::uint8_t> request) const
{
    const std::uint8_t kind = request.empty() ? 0 : request[0];
    // Only kind 0 can be accepted. It needs a password to have been set and four bytes after the
    // kind that match it.
    const bool accepted = kind == 0 && request.size() >= 5 && panelPassword
                          && std::equal(panelPassword->begin(), panelPassword->end(), request.begin() + 1);
    return Reply(code::PassSubmit, std::array{kind, static_cast<std::uint8_t>(accepted ? 1 : 0)});
}

std::uint16_t Device::DspValue(std::uint16_t registerAddress) const
{
    const auto value = dspRegisters.find(registerAddress);
    return value == dspRegisters.end() ? 0 : value->second;
}

// Maps a preset numbered from 1 to its slot index, and throws for a preset outside the user range.
Bytes& Device::Slot(int preset)
{
    if (!IsUserPreset(preset))
        throw std::out_of_range("preset slots are numbered 1 to 21");
    return slots[static_cast<std::size_t>(preset - 1)];
}

const Bytes& Device::Slot(int preset) const
{
    if (!IsUserPreset(preset))
        throw std::out_of_range("preset slots are numbered 1 to 21");
    return slots[static_cast<std::size_t>(preset - 1)];
}

} // namespace zpt550sim
