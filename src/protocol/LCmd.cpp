#include "protocol/LCmd.h"

#include <algorithm>

namespace {

using namespace FrameLayout;

bool HasFrameMarkers(const BSTM& bytes)
{
    const std::size_t n = bytes.size();
    return n >= 4 && bytes[0] == Dle && bytes[1] == Stx && bytes[n - 2] == Etx && bytes[n - 3] == Dle;
}

// The payload that the length byte announces, cut to the bytes actually given.
// A length byte of 0 announces no payload at all.
BSTM AnnouncedPayload(const BSTM& bytes)
{
    if (bytes.size() <= LengthOffset || bytes[LengthOffset] == 0)
        return {};
    const std::size_t end = std::min(PayloadOffset + bytes[LengthOffset] - 1, bytes.size());
    if (end <= PayloadOffset)
        return {};
    return BSTM(bytes.begin() + PayloadOffset, bytes.begin() + static_cast<std::ptrdiff_t>(end));
}

} // namespace

LCmd::LCmd(std::uint8_t deviceId, std::uint8_t code)
    : deviceId(deviceId), code(code)
{
}

LCmd::LCmd(const BSTM& bytes, int mode)
{
    if (mode != ModeFrame) {
        payload = bytes;
        return;
    }
    payload = AnnouncedPayload(bytes);
    if (HasFrameMarkers(bytes)) {
        // The processor puts its own ID in byte 2; byte 3 and the check byte are not read.
        deviceId = bytes[SenderOffset];
        code = bytes.size() > CodeOffset ? bytes[CodeOffset] : 0;
    } else {
        // A frame without its end markers keeps its first byte as the code and no sender.
        code = bytes.empty() ? 0 : bytes[0];
        deviceId = 0;
    }
}

BSTM LCmd::ToBytes(int mode) const
{
    if (mode == ModePayload)
        return payload;
    if (mode != ModeFrame || payload.size() > MaxPayload)
        return {};

    BSTM frame;
    frame.reserve(payload.size() + FrameOverhead);
    std::uint8_t check = 0;
    auto put = [&](std::uint8_t byte) {
        frame.push_back(byte);
        check ^= byte;
    };
    put(Dle);
    put(Stx);
    put(0x00);
    put(deviceId);
    put(static_cast<std::uint8_t>(payload.size() + 1));
    put(code);
    for (std::uint8_t byte : payload)
        put(byte);
    put(Dle);
    put(Etx);
    frame.push_back(check);
    return frame;
}

void LCmd::AppendByte(std::uint32_t value)
{
    payload.push_back(static_cast<std::uint8_t>(value & 0xFF));
}

void LCmd::AppendWord(std::uint32_t value)
{
    AppendByte(value);
    AppendByte(value >> 8);
}

void LCmd::AppendLong(std::uint32_t value)
{
    AppendWord(value);
    AppendWord(value >> 16);
}

void LCmd::AppendBytes(const std::uint8_t* data, std::size_t count)
{
    payload.insert(payload.end(), data, data + count);
}
