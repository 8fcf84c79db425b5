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
    if (end == text.constData())
        return std::nullopt;
    return value;
}

std::optional<long> LeadingInteger(const QByteArray& text)
{
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text.constData(), &end, 10);
    if (end == text.constData() || errno == ERANGE)
        return std::nullopt;
    return value;
}

std::optional<double> ReadTypedUnits(const QByteArray& text, const TypedEntryField& field, int min, int max)
{
    const QByteArray rest = StripUnitSuffixes(text, field.unitSpellings);
    if (rest.isEmpty() || !field.check(rest))
        return std::nullopt;
    const std::optional<QByteArray> number = field.numberText ? field.numberText(text, rest) : rest;
    if (!number)
        return std::nullopt;
    std::optional<double> value;
    if (field.integerValue) {
        if (const auto whole = LeadingInteger(*number))
            value = static_cast<double>(*whole);
    } else {
        value = LeadingReal(*number);
    }
    if (!value)
        return std::nullopt;
    return std::clamp(field.toSliderUnits(*value), static_cast<double>(min), static_cast<double>(max));
}

std::optional<int> ReadTypedEntry(const QByteArray& text, const TypedEntryField& field, int min, int max)
{
    const std::optional<double> units = ReadTypedUnits(text, field, min, max);
    if (!units)
        return std::nullopt;
    return static_cast<int>(*units);
}

namespace {

void SendEndKey(LEdit& box)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_End, Qt::NoModifier);
    QCoreApplication::sendEvent(&box, &press);
    QCoreApplication::sendEvent(&box, &release);
}

} // namespace

void ApplyTypedEntry(LEdit& box, LSlider& slider, const TypedEntryField& field)
{
    const BSTM bytes = ToAnsiBuffer(box.text());
    const QByteArray text(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    const std::optional<double> units = ReadTypedUnits(text, field, slider.GetMin(), slider.GetMax());
    std::optional<int> position;
    if (units && !(field.refuseSameValue && *units == slider.GetPosition()))
        position = static_cast<int>(*units);
    box.clear();
    if (position)
        slider.SetPosition(*position);
    box.setText(field.displayText(slider.GetPosition()));
    if (!position || field.endKeyAfterAccepted)
        SendEndKey(box);
}
