/*
 * Converts a preset between its record in the unit image and the body a preset file carries: the
 * span up to the effect input mask is copied as is, four bytes each become a 16-bit field, and the
 * rest follows unchanged.
 */
#include "protocol/PresetBody.h"

#include <algorithm>

namespace {

namespace Layout = UnitImageLayout;
namespace Body = PresetBodyLayout;

// Offsets within the preset record.
constexpr std::size_t RecordName = Layout::PresetName - Layout::PresetRecord;
constexpr std::size_t RecordWidenedBytes = Layout::EffectRecord - Layout::PresetRecord + Layout::Effect::InputMask;
constexpr std::size_t WidenedByteCount = 4;
constexpr std::size_t RecordAfterWidened = RecordWidenedBytes + WidenedByteCount;
constexpr std::size_t RecordCarriedEnd = Layout::Settings - Layout::PresetRecord + Body::CarriedSettingsSize;

// Name, inputs and effect bus name come first in both forms; after the widened bytes the
// rest of the carried record follows unchanged.
static_assert(RecordWidenedBytes - RecordName == Body::EffectInputMask);
// Each widened byte takes two body bytes, so the four fill 518 to 525.
static_assert(Body::EffectInputMask + 2 * WidenedByteCount == Body::EffectRest);
static_assert(RecordCarriedEnd - RecordAfterWidened == Body::BodySize - Body::EffectRest);

} // namespace

PresetBodyBytes BodyFromRecord(PresetRecordView record)
{
    PresetBodyBytes body{};
    std::copy(record.begin() + RecordName, record.begin() + RecordWidenedBytes, body.begin());
    for (std::size_t i = 0; i < WidenedByteCount; ++i)
        body[Body::EffectInputMask + 2 * i] = record[RecordWidenedBytes + i];
    std::copy(record.begin() + RecordAfterWidened, record.begin() + RecordCarriedEnd, body.begin() + Body::EffectRest);
    return body;
}

void StoreBodyInRecord(std::span<const std::uint8_t, Body::BodySize> body, MutablePresetRecordView record)
{
    std::copy(body.begin(), body.begin() + Body::EffectInputMask, record.begin() + RecordName);
    for (std::size_t i = 0; i < WidenedByteCount; ++i)
        record[RecordWidenedBytes + i] = body[Body::EffectInputMask + 2 * i];
    std::copy(body.begin() + Body::EffectRest, body.end(), record.begin() + RecordAfterWidened);
}
