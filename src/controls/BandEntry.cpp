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

QString GeneralForm(double value)
{
    return FloatToStrF(value, FloatFormat::General, 15, 0);
}

// A gain text without its unit, when it has the characters a gain may have: digits, one point,
// one minus sign and the given others. Empty, "-" and "." are refused, and so is a point with
// nothing after it.
std::optional<QString> CheckedGainText(const QString& entered, const QString& others)
{
    QString text = entered;
    DropLastIfContained(text, {"DB", "Db", "dB", "db"}, 2);
    if (text.isEmpty() || text == "-" || text == "." || !HasOnly(text, ".-" + others) || text.count('.') > 1
        || text.count('-') > 1)
        return std::nullopt;
    const qsizetype point = text.indexOf('.');
    if (point >= 0 && point + 1 >= text.size())
        return std::nullopt;
    return text;
}

// Half-decibel steps: the first decimal 0 to 4 drops the decimals, 5 keeps them all, 6 to 9
// keeps that one only. Nothing before the point reads as 0; a comma or minus sign right after the
// point is no decimal and refuses the text.
std::optional<int> HalfDbGainEntry(const QString& entered, const QString& others, bool singlePrecision)
{
    std::optional<QString> checked = CheckedGainText(entered, others);
    if (!checked)
        return std::nullopt;
    QString text = *checked;
    const qsizetype point = text.indexOf('.');
    if (point >= 0) {
        const QChar first = text.at(point + 1);
        if (!IsAsciiDigit(first))
            return std::nullopt;
        if (first < u'5')
            text = QString::number(TruncateSafely(ReadLeadingNumber(text.left(point))));
        else if (first > u'5')
            text.truncate(point + 2);
    }
    const double decibels = std::clamp(ReadLeadingNumber(text), -GainLimitDb, GainLimitDb);
    const double steps = decibels * 2;
    return TruncateSafely(singlePrecision ? static_cast<float>(steps) : steps);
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

QString GeneralGainText(double decibels)
{
    return GeneralForm(decibels) + QStringLiteral("dB");
}

namespace {

// A number as the value boxes take it: digits, at most one point and the given others; not
// empty, not "." and not "0".
bool IsNumberEntry(const QString& text, const QString& others)
{
    return !text.isEmpty() && text != "." && text != "0" && HasOnly(text, "." + others) && text.count('.') <= 1;
}

std::optional<int> FrequencyEntry(const QString& entered, const QString& others)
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
    if (!IsNumberEntry(text, others))
        return std::nullopt;
    return EncodeFrequencyClamped(ReadLeadingNumber(text), kilohertz) - CentreCode;
}

std::optional<int> QEntry(const QString& text, const QString& others)
{
    if (!IsNumberEntry(text, others))
        return std::nullopt;
    const double q = std::clamp(ReadLeadingNumber(text), QLowest, QHighest);
    return std::clamp(EncodeQ(q), 0, HighestQIndex);
}

} // namespace

std::optional<int> ParseFrequencyEntry(const QString& text)
{
    return FrequencyEntry(text, ",");
}

std::optional<int> ParsePlainFrequencyEntry(const QString& text)
{
    return FrequencyEntry(text, "");
}

std::optional<int> ParseQEntry(const QString& text)
{
    return QEntry(text, ",");
}

std::optional<int> ParsePlainQEntry(const QString& text)
{
    return QEntry(text, "");
}

std::optional<int> ParseTenthsGainEntry(const QString& entered)
{
    std::optional<QString> text = CheckedGainText(entered, ",");
    if (!text)
        return std::nullopt;
    const qsizetype point = text->indexOf('.');
    if (point >= 0)
        text->truncate(point + 2);
    const double decibels = std::clamp(ReadLeadingNumber(*text), -GainLimitDb, GainLimitDb);
    // The product is held in single precision before it is truncated, so 1.3 gives 13.
    return TruncateSafely(static_cast<float>(decibels * 10));
}

std::optional<int> ParseHalfDbGainEntry(const QString& text)
{
    return HalfDbGainEntry(text, ",", true);
}

std::optional<int> ParsePlainHalfDbGainEntry(const QString& text)
{
    return HalfDbGainEntry(text, "", false);
}

namespace {

// The position rule of the setters on an already printed step count: the whole part of the text,
// one step further from zero when the first decimal is 6 or more. The moved number keeps its
// decimals, so however it is printed its whole part is the printed whole part moved by one; printing
// it again as the count was printed would round it once more (9.97 moved is 10.97, not 11.0). A
// text printed with an exponent counts as its whole part.
int PositionOfPrintedSteps(double steps, QString (*print)(double))
{
    steps = std::clamp(steps, -IntegerLimit, IntegerLimit);
    const QString text = print(steps);
    if (text.contains('E') || text.contains('e'))
        return TruncateSafely(steps);
    const qsizetype point = text.indexOf('.');
    const int whole = TruncateSafely(text.left(point).toDouble());
    if (point >= 0 && point + 1 < text.size() && text.at(point + 1) > u'5')
        return whole + (text.startsWith('-') ? -1 : 1);
    return whole;
}

double StepsOfHertz(double hertz)
{
    return std::log(hertz * 0.001) / std::log(EditorConstants::FreqStepRatio);
}

QString TwoDecimals(double steps)
{
    return FormatC("%1.2f", steps);
}

QString ThreeDigitsTwoDecimals(double steps)
{
    return TwoDecimals(FormatC("%.2e", steps).toDouble());
}

int PositionOfHertz(double hertz, QString (*print)(double))
{
    if (!(hertz > 0))
        return LowestCode - CentreCode;
    return PositionOfPrintedSteps(StepsOfHertz(hertz), print);
}

// Tenths of a dB from hundredths truncated; a dropped digit above 5 rounds away from zero, below
// zero only when negative gains round too.
int TenthsOfHundredths(double decibels, bool roundNegative)
{
    const int hundredths = TruncateSafely(decibels * 100);
    int tenths = hundredths / 10;
    const int dropped = hundredths % 10;
    if (dropped > 5)
        ++tenths;
    else if (roundNegative && dropped < -5)
        --tenths;
    return tenths;
}

} // namespace

int FrequencyPositionOfHertz(double hertz)
{
    return PositionOfHertz(hertz, TwoDecimals);
}

int ThreeDigitFrequencyPositionOfHertz(double hertz)
{
    return PositionOfHertz(hertz, ThreeDigitsTwoDecimals);
}

int GeneralFrequencyPositionOfHertz(double hertz)
{
    return PositionOfHertz(hertz, GeneralForm);
}

int RoundedTenthsGainPosition(double decibels)
{
    return TenthsOfHundredths(decibels, true);
}

int PositiveRoundedTenthsGainPosition(double decibels)
{
    return TenthsOfHundredths(decibels, false);
}

int HalfDbGainPosition(double decibels)
{
    return TruncatedGainPosition(decibels, 2);
}

int TruncatedGainPosition(double decibels, int stepsPerDb)
{
    return TruncateSafely(decibels * stepsPerDb);
}

int QIndexOfArgument(double qIndex)
{
    return std::clamp(TruncateSafely(qIndex), 0, HighestQIndex);
}
