#include "protocol/FrameAssembler.h"

namespace {

using namespace FrameLayout;

// The length byte is known once this many bytes are in.
constexpr std::size_t LengthKnown = LengthOffset + 1;

bool EndsLikeAFrame(const BSTM& candidate)
{
    const std::size_t size = candidate.size();
    return candidate[size - 3] == Dle && candidate[size - 2] == Etx;
}

} // namespace

std::vector<BSTM> FrameAssembler::Push(std::uint8_t byte)
{
    std::vector<BSTM> frames;
    Take(byte, frames);
    return frames;
}

void FrameAssembler::Take(std::uint8_t byte, std::vector<BSTM>& frames)
{
    // A second 0x10 is dropped here too: "10 10 02" starts the frame with the first 0x10.
    if ((buffer.empty() && byte != Dle) || (buffer.size() == 1 && byte != Stx)) {
        ++discarded;
        return;
    }
    buffer.push_back(byte);
    if (buffer.size() < LengthKnown || buffer.size() != buffer[LengthOffset] + BytesBesideLength)
        return;
    BSTM candidate;
    candidate.swap(buffer);
    if (EndsLikeAFrame(candidate)) {
        frames.push_back(std::move(candidate));
        return;
    }
    ++discarded;
    for (std::size_t i = 1; i < candidate.size(); ++i)
        Take(candidate[i], frames);
}
