#include "protocol/ValueCoding.h"

#include "protocol/EditorConstants.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

// Truncation toward zero that stays defined for values no int can hold.
int TruncateToInt(long double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<long double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= static_cast<long double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// An extended-precision value rounded to a double; beyond a double's range it becomes an
// infinity, which the conversion itself leaves undefined.
double RoundToDouble(long double value)
{
    constexpr double infinity = std::numeric_limits<double>::infinity();
    if (std::fabs(value) > static_cast<long double>(std::numeric_limits<double>::max()))
        return value > 0 ? infinity : -infinity;
    return static_cast<double>(value);
}

// A code plus an offset, held to what an int can hold.
int SaturatingAdd(int code, int offset)
{
    return static_cast<int>(std::clamp(static_cast<long long>(code) + offset,
                                       static_cast<long long>(std::numeric_limits<int>::min()),
                                       static_cast<long long>(std::numeric_limits<int>::max())));
}

// The first digit after the decimal point of v written in plain decimal notation
// with 15 significant digits (never in exponent form).
int FirstDecimalDigit(double v)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.14e", std::fabs(v));
    // text is "d.dddddddddddddde[+-]xx": 15 significant digits and the decimal exponent.
    const int exponent = std::atoi(text + 17);
    const int digitIndex = exponent + 1; // index among the significant digits
    if (digitIndex < 0 || digitIndex > 14)
        return 0;
    const int position = digitIndex == 0 ? 0 : digitIndex + 1; // skip the point after the first digit
    return text[position] - '0';
}

constexpr long double FeetPerMetre = 0.304803706413069968L;
constexpr int HighestFrequencyCode = 300;
constexpr int FrequencyCentreCode = 170;
constexpr int HighestGainCode = 240;
constexpr int ZeroGainCode = 120;

} // namespace

int EncodeFrequency(double hertz)
{
    if (!(hertz > 0))
        return 0;
    const double t = std::log(hertz * 0.001);
    const double u = std::log(EditorConstants::FreqStepRatio);
    const double v = static_cast<double>(static_cast<long double>(t) / u + FrequencyCentreCode);
    const int k = TruncateToInt(v);
    return v - k > 0.5 ? SaturatingAdd(k, 1) : k;
}

double DecodeFrequency(int code)
{
    const int held = std::clamp(code, 0, HighestFrequencyCode);
    return static_cast<double>(1000.0L * std::pow(static_cast<long double>(EditorConstants::FreqStepRatio),
                                                  held - FrequencyCentreCode));
}

int EncodeGain(double decibels)
{
    const double tenths = RoundToDouble(static_cast<long double>(decibels) * 10);
    return SaturatingAdd(TruncateToInt(tenths), ZeroGainCode);
}

double DecodeGain(int code)
{
    return static_cast<double>((std::clamp(code, 0, HighestGainCode) - ZeroGainCode) * 0.1L);
}

int EncodeQ(double q)
{
    if (q == 0)
        return 0;
    double v = static_cast<double>(std::log(128.0L / q) / std::log(1.0596L));
    if (!std::isfinite(v))
        return 0;
    if (FirstDecimalDigit(v) >= 5)
        v += 1;
    return 100 - TruncateToInt(v);
}

double DecodeQ(std::uint8_t code)
{
    const auto& table = EditorConstants::QValueTable;
    return code < table.size() ? table[code] : table.back();
}

int DelayToSamples(double value, int unit)
{
    const long double samplesPerMs = EditorConstants::SampleRateKHz;
    const long double samplesForMetres = value * samplesPerMs * 1000 / EditorConstants::DelaySpeedOfSound;
    switch (unit) {
    case DelayUnitMetres:
        return TruncateToInt(samplesForMetres);
    case DelayUnitFeet:
        return TruncateToInt(samplesForMetres * FeetPerMetre);
    default:
        return TruncateToInt(value * samplesPerMs);
    }
}
