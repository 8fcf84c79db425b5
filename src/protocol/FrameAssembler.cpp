#include "protocol/FrameAssembler.h"

namespace {

using namespace FrameLayout;

// The length byte is known once this many bytes are in.
constexpr std::size_t LengthKnown = LengthOffset + 1;

} // namespace

std::optional<BSTM> FrameAssembler::Push(std::uint8_t byte)
{
    if (buffer.empty() && byte != Dle)
        return Discard();
    // A second 0x10 is dropped here too: "10 10 02" starts the frame with the first 0x10.
    if (buffer.size() == 1 && byte != Stx)
        return Discard();
    buffer.push_back(byte);
    if (buffer.size() < LengthKnown || buffer.size() != buffer[LengthOffset] + BytesBesideLength)
        return std::nullopt;
    BSTM frame;
    frame.swap(buffer);
    return frame;
}

std::optional<BSTM> FrameAssembler::Discard()
{
    ++discarded;
    return std::nullopt;
}
