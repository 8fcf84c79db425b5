#pragma once

#include "protocol/LCmd.h"

#include <optional>

// Cuts device frames out of a byte stream, one byte at a time.
//
// A frame starts with 0x10 0x02 and is exactly byte 4 + 8 bytes long, whatever those bytes
// are: nothing is escaped, so the length byte alone marks the end. Bytes before a start are
// dropped. End markers, device ID and check byte are the parser's business, not this one's.
// A frame is at most 255 + 8 bytes, so the buffer never grows beyond that.
class FrameAssembler {
public:
    // The completed frame when this byte ends one.
    std::optional<BSTM> Push(std::uint8_t byte);
    // Drops a partly assembled frame.
    void Reset() { buffer.clear(); }
    std::size_t Pending() const { return buffer.size(); }
    // How many bytes were dropped for not starting a frame, since construction.
    std::size_t Discarded() const { return discarded; }

private:
    std::optional<BSTM> Discard();

    BSTM buffer;
    std::size_t discarded = 0;
};
