#include "WholeRefresh.h"

#include "protocol/LUnitControl.h"
#include "protocol/UnitImageLayout.h"

#include <algorithm>

namespace {

// The input's bytes from the offset on, zero-filled to the size.
BSTM Slice(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t count)
{
    BSTM slice(count, 0);
    if (offset < bytes.size())
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset), std::min(count, bytes.size() - offset),
                    slice.begin());
    return slice;
}

} // namespace

void RefreshFromReadOutBytes(TfmMain& main, std::span<const std::uint8_t> bytes)
{
    LUnitControl& model = main.UnitControl();
    // The window is built once for every input, so it first goes back to the defaults: a finding
    // must not depend on the inputs before it. The model alone is not enough, since the window
    // keeps some of what the last refresh showed (link buttons, overlay toggles) until the model
    // says otherwise.
    model.LoadDefaults();
    main.RefreshFromUnit();
    model.ApplyGroupTable(Slice(bytes, 0, UnitImageLayout::GroupTableSize));
    for (std::size_t chunk = 0; chunk < LUnitControl::ChunkCount; ++chunk) {
        BSTM payload = Slice(bytes, UnitImageLayout::GroupTableSize + chunk * LUnitControl::ChunkSize,
                             LUnitControl::ChunkSize);
        payload.insert(payload.begin(), static_cast<std::uint8_t>(chunk));
        model.ApplyImageChunk(payload);
    }
    main.RefreshFromUnit();
}
