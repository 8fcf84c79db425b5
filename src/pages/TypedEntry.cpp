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

std::optional<int> ReadTypedEntry(const QByteArray& text, const TypedEntryField& field, int min, int max)
{
    const QByteArray rest = StripUnitSuffixes(text, field.unitSpellings);
    if (rest.isEmpty() || !field.check(rest))
        return std::nullopt;
    std::optional<double> value;
    if (field.integerValue) {
        if (const auto whole = LeadingInteger(rest))
            value = static_cast<double>(*whole);
    } else {
        value = LeadingReal(rest);
    }
    if (!value)
        return std::nullopt;
    const double units = std::clamp(static_cast<double>(field.toSliderUnits(*value)),
                                    static_cast<double>(min), static_cast<double>(max));
    return static_cast<int>(units);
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
    const std::optional<int> position = ReadTypedEntry(text, field, slider.GetMin(), slider.GetMax());
    box.clear();
    if (position)
        slider.SetPosition(*position);
    box.setText(field.displayText(slider.GetPosition()));
    if (!position || field.endKeyAfterAccepted)
        SendEndKey(box);
}
