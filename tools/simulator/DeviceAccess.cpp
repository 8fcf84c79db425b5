/*
 * Reads and preloads the Device's state under its one mutex, so each getter returns a copy taken
 * between frames and each setter's change lands whole between frames. The two waits pair that
 * mutex with the frameArrived condition variable and recheck the received record each time they
 * wake, so they return as soon as the count or the wanted frame is there. Setters whose input
 * could break a wire limit check its size before locking and throw without changing anything.
 */
#include "simulator/Device.h"

#include "simulator/PresetStream.h"

#include <algorithm>
#include <stdexcept>

// The accessors through which tests and the command line read and preload the state.
namespace zpt550sim {

UnitImage Device::Image() const
{
    std::lock_guard lock(mutex);
    return image;
}

void Device::SetImage(const UnitImage& newImage)
{
    std::lock_guard lock(mutex);
    image = newImage;
}

Bytes Device::PresetSlot(int preset) const
{
    std::lock_guard lock(mutex);
    return Slot(preset);
}

void Device::SetPresetSlot(int preset, std::span<const std::uint8_t> stream)
{
    // The size is checked before the lock is taken, so a wrong-sized stream throws
    // std::length_error and leaves the slot as it was.
    if (stream.size() != StreamSize)
        throw std::length_error("a preset slot holds a 1282-byte stream");
    std::lock_guard lock(mutex);
    Slot(preset).assign(stream.begin(), stream.end());
}

bool Device::IsPresetStored(int preset) const
{
    std::lock_guard lock(mutex);
    // Only the first byte decides: a slot with any value other than StoredFlag there counts as not
    // stored.
    return Slot(preset)[0] == StoredFlag;
}

std::uint8_t Device::CurrentPreset() const
{
    std::lock_guard lock(mutex);
    return currentPreset;
}

void Device::SetCurrentPreset(std::uint8_t preset)
{
    std::lock_guard lock(mutex);
    currentPreset = preset;
}

bool Device::IsPanelLocked() const
{
    std::lock_guard lock(mutex);
    return panelLocked;
}

void Device::LockPanel(const Password& password)
{
    std::lock_guard lock(mutex);
    panelPassword = password;
    panelLocked = true;
}

void Device::UnlockPanel()
{
    std::lock_guard lock(mutex);
    panelLocked = false;
}

std::uint8_t Device::DeviceId() const
{
    std::lock_guard lock(mutex);
    return deviceId;
}

void Device::SetDeviceId(std::uint8_t id)
{
    std::lock_guard lock(mutex);
    deviceId = id;
}

IpAddress Device::Address() const
{
    std::lock_guard lock(mutex);
    return address;
}

void Device::SetAddress(const IpAddress& newAddress)
{
    std::lock_guard lock(mutex);
    address = newAddress;
}

std::string Device::Identity() const
{
    std::lock_guard lock(mutex);
    return identity;
}

void Device::SetIdentity(const std::string& newIdentity)
{
    // The identity travels as the payload of one reply, so a text longer than MaxPayload (254)
    // bytes could not be encoded and is refused here.
    if (newIdentity.size() > MaxPayload)
        throw std::length_error("an identity text fits one frame");
    std::lock_guard lock(mutex);
    identity = newIdentity;
}

LevelReply Device::Levels() const
{
    std::lock_guard lock(mutex);
    // Without fixed levels this shows the pattern step for the current levelPolls without
    // advancing it.
    return fixedLevels.value_or(MovingLevels(levelPolls));
}

void Device::SetLevels(const LevelReply& newLevels)
{
    std::lock_guard lock(mutex);
    // Once set, fixed levels stay in force; nothing in these accessors clears them again.
    fixedLevels = newLevels;
}

Bytes Device::Eeprom() const
{
    std::lock_guard lock(mutex);
    return eeprom;
}

void Device::SetEeprom(std::size_t start, std::span<const std::uint8_t> bytes)
{
    // Example: start 250 with 6 bytes ends at 256 and is accepted; 7 bytes would reach 257 and
    // throw before any byte is copied.
    if (start + bytes.size() > EepromSize)
        throw std::out_of_range("the EEPROM holds 256 bytes");
    std::lock_guard lock(mutex);
    std::copy(bytes.begin(), bytes.end(), eeprom.begin() + static_cast<std::ptrdiff_t>(start));
}

std::uint16_t Device::DspRegister(std::uint16_t registerAddress) const
{
    std::lock_guard lock(mutex);
    return DspValue(registerAddress);
}

std::uint8_t Device::CodecRegister(std::uint8_t registerAddress) const
{
    std::lock_guard lock(mutex);
    return codecRegisters[registerAddress];
}

int Device::RestartCount() const
{
    std::lock_guard lock(mutex);
    return restartCount;
}

Faults Device::GetFaults() const
{
    std::lock_guard lock(mutex);
    return faults;
}

void Device::SetFaults(const Faults& newFaults)
{
    std::lock_guard lock(mutex);
    faults = newFaults;
    // Restarting the count makes the new faults' frame numbers begin again at 1 with the next
    // well-formed frame.
    framesSinceFaults = 0;
}

std::vector<ReceivedFrame> Device::ReceivedFrames() const
{
    std::lock_guard lock(mutex);
    return {received.begin(), received.end()};
}

void Device::ClearReceivedFrames()
{
    std::lock_guard lock(mutex);
    received.clear();
    // The count wait compares receivedCount, not the size of the capped record, so resetting it
    // here is what makes counting start from the clear.
    receivedCount = 0;
}

bool Device::WaitForReceivedFrames(std::size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(mutex);
    // With a predicate, wait_for checks before it sleeps, so a count already reached returns true
    // at once; on time-out it returns the predicate's last result, false.
    return frameArrived.wait_for(lock, timeout, [&] { return receivedCount >= count; });
}

bool Device::WaitForReceivedFrame(std::span<const std::uint8_t> bytes, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(mutex);
    return frameArrived.wait_for(lock, timeout, [&] {
        // Searches newest first; the two-range std::equal matches only frames of exactly the same
        // length and bytes, and a frame already pushed out of the capped record is not found.
        return std::any_of(received.rbegin(), received.rend(), [&](const ReceivedFrame& frame) {
            return std::equal(frame.bytes.begin(), frame.bytes.end(), bytes.begin(), bytes.end());
        });
    });
}

} // namespace zpt550sim
