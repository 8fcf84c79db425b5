#pragma once

#include "protocol/LUnitControl.h"

#include "simulator/PresetStream.h"
#include "simulator/UnitImage.h"

#include <span>

// Takes a simulated processor's unit image into the editor's model as the read-out does: the
// group-control table, then the current preset in its chunks, each led by its index.
inline void LoadUnitImage(LUnitControl& model, const zpt550sim::UnitImage& image)
{
    model.ApplyGroupTable(std::span(image).first(zpt550sim::layout::GroupTableSize));
    const zpt550sim::Bytes stream = zpt550sim::RecordToStream(image);
    for (std::size_t k = 0; k < zpt550sim::ChunkCount; ++k) {
        zpt550sim::Bytes chunk{static_cast<std::uint8_t>(k)};
        const zpt550sim::Bytes part = zpt550sim::StreamChunk(stream, k);
        chunk.insert(chunk.end(), part.begin(), part.end());
        model.ApplyImageChunk(chunk);
    }
}
