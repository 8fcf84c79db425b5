/*
 * Converts between the image's preset record and the 1282-byte transfer stream, and cuts a stream
 * into 50-byte chunks. Three runs copy unchanged, and the four record bytes 520 to 523 take stream
 * bytes 520 to 527, each in the first byte of a pair. Together the runs and pairs cover every
 * stream byte: 0 to 519, 520 to 527, 528 to 1267 and 1268 to 1281.
 */
#include "simulator/PresetStream.h"

#include <algorithm>
#include <stdexcept>

namespace zpt550sim {

namespace {

// Record offsets of the three runs that travel unchanged, and where each starts in the stream.
struct Run {
    std::size_t record;
    std::size_t stream;
    std::size_t size;
};
constexpr Run HeadRun{0, 0, 520};        // flag, spare, name, inputs, effect-bus name
constexpr Run BodyRun{524, 528, 740};    // effect bus from its slope on, outputs, settings +0..+47
constexpr Run TailRun{1264, 1268, 14};   // settings +48..+61
constexpr std::size_t WidenedRecord = 520;
constexpr std::size_t WidenedStream = 520;
constexpr std::size_t WidenedCount = 4;

} // namespace

Bytes RecordToStream(const UnitImage& image)
{
    // Zero-filled so the second byte of each widened pair goes out as 0.
    Bytes stream(StreamSize, 0);
    const auto record = image.begin() + layout::Record;
    for (const Run& run : {HeadRun, BodyRun, TailRun})
        std::copy_n(record + static_cast<std::ptrdiff_t>(run.record), run.size,
                    stream.begin() + static_cast<std::ptrdiff_t>(run.stream));
    for (std::size_t i = 0; i < WidenedCount; ++i)
        stream[WidenedStream + 2 * i] = record[static_cast<std::ptrdiff_t>(WidenedRecord + i)];
    return stream;
}

void StreamToRecord(std::span<const std::uint8_t> stream, UnitImage& image)
{
    // A longer stream is accepted; bytes past 1282 are ignored.
    if (stream.size() < StreamSize)
        throw std::length_error("preset stream shorter than 1282 bytes");
    const auto record = image.begin() + layout::Record;
    for (const Run& run : {HeadRun, BodyRun, TailRun})
        std::copy_n(stream.begin() + static_cast<std::ptrdiff_t>(run.stream), run.size,
                    record + static_cast<std::ptrdiff_t>(run.record));
    for (std::size_t i = 0; i < WidenedCount; ++i)
        record[static_cast<std::ptrdiff_t>(WidenedRecord + i)] = stream[WidenedStream + 2 * i];
}

Bytes StreamChunk(std::span<const std::uint8_t> stream, std::size_t k)
{
    // 26 chunks of 50 bytes span 1300 bytes: chunk 25 starts at 1250, takes the last 32 stream
    // bytes and ends in 18 zeros; a k past the end gives 50 zeros.
    Bytes chunk(ChunkSize, 0);
    const std::size_t start = k * ChunkSize;
    if (start < stream.size()) {
        const std::size_t count = std::min(ChunkSize, stream.size() - start);
        std::copy_n(stream.begin() + static_cast<std::ptrdiff_t>(start), count, chunk.begin());
    }
    return chunk;
}

} // namespace zpt550sim
