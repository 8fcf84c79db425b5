#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <span>
#include <string_view>

class LEdit;
class LSlider;

// True when every character is a decimal digit, a point, a comma or a blank; the empty text too.
bool IsNumericText(const QByteArray& text);

// Cuts a unit spelling off the end: every spelling found anywhere in the text removes as many
// characters from the end as it has, tried in order and again for those still found later.
QByteArray StripUnitSuffixes(QByteArray text, std::span<const std::string_view> spellings);

// The leading decimal number of the text, as the C run-time reads it (point as separator,
// stops at the first character that cannot continue the number); nothing without one.
std::optional<double> LeadingReal(const QByteArray& text);
std::optional<long> LeadingInteger(const QByteArray& text);

// What one typed-entry box accepts and how its value maps onto its slider.
struct TypedEntryField {
    std::span<const std::string_view> unitSpellings;
    bool integerValue = false;      // millisecond fields read whole numbers
    // The text left after the unit is cut; by default every character must be numeric.
    std::function<bool(const QByteArray&)> check = IsNumericText;
    // Slider units, before they are limited and truncated toward zero.
    std::function<double(double)> toSliderUnits;
    std::function<QString(int)> displayText; // the box's text for a slider position
    // The text the number is read from, given the typed text and what is left after the unit
    // is cut; nothing refuses the text. By default the latter.
    std::function<std::optional<QByteArray>(const QByteArray& typed, const QByteArray& rest)> numberText;
    // A value exactly equal to the slider's position counts as refused, so nothing is sent.
    bool refuseSameValue = false;
    // Boxes whose caret goes behind the text after every entry, not only after a refused one.
    bool endKeyAfterAccepted = false;
};

// What a typed text does to a slider standing at `current` within min..max: the position it asks
// for, or nothing when the text is refused. A text that reads as the same number as the box's own
// text for `current` stands for `current` itself: the shown text is rounded, and read back through
// the field's conversion it could land a step away, so leaving a box untouched would move it.
std::optional<int> TypedEntryPosition(const QByteArray& text, const TypedEntryField& field, int min, int max, int current);

// Applies what the box holds: an accepted value moves the slider (whose own change handler
// shows, stores and sends it); a refused one brings the slider's value back with the caret at
// the end. Either way the box ends up showing the slider's position.
// Fields with endKeyAfterAccepted move the caret to the end after an accepted value as well.
void ApplyTypedEntry(LEdit& box, LSlider& slider, const TypedEntryField& field);
