/*
 * Checks and cuts preset and unit files out of byte buffers and builds unit files, using the fixed
 * offsets of PresetFileLayout and UnitFileLayout and the shared signature check.
 */
#include "protocol/PresetFile.h"

#include <algorithm>

namespace {

bool BeginsWithSignature(std::span<const std::uint8_t> file)
{
    return file.size() >= FileSignature.size() && std::equal(FileSignature.begin(), FileSignature.end(), file.begin());
}

} // namespace

std::optional<PresetBodyBytes> ParsePresetFile(std::span<const std::uint8_t> file)
{
    // A preset file must match FileSize exactly; the body starts right after the signature.
    if (file.size() != PresetFileLayout::FileSize || !BeginsWithSignature(file))
        return std::nullopt;
    PresetBodyBytes body;
    const auto bodyBytes = file.subspan(PresetFileLayout::Body, body.size());
    std::copy(bodyBytes.begin(), bodyBytes.end(), body.begin());
    return body;
}

std::optional<UnitFileContents> ParseUnitFile(std::span<const std::uint8_t> file)
{
    namespace Layout = UnitFileLayout;
    // Only a minimum size is checked, so a file lacking the last line end still parses.
    if (file.size() < Layout::MinimumSize || !BeginsWithSignature(file))
        return std::nullopt;
    UnitFileContents contents;
    const auto system = file.subspan(Layout::SystemBlock, Layout::SystemBlockSize);
    std::copy(system.begin(), system.end(), contents.systemBlock.begin());
    for (std::size_t k = 0; k < contents.records.size(); ++k) {
        // Record k starts at Records + k * RecordStride, the stride counting each record's line
        // end.
        const auto record = file.subspan(Layout::Records + Layout::RecordStride * k, Layout::RecordSize);
        std::copy(record.begin(), record.end(), contents.records[k].begin());
    }
    return contents;
}

BSTM BuildUnitFile(const SystemBlockBytes& systemBlock, const PresetFlags& stored, const PresetSlots& slots)
{
    BSTM file(FileSignature.begin(), FileSignature.end());
    file.reserve(UnitFileLayout::FileSize);
    file.insert(file.end(), systemBlock.begin(), systemBlock.end());
    for (std::size_t k = 0; k < slots.size(); ++k) {
        if (stored[k])
            file.insert(file.end(), slots[k].begin(), slots[k].begin() + UnitFileLayout::RecordSize);
        else
            file.insert(file.end(), UnitFileLayout::RecordSize, UnitFileLayout::NotStoredFill);
        // Every record, the last included, ends with a line end, giving exactly FileSize bytes.
        file.insert(file.end(), LineEnd.begin(), LineEnd.end());
    }
    return file;
}
