#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The byte vector of the command layer: payloads, frames and send-queue entries.
using BSTM = std::vector<std::uint8_t>;

// One message to or from the processor: device ID, command code and payload.
//
// Frame layout: 10 02 00 ID L CODE PAYLOAD... 10 03 XOR, where L is the payload
// size plus one and XOR folds every preceding byte. Nothing is escaped, so a
// receiver finds the frame's end from the length byte alone.
class LCmd {
public:
    // Modes of ToBytes and of the parsing constructor.
    static constexpr int ModePayload = 0;
    static constexpr int ModeFrame = 1;
    // A frame is its payload plus this many bytes: six before, three after.
    static constexpr std::size_t FrameOverhead = 9;
    // The length byte counts the code too, so a longer payload cannot be framed.
    static constexpr std::size_t MaxPayload = 254;

    LCmd() = default;
    LCmd(std::uint8_t deviceId, std::uint8_t code);
    // Parses a received frame (ModeFrame); any other mode takes the bytes as payload.
    LCmd(const BSTM& bytes, int mode);
    virtual ~LCmd() = default;

    LCmd(const LCmd&) = default;
    LCmd& operator=(const LCmd&) = default;
    LCmd(LCmd&&) = default;
    LCmd& operator=(LCmd&&) = default;

    // ModeFrame: the wire frame, or nothing for a payload above MaxPayload (sending drops an
    // empty frame, where a wrapped length byte would garble the frame); ModePayload: a copy
    // of the payload; otherwise empty.
    BSTM ToBytes(int mode) const;

    const BSTM& GetPayload() const { return payload; }
    std::uint8_t GetDeviceId() const { return deviceId; }
    std::uint8_t GetCode() const { return code; }

protected:
    void AppendByte(std::uint32_t value);
    // Little-endian, low 16 bits.
    void AppendWord(std::uint32_t value);
    // Little-endian, all 32 bits.
    void AppendLong(std::uint32_t value);
    void AppendBytes(const std::uint8_t* data, std::size_t count);

    std::uint8_t deviceId = 0;
    std::uint8_t code = 0;
    BSTM payload;
};

// Where the parts of a frame lie: 10 02 SENDER ID L CODE PAYLOAD... 10 03 XOR.
namespace FrameLayout {
inline constexpr std::uint8_t Dle = 0x10;
inline constexpr std::uint8_t Stx = 0x02;
inline constexpr std::uint8_t Etx = 0x03;
// The processor puts its own ID here in its replies; the editor sends 0.
inline constexpr std::size_t SenderOffset = 2;
// The device a frame is addressed to.
inline constexpr std::size_t IdOffset = 3;
inline constexpr std::size_t LengthOffset = 4;
inline constexpr std::size_t CodeOffset = 5;
inline constexpr std::size_t PayloadOffset = 6;
// A whole frame is its length byte's value plus this many bytes.
inline constexpr std::size_t BytesBesideLength = LCmd::FrameOverhead - 1;
} // namespace FrameLayout
