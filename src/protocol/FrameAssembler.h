#pragma once

#include "protocol/LCmd.h"

#include <vector>

// Cuts device frames out of a byte stream, one byte at a time.
//
// A frame starts with 0x10 0x02 and is exactly byte 4 + 8 bytes long, whatever those bytes
// are: nothing is escaped, so the length byte alone marks the end. Bytes before a start are
// dropped. A candidate that does not end in 0x10 0x03 before its check byte was no frame
// (garbage holding 10 02, a frame cut short): its first byte is dropped and the search goes
// on from the next 10 02 among the bytes it held, so such bytes never swallow the frame
// behind them. Device ID and check byte are the parser's business, not this one's.
// A frame is at most 255 + 8 bytes, so the buffer never grows beyond that.
class FrameAssembler {
public:
    // The frames this byte completes, oldest first; usually none, more than one only when a
    // candidate turned out to be no frame and held whole frames.
    std::vector<BSTM> Push(std::uint8_t byte);
    // Drops a partly assembled frame.
    void Reset() { buffer.clear(); }
    std::size_t Pending() const { return buffer.size(); }
    // How many bytes were dropped for not starting a frame, since construction.
    std::size_t Discarded() const { return discarded; }

private:
    void Take(std::uint8_t byte, std::vector<BSTM>& frames);

    BSTM buffer;
    std::size_t discarded = 0;
};
