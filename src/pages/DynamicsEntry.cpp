/*
 * Builds the typed-entry descriptions for the compressor and gate boxes. Each TypedEntryField
 * names the unit spellings to accept, a check on the typed characters, how the number is taken
 * from the text, its conversion to slider units and the display text. The threshold and ratio
 * checks are character filters that run before any number is read. The threshold text is then cut
 * to a half-dB step, and a ratio becomes a table index.
 */
#include "pages/DynamicsEntry.h"

#include "pages/ChannelTexts.h"
#include "protocol/EditorConstants.h"

#include <algorithm>
#include <cstring>

namespace {

// True when every byte is a digit or one of allowed; an empty text passes, so callers rule out the
// cases that matter to them.
bool OnlyOf(const QByteArray& text, const char* allowed)
{
    return std::all_of(text.begin(), text.end(), [&](char c) {
        return (c >= '0' && c <= '9') || std::strchr(allowed, c) != nullptr;
    });
}

// A point that ends the text stands for no decimal.
bool PointIsFollowed(const QByteArray& text)
{
    const qsizetype point = text.indexOf('.');
    return point < 0 || point + 1 < text.size();
}

bool IsThresholdText(const QByteArray& text)
{
    // Rejects a lone minus or point, a second point or minus, and a point that ends the text; a
    // plus may occur more than once.
    return OnlyOf(text, ".,-+ ") && text != "-" && text != "." && text.count('.') <= 1 && text.count('-') <= 1
        && PointIsFollowed(text);
}

bool IsRatioText(const QByteArray& text)
{
    // A lone colon or point, and a second point or colon, are refused before the colon form is
    // looked at.
    if (!OnlyOf(text, ":., ") || text == ":" || text == "." || text.count('.') > 1 || text.count(':') > 1)
        return false;
    // A colon form must start with 1: "1:4" passes, "2:4" does not; a text with no colon passes on
    // its characters alone.
    return !text.contains(':') || text.startsWith('1');
}

bool IsWholeNumber(const QByteArray& text)
{
    // One leading sign is dropped first, so "-" alone leaves no digits and fails.
    const QByteArray digits = text.startsWith('-') || text.startsWith('+') ? text.mid(1) : text;
    return !digits.isEmpty() && OnlyOf(digits, "");
}

} // namespace

std::optional<QByteArray> ReduceThresholdText(const QByteArray& text)
{
    const qsizetype point = text.indexOf('.');
    if (point < 0)
        return text;
    // A point at the end gives '\0', which fails the digit test below and yields nothing.
    const char decimal = point + 1 < text.size() ? text[point + 1] : '\0';
    if (decimal < '0' || decimal > '9')
        return std::nullopt;
    // "-12.7" becomes "-12.7" and "-12.83" becomes "-12.8": one decimal is kept.
    if (decimal >= '6')
        return text.left(point + 2);
    if (decimal == '5')
        return text;
    // "-12.3" keeps "-12", which is reparsed as a whole number and written back as "-12".
    const QByteArray whole = text.left(point);
    if (!IsWholeNumber(whole))
        return std::nullopt;
    return QByteArray::number(whole.toLong());
}

int RatioIndexAtOrAbove(double ratio)
{
    const auto& values = EditorConstants::CompRatioValues;
    // Only indices up to the limiter's are searched; a ratio equal to entry 3's value gives 3.
    for (int index = 0; index <= EditorConstants::CompRatioLimitIndex; ++index)
        if (ratio <= values[static_cast<std::size_t>(index)])
            return index;
    return EditorConstants::CompRatioLimitIndex + 1;
}

TypedEntryField ThresholdEntry()
{
    TypedEntryField field;
    field.unitSpellings = EditorConstants::UnitSuffixes.decibels;
    field.check = IsThresholdText;
    field.numberText = [](const QByteArray&, const QByteArray& rest) { return ReduceThresholdText(rest); };
    // Slider steps are half dB, so -12.5 dB becomes position -25.
    field.toSliderUnits = [](double db) { return 2 * db; };
    field.displayText = ThresholdText;
    field.refuseSameValue = true;
    return field;
}

TypedEntryField RatioEntry()
{
    TypedEntryField field;
    field.unitSpellings = EditorConstants::UnitSuffixes.decibels;
    field.check = IsRatioText;
    // After "1:" the ratio is read from the box's own text, unit spellings and all.
    field.numberText = [](const QByteArray& typed, const QByteArray& rest) -> std::optional<QByteArray> {
        // With a colon, rest is not used: the typed text less its first two characters, "1:", is
        // read, so "1:4" gives "4".
        const QByteArray number = rest.contains(':') ? typed.mid(2) : rest;
        if (!PointIsFollowed(number))
            return std::nullopt;
        return number;
    };
    // The slider position is the ratio table index itself.
    field.toSliderUnits = [](double ratio) { return static_cast<double>(RatioIndexAtOrAbove(ratio)); };
    field.displayText = CompRatioText;
    return field;
}

TypedEntryField TimeConstantEntry()
{
    TypedEntryField field;
    field.unitSpellings = EditorConstants::UnitSuffixes.milliseconds;
    field.integerValue = true;
    // Position 0 is 1 ms, so 10 ms becomes position 9.
    field.toSliderUnits = [](double ms) { return ms - 1; };
    field.displayText = TimeConstantText;
    field.refuseSameValue = true;
    return field;
}
