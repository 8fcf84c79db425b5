/*
 * Describes typing into a delay box: which unit spellings are accepted and how a value converts to
 * fader samples and back, all fixed to the unit passed in.
 */
#include "pages/DelayEntry.h"

#include "pages/ChannelTexts.h"
#include "protocol/EditorConstants.h"
#include "protocol/ValueCoding.h"

#include <span>
#include <string_view>

namespace {

std::span<const std::string_view> UnitSpellings(int unit)
{
    const auto& suffixes = EditorConstants::UnitSuffixes;
    switch (unit) {
    case DelayUnitMetres:
        return suffixes.metres;
    case DelayUnitFeet:
        return suffixes.feet;
    default:
        // Any unit other than metres and feet, including an unknown code, takes the millisecond
        // spellings.
        return suffixes.milliseconds;
    }
}

} // namespace

// The caret goes behind the text after every entry.
TypedEntryField DelayEntry(int unit)
{
    TypedEntryField field;
    field.unitSpellings = UnitSpellings(unit);
    // The unit is captured by value, so the field keeps converting in the unit it was built for.
    field.toSliderUnits = [unit](double value) { return DelayToSamples(value, unit); };
    field.displayText = [unit](int samples) { return DelayText(samples, unit); };
    field.endKeyAfterAccepted = true;
    return field;
}
