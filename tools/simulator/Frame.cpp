/*
 * Builds, checks and splits frames of the DLE/STX wire format. Encode writes header, code, payload
 * and trailer, then the XOR check byte over everything before it. DecodeFrame checks size, start,
 * length, end markers and check byte in that order and reports only the first failure.
 * FrameAssembler cuts a raw byte stream into frames by their length byte alone, without checking
 * end markers or check byte.
 */
#include "simulator/Frame.h"

#include <algorithm>
#include <stdexcept>

namespace zpt550sim {

namespace {

constexpr std::uint8_t Dle = 0x10;
constexpr std::uint8_t Stx = 0x02;
constexpr std::uint8_t Etx = 0x03;

Bytes Encode(std::uint8_t byte2, std::uint8_t byte3, std::uint8_t code, std::span<const std::uint8_t> payload)
{
    if (payload.size() > MaxPayload)
        throw std::length_error("frame payload longer than 254 bytes");
    // L counts the code byte as well as the payload. Example: a 3-byte payload gives L 4 and a
    // frame of 4 + 8 = 12 bytes.
    const std::size_t length = payload.size() + 1;
    Bytes frame(length + FrameOverhead);
    frame[0] = Dle;
    frame[1] = Stx;
    frame[2] = byte2;
    frame[3] = byte3;
    frame[4] = static_cast<std::uint8_t>(length);
    frame[5] = code;
    std::copy(payload.begin(), payload.end(), frame.begin() + 6);
    // With L 4 the trailer 10 03 sits at indices 9 and 10 and the check byte at 11, the last
    // index.
    frame[length + 5] = Dle;
    frame[length + 6] = Etx;
    std::uint8_t check = 0;
    // The check covers every byte before it, start markers and trailer included; payload bytes
    // equal to 10 are not escaped.
    for (std::size_t i = 0; i + 1 < frame.size(); ++i)
        check ^= frame[i];
    frame.back() = check;
    return frame;
}

} // namespace

Bytes EncodeReply(std::uint8_t deviceId, std::uint8_t code, std::span<const std::uint8_t> payload)
{
    return Encode(deviceId, 0x00, code, payload);
}

Bytes EncodeCommand(std::uint8_t deviceId, std::uint8_t code, std::span<const std::uint8_t> payload)
{
    return Encode(0x00, deviceId, code, payload);
}

DecodedFrame DecodeFrame(std::span<const std::uint8_t> bytes)
{
    DecodedFrame result;
    // The shortest frame has L 1, a code and no payload: 9 bytes.
    if (bytes.size() < FrameOverhead + 1) {
        result.error = FrameError::TooShort;
        return result;
    }
    if (bytes[0] != Dle || bytes[1] != Stx) {
        result.error = FrameError::BadStart;
        return result;
    }
    const std::size_t length = bytes[4];
    // L 0 would leave no room for the code byte; any size other than L + 8 means bytes are missing
    // or extra.
    if (length == 0 || bytes.size() != length + FrameOverhead) {
        result.error = FrameError::BadLength;
        return result;
    }
    if (bytes[length + 5] != Dle || bytes[length + 6] != Etx) {
        result.error = FrameError::BadEnd;
        return result;
    }
    std::uint8_t check = 0;
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i)
        check ^= bytes[i];
    if (check != bytes.back()) {
        result.error = FrameError::BadCheck;
        return result;
    }
    result.frame.senderId = bytes[2];
    result.frame.targetId = bytes[3];
    result.frame.code = bytes[5];
    // The payload is the L - 1 bytes after the code at index 5.
    result.frame.payload.assign(bytes.begin() + 6, bytes.begin() + 6 + static_cast<std::ptrdiff_t>(length - 1));
    return result;
}

void FrameAssembler::Push(std::uint8_t byte, std::vector<Bytes>& complete)
{
    // Until a start is found, every byte other than 10 is dropped.
    if (pending.empty() && byte != Dle)
        return;
    // The second byte must be 02. A repeated 10 is not stored, so the first 10 stays as a possible
    // start; any other byte ends the attempt.
    if (pending.size() == 1 && byte != Stx) {
        if (byte != Dle)
            pending.clear();
        return;
    }
    pending.push_back(byte);
    // Once index 4 (L) is in, the frame is complete at L + 8 bytes; example: L 4 completes at the
    // 12th byte. Bytes after the start, 10 included, are taken as they come.
    if (pending.size() > 4 && pending.size() == pending[4] + FrameOverhead) {
        complete.push_back(std::move(pending));
        pending.clear();
    }
}

void FrameAssembler::Push(std::span<const std::uint8_t> bytes, std::vector<Bytes>& complete)
{
    for (std::uint8_t byte : bytes)
        Push(byte, complete);
}

} // namespace zpt550sim
