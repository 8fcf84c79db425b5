#include "controls/BandEntry.h"

#include "platform/core/CFormat.h"
#include "protocol/EditorConstants.h"
#include "protocol/ValueCoding.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace {

constexpr int LowestCode = 0;
constexpr int HighestCode = 300;
constexpr int CentreCode = 170;
constexpr int HighestQIndex = static_cast<int>(EditorConstants::QValueTable.size()) - 1;
constexpr double GainLimitDb = 12.0;
constexpr double QLowest = EditorConstants::QValueTable.front();
constexpr double QHighest = EditorConstants::QValueTable.back();
// Beyond any value a band can hold; keeps every conversion to int defined.
constexpr double IntegerLimit = 1e9;

int TruncateSafely(double value)
{
    if (std::isnan(value))
        return 0;
    return static_cast<int>(std::clamp(value, -IntegerLimit, IntegerLimit));
}

bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Only digits and the given other characters.
bool HasOnly(const QString& text, const QString& others)
{
    return std::all_of(text.begin(), text.end(), [&](QChar c) { return IsAsciiDigit(c) || others.contains(c); });
}

// The leading decimal number, as the C library reads one: digits, a point and a fraction;
// reading stops at the first other character, and no number at all reads as 0.
double ReadLeadingNumber(const QString& text)
{
    const std::string bytes = text.toStdString();
    double value = 0;
    const auto result = std::from_chars(bytes.data(), bytes.data() + bytes.size(), value, std::chars_format::fixed);
    return result.ec == std::errc() ? value : 0;
}

void DropLastIfContained(QString& text, std::initializer_list<const char*> spellings, int length)
{
    for (const char* spelling : spellings) {
        if (text.contains(QLatin1String(spelling)))
            text.chop(length);
    }
}

} // namespace

int EncodeFrequencyClamped(double frequency, bool kilohertz)
{
    if (kilohertz)
        frequency *= 1000;
    if (!(frequency > 0))
        return LowestCode;
    const double v = std::log(frequency * 0.001) / std::log(EditorConstants::FreqStepRatio) + CentreCode;
    if (v >= HighestCode)
        return HighestCode;
    if (v <= LowestCode)
        return LowestCode;
    int code = static_cast<int>(v);
    if (v - code > 0.5)
        ++code;
    return std::clamp(code, LowestCode, HighestCode);
}

double FrequencyOfPosition(int position)
{
    return DecodeFrequency(position + CentreCode);
}

double QOfIndex(int index)
{
    return EditorConstants::QValueTable[static_cast<std::size_t>(std::clamp(index, 0, HighestQIndex))];
}

QString BandFrequencyText(double hertz)
{
    if (hertz >= 1000)
        return FormatC("%4.2fKHz", hertz / 1000);
    return FormatC("%4.1fHz", hertz);
}

QString BandQText(int index)
{
    return FormatC("%1.2f", QOfIndex(index));
}

QString BandGainText(double decibels)
{
    return FormatC("%1.1fdB", decibels);
}

std::optional<int> ParseFrequencyEntry(const QString& entered)
{
    QString text = entered;
    DropLastIfContained(text, {"HZ", "Hz", "hZ", "hz"}, 2);
    bool kilohertz = false;
    for (const char* prefix : {"k", "K"}) {
        if (text.contains(QLatin1String(prefix))) {
            text.chop(1);
            kilohertz = true;
        }
    }
    if (text.isEmpty() || text == "." || text == "0" || !HasOnly(text, ".,") || text.count('.') > 1)
        return std::nullopt;
    return EncodeFrequencyClamped(ReadLeadingNumber(text), kilohertz) - CentreCode;
}

std::optional<int> ParseQEntry(const QString& text)
{
    if (text.isEmpty() || text == "." || text == "0" || !HasOnly(text, ".,") || text.count('.') > 1)
        return std::nullopt;
    const double q = std::clamp(ReadLeadingNumber(text), QLowest, QHighest);
    return std::clamp(EncodeQ(q), 0, HighestQIndex);
}

std::optional<int> ParseTenthsGainEntry(const QString& entered)
{
    QString text = entered;
    DropLastIfContained(text, {"DB", "Db", "dB", "db"}, 2);
    if (text.isEmpty() || text == "-" || text == "." || !HasOnly(text, ".,-") || text.count('.') > 1 || text.count('-') > 1)
        return std::nullopt;
    const qsizetype point = text.indexOf('.');
    if (point >= 0) {
        if (point + 1 >= text.size())
            return std::nullopt;
        text.truncate(point + 2);
    }
    const double decibels = std::clamp(ReadLeadingNumber(text), -GainLimitDb, GainLimitDb);
    // The product is held in single precision before it is truncated, so 1.3 gives 13.
    return TruncateSafely(static_cast<float>(decibels * 10));
}

int FrequencyPositionOfHertz(double hertz)
{
    if (!(hertz > 0))
        return LowestCode - CentreCode;
    const double steps = std::log(hertz * 0.001) / std::log(EditorConstants::FreqStepRatio);
    QString text = FormatC("%1.2f", std::clamp(steps, -IntegerLimit, IntegerLimit));
    const qsizetype point = text.indexOf('.');
    if (text.at(point + 1) > u'5') {
        const double moved = text.toDouble() + (text.startsWith('-') ? -1 : 1);
        text = FormatC("%1.2f", moved);
    }
    return text.left(text.indexOf('.')).toInt();
}

int RoundedTenthsGainPosition(double decibels)
{
    const int hundredths = TruncateSafely(decibels * 100);
    int tenths = hundredths / 10;
    const int dropped = hundredths % 10;
    if (dropped > 5)
        ++tenths;
    else if (dropped < -5)
        --tenths;
    return tenths;
}

int TruncatedGainPosition(double decibels, int stepsPerDb)
{
    return TruncateSafely(decibels * stepsPerDb);
}

int QIndexOfArgument(double qIndex)
{
    return std::clamp(TruncateSafely(qIndex), 0, HighestQIndex);
}
