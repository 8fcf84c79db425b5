// Arbitrary model bytes, as a processor's read-out delivers them (the group-control table, then
// the preset stream in chunks), through the whole-window refresh.
// A crash or a sanitizer report is a finding.

#include "FuzzEditor.h"

#include "protocol/LUnitControl.h"
#include "protocol/UnitImageLayout.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr std::size_t ImageChunkCount = LUnitControl::ChunkCount;
constexpr std::size_t ImageChunkSize = LUnitControl::ChunkSize;

FuzzEditor& OfflineEditor()
{
    static FuzzEditor* editor = [] {
        auto* made = new FuzzEditor;
        if (!made->StartOffline()) {
            std::fprintf(stderr, "the editor did not start\n");
            std::abort();
        }
        return made;
    }();
    return *editor;
}

// The input's bytes from the offset on, zero-filled to the size.
BSTM Slice(const std::uint8_t* data, std::size_t size, std::size_t offset, std::size_t count)
{
    BSTM bytes(count, 0);
    if (offset < size)
        std::copy_n(data + offset, std::min(count, size - offset), bytes.begin());
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TfmMain& main = OfflineEditor().Main();
    LUnitControl& model = main.UnitControl();
    model.ApplyGroupTable(Slice(data, size, 0, UnitImageLayout::GroupTableSize));
    for (std::size_t chunk = 0; chunk < ImageChunkCount; ++chunk) {
        BSTM payload = Slice(data, size, UnitImageLayout::GroupTableSize + chunk * ImageChunkSize, ImageChunkSize);
        payload.insert(payload.begin(), static_cast<std::uint8_t>(chunk));
        model.ApplyImageChunk(payload);
    }
    main.RefreshFromUnit();
    return 0;
}
