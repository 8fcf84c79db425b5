/*
 * Turns the text typed into an entry box into a slider position and applies it. ApplyTypedEntry
 * reads the box as narrow bytes and hands them to TypedEntryPosition. That function uses
 * TypedNumber to cut the unit, check the rest and parse a real or whole number, then maps it to
 * slider units and limits it to the slider's range. Afterwards the box is rewritten from the
 * slider's position and, when needed, a synthetic End key puts the caret behind the text.
 */
#include "pages/TypedEntry.h"

#include "platform/LEdit.h"
#include "platform/LSlider.h"
#include "protocol/AnsiText.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

bool IsNumericText(const QByteArray& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == '.' || c == ',' || c == ' ';
    });
}

QByteArray StripUnitSuffixes(QByteArray text, std::span<const std::string_view> spellings)
{
    for (const std::string_view spelling : spellings) {
        const QByteArray needle(spelling.data(), static_cast<qsizetype>(spelling.size()));
        // contains has just matched, so the needle is never longer than the text; an empty
        // spelling matches everything and chops nothing.
        if (text.contains(needle))
            text.chop(std::min(text.size(), needle.size()));
    }
    return text;
}

std::optional<double> LeadingReal(const QByteArray& text)
{
    // The editor runs with the C numeric locale, so strtod reads the point as the separator;
    // a QByteArray's data is always terminated.
    char* end = nullptr;
    const double value = std::strtod(text.constData(), &end);
    // No character consumed means no number: ",5" or "x" gives nothing, while "12 " reads as 12
    // because strtod stops at the blank.
    if (end == text.constData())
        return std::nullopt;
    return value;
}

std::optional<long> LeadingInteger(const QByteArray& text)
{
    char* end = nullptr;
    // Cleared first so that ERANGE can only come from this call, not from an earlier one.
    errno = 0;
    const long value = std::strtol(text.constData(), &end, 10);
    if (end == text.constData() || errno == ERANGE)
        return std::nullopt;
    return value;
}

namespace {

// The number a text stands for, before it becomes slider units; nothing for a refused text.
std::optional<double> TypedNumber(const QByteArray& text, const TypedEntryField& field)
{
    const QByteArray rest = StripUnitSuffixes(text, field.unitSpellings);
    // A text that was only a unit, such as "ms" cut to "", is refused here before any parsing.
    if (rest.isEmpty() || !field.check(rest))
        return std::nullopt;
    // numberText sees the untouched typed text as well as the cut rest; its nothing refuses the
    // entry.
    const std::optional<QByteArray> number = field.numberText ? field.numberText(text, rest) : rest;
    if (!number)
        return std::nullopt;
    if (!field.integerValue)
        return LeadingReal(*number);
    // A whole-number field refuses a value outside long's range rather than clamping it.
    if (const auto whole = LeadingInteger(*number))
        return static_cast<double>(*whole);
    return std::nullopt;
}

// The box's text as the narrow text the entry reads.
QByteArray AnsiBytes(const QString& text)
{
    const BSTM bytes = ToAnsiBuffer(text);
    return {reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())};
}

void SendEndKey(LEdit& box)
{
    // Sent synchronously, press then release, so the box's own key handling moves the caret before
    // this returns.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_End, Qt::NoModifier);
    QCoreApplication::sendEvent(&box, &press);
    QCoreApplication::sendEvent(&box, &release);
}

} // namespace

std::optional<int> TypedEntryPosition(const QByteArray& text, const TypedEntryField& field, int min, int max, int current)
{
    const std::optional<double> number = TypedNumber(text, field);
    if (!number)
        return std::nullopt;
    // If the shown text itself parses to nothing, the comparison is false and the typed number
    // goes through the conversion as usual.
    const bool shownValue = number == TypedNumber(AnsiBytes(field.displayText(current)), field);
    // Not yet truncated, so that the same-value rule sees the exact value.
    const double units = shownValue ? current
                                    : std::clamp(field.toSliderUnits(*number), static_cast<double>(min), static_cast<double>(max));
    if (field.refuseSameValue && units == current)
        return std::nullopt;
    // Truncation toward zero: 37.9 becomes 37.
    return static_cast<int>(units);
}

void ApplyTypedEntry(LEdit& box, LSlider& slider, const TypedEntryField& field)
{
    const std::optional<int> position =
        TypedEntryPosition(AnsiBytes(box.text()), field, slider.GetMin(), slider.GetMax(), slider.GetPosition());
    // Cleared before the slider moves, so the box never keeps the refused text, even when the
    // slider stays where it is.
    box.clear();
    if (position)
        slider.SetPosition(*position);
    // Rewritten from the slider in both cases, which puts back the previous value's text after a
    // refusal.
    box.setText(field.displayText(slider.GetPosition()));
    if (!position || field.endKeyAfterAccepted)
        SendEndKey(box);
}
