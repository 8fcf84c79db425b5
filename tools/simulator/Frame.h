#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace zpt550sim {

using Bytes = std::vector<std::uint8_t>;

// Wire form: 10 02 B2 B3 L CODE PAYLOAD... 10 03 XOR with L = payload size + 1. The editor
// puts 0 in B2 and the target's ID in B3; the processor answers with its own ID in B2.
inline constexpr std::size_t FrameOverhead = 8;
inline constexpr std::size_t MaxPayload = 254;
inline constexpr std::size_t MaxFrameSize = 255 + FrameOverhead;

struct Frame {
    std::uint8_t senderId = 0;
    std::uint8_t targetId = 0;
    std::uint8_t code = 0;
    Bytes payload;
};

enum class FrameError { None, TooShort, BadStart, BadLength, BadEnd, BadCheck };

struct DecodedFrame {
    FrameError error = FrameError::None;
    Frame frame;
};

// Builds a processor reply: its own ID in B2, 0 in B3. The payload must fit (MaxPayload).
Bytes EncodeReply(std::uint8_t deviceId, std::uint8_t code, std::span<const std::uint8_t> payload);

// Builds a frame the way the editor addresses the processor; tests use it for commands.
Bytes EncodeCommand(std::uint8_t deviceId, std::uint8_t code, std::span<const std::uint8_t> payload);

// Checks start, length, end markers and check byte of exactly one frame.
DecodedFrame DecodeFrame(std::span<const std::uint8_t> bytes);

// Cuts a byte stream into frames by their length byte. Bytes before a 10 02 start are
// dropped; a 10 that is not followed by 02 starts the search again.
class FrameAssembler {
public:
    // Appends every frame that the byte completes to `complete`.
    void Push(std::uint8_t byte, std::vector<Bytes>& complete);
    void Push(std::span<const std::uint8_t> bytes, std::vector<Bytes>& complete);

private:
    Bytes pending;
};

} // namespace zpt550sim
