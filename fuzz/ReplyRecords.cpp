/*
 * Converts between records [code, size, payload] and reply frames. RepliesOfRecords encodes each
 * record with the simulator's reply encoder, and RecordOfReply takes a frame's code byte and
 * payload back out of it.
 */
#include "ReplyRecords.h"

#include "simulator/Frame.h"

#include <algorithm>

namespace {

constexpr std::size_t CodeOffset = 5;
constexpr std::size_t PayloadOffset = 6;

} // namespace

std::vector<BSTM> RepliesOfRecords(std::span<const std::uint8_t> records, std::uint8_t deviceId)
{
    std::vector<BSTM> replies;
    std::size_t at = 0;
    // A lone trailing byte can't hold both a code and a size, so it is dropped.
    while (at + 2 <= records.size()) {
        const std::uint8_t code = records[at];
        // With a size byte of 200 and five bytes left after it, the size becomes five, or
        // MaxPayload if that is smaller.
        const std::size_t size = std::min<std::size_t>({records[at + 1], zpt550sim::MaxPayload, records.size() - at - 2});
        replies.push_back(zpt550sim::EncodeReply(deviceId, code, records.subspan(at + 2, size)));
        at += 2 + size;
    }
    return replies;
}

BSTM RecordOfReply(std::span<const std::uint8_t> frame)
{
    if (frame.size() < zpt550sim::FrameOverhead)
        return {};
    const std::size_t size = frame.size() - zpt550sim::FrameOverhead;
    BSTM record{frame[CodeOffset], static_cast<std::uint8_t>(size)};
    record.insert(record.end(), frame.begin() + PayloadOffset, frame.begin() + static_cast<std::ptrdiff_t>(PayloadOffset + size));
    return record;
}
