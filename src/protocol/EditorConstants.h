#pragma once

#include "platform/core/TColor.h"

#include <array>
#include <numbers>
#include <string_view>

// The constants and tables the whole editor shares. All fixed; nothing changes at run time.
namespace EditorConstants {

inline constexpr std::string_view ProgramTitle = "KORVANE ZPT-550 DSP Processor Editor";
inline constexpr std::string_view EditorVersion = "V1.0";
// The processor's factory address; only ever contacted when the user's network holds it.
inline constexpr std::string_view DefaultDeviceIp = "192.168.1.101";

// Band types 0 to 6 and, last, the bypass caption; 12 characters each.
inline constexpr std::array<std::string_view, 8> EqTypeNames = {
    " Peak       ", " Low Shelf  ", " High Shelf ", " Low Cut    ",
    " High Cut   ", " Allpass 1  ", " Allpass 2  ", "   BYPASS   ",
};
inline constexpr int EqBypassCaption = 7;

inline constexpr float SampleRateKHz = 48.0f;
inline constexpr float DelaySpeedOfSound = 343.5f;
// Ratio between neighbouring frequency codes: 30 codes per octave.
inline constexpr double FreqStepRatio = 1.023373891996775;
// Radians to phase units of 10 degrees.
inline constexpr double PhaseScale = 18.0 / 180.0 * 180.0 * (1.0 / std::numbers::pi);
inline constexpr double PhaseLimit = 18.0;
inline constexpr double ShelfCutMaxQ = 3.0;
inline constexpr double ShelfCutQ = 0.71;
// Pixels between a response plot's left edge and the start of its frequency axis.
inline constexpr double PlotAxisLeft = 42.0;

// Compressor ratios by ratio index; index 15 is the limiter.
inline constexpr int CompRatioLimitIndex = 15;
inline constexpr std::array<std::string_view, 16> CompRatioTexts = {
    "1.0", "1.1", "1.3", "1.5", "1.7", "2.0", "2.5", "3.0",
    "3.5", "4.0", "5.0", "6.0", "8.0", "10.0", "20.0", "Limit",
};
inline constexpr std::array<double, 16> CompRatioValues = {
    1.0, 1.1, 1.3, 1.5, 1.7, 2.0, 2.5, 3.0, 3.5, 4.0, 5.0, 6.0, 8.0, 10.0, 20.0, 20.1,
};

// Cut-filter slope types 0 to 20: their names and filter codes.
// Filter codes: 0 bypass; 1-8 Butterworth of order 1-8; 9-16 Bessel of order 1-8;
// 17-20 Linkwitz-Riley 12, 24, 36 and 48 dB per octave.
inline constexpr std::array<std::string_view, 21> CutFilterTypeNames = {
    "  BYPASS   ", "BUTTER-06dB", "BESSEL-06dB", "BUTTER-12dB", "BESSEL-12dB", "LINK/R-12dB",
    "BUTTER-18dB", "BESSEL-18dB", "BUTTER-24dB", "BESSEL-24dB", "LINK/R-24dB", "BUTTER-30dB",
    "BESSEL-30dB", "BUTTER-36dB", "BESSEL-36dB", "LINK/R-36dB", "BUTTER-42dB", "BESSEL-42dB",
    "BUTTER-48dB", "BESSEL-48dB", "LINK/R-48dB",
};
inline constexpr std::array<int, 21> CutFilterTypeCodes = {
    0, 1, 9, 2, 10, 17, 3, 11, 4, 12, 18, 5, 13, 6, 14, 19, 7, 15, 8, 16, 20,
};
inline constexpr int FirstBesselCode = 9;
inline constexpr int FirstLinkwitzRileyCode = 17;

// Stage coefficients of the cascaded sections, by filter code 0 to 16.
// Butterworth (1-8): entry 0 is 1 when there is a first-order stage; entries 1-4 are
// the damping d of the second-order stages.
// Bessel (9-16): entry 0 is the first-order stage's d; entry 1 is 0; entries 2-9 are
// (d, frequency scale s) pairs of the scaled second-order stages.
// Linkwitz-Riley codes take the Butterworth rows 1-4 with every stage twice.
inline constexpr std::array<std::array<float, 10>, 17> CutSectionQTables = {{
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {1.0f, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 1.4142f, 0, 0, 0, 0, 0, 0, 0, 0},
    {1.0f, 1.0f, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0.7654f, 1.8478f, 0, 0, 0, 0, 0, 0, 0},
    {1.0f, 0.618f, 1.618f, 0, 0, 0, 0, 0, 0, 0},
    {0, 0.5176f, 1.4142f, 1.9319f, 0, 0, 0, 0, 0, 0},
    {1.0f, 0.445f, 1.247f, 1.8019f, 0, 0, 0, 0, 0, 0},
    {0, 0.3902f, 1.1111f, 1.6629f, 1.9616f, 0, 0, 0, 0, 0},
    {1.0f, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 1.3617f, 0.618f, 0, 0, 0, 0, 0, 0},
    {0.756f, 0, 0.9996f, 0.4772f, 0, 0, 0, 0, 0, 0},
    {0, 0, 1.3397f, 0.4889f, 0.7743f, 0.389f, 0, 0, 0, 0},
    {0.6656f, 0, 1.1402f, 0.4128f, 0.6216f, 0.3245f, 0, 0, 0, 0},
    {0, 0, 1.2217f, 0.3887f, 0.9686f, 0.3505f, 0.5131f, 0.2756f, 0, 0},
    {0.5937f, 0, 1.0944f, 0.3395f, 0.8304f, 0.3011f, 0.4332f, 0.2381f, 0, 0},
    {0, 0, 1.1112f, 0.3126f, 0.9754f, 0.2979f, 0.7202f, 0.2621f, 0.3728f, 0.2087f},
}};

// The response section type that draws each EQ band type (Peak, Low Shelf, High Shelf,
// Low Pass, High Pass, Allpass 1, Allpass 2).
inline constexpr std::array<int, 7> EqTypeToSection = {1, 2, 3, 5, 4, 7, 17};

// The Q of each Q code: 128 * 2^((i - 100) / 12), twelve steps per octave.
inline constexpr std::array<double, 101> QValueTable = {
    0.40, 0.42, 0.45, 0.47, 0.50, 0.53, 0.56, 0.59, 0.63, 0.67,
    0.71, 0.75, 0.79, 0.84, 0.89, 0.94, 1.00, 1.06, 1.12, 1.19,
    1.26, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8, 1.9, 2.0, 2.1,
    2.2, 2.4, 2.5, 2.7, 2.8, 3.0, 3.2, 3.4, 3.6, 3.8,
    4.0, 4.2, 4.5, 4.8, 5.0, 5.3, 5.7, 6.0, 6.3, 6.7,
    7.1, 7.6, 8.0, 8.5, 9.0, 9.5, 10.1, 10.7, 11.3, 12.0,
    12.7, 13.5, 14.0, 15.0, 16.0, 17.0, 18.0, 19.0, 20.0, 21.0,
    23.0, 24.0, 25.0, 27.0, 29.0, 30.0, 32.0, 34.0, 36.0, 38.0,
    40.0, 43.0, 45.0, 48.0, 51.0, 54.0, 57.0, 60.0, 64.0, 68.0,
    72.0, 76.0, 81.0, 85.0, 91.0, 96.0, 102.0, 108.0, 114.0, 121.0,
    128.0,
};

// Unit spellings the typed-entry boxes accept behind a number.
struct UnitSuffixGroups {
    std::array<std::string_view, 4> decibels;
    std::array<std::string_view, 4> milliseconds;
    std::array<std::string_view, 2> metres;
    std::array<std::string_view, 4> feet;
};
inline constexpr UnitSuffixGroups UnitSuffixes = {
    {"dB", "DB", "db", "Db"},
    {"ms", "Ms", "mS", "MS"},
    {"m", "M"},
    {"ft", "Ft", "fT", "FT"},
};

// Curve colour of each channel 0 to 15.
inline constexpr std::array<TColor, 16> CurveColors = {
    clMaroon, clGreen, clOlive, clNavy, clPurple, clTeal, 0xA56E3A, clGray,
    clRed, clLime, clYellow, clBlue, clFuchsia, clAqua, clSkyBlue, clCream,
};

// Marker and row colour of each EQ band: fourteen colours, three times over.
inline constexpr std::array<TColor, 14> BandMarkerColorCycle = {
    clRed, clYellow, clFuchsia, clAqua, clLime, clBlue, clSkyBlue,
    clPurple, clTeal, clMaroon, clCream, clOlive, clGray, clNavy,
};
inline constexpr std::array<TColor, 42> BandMarkerColors = [] {
    std::array<TColor, 42> colors{};
    for (std::size_t i = 0; i < colors.size(); ++i)
        colors[i] = BandMarkerColorCycle[i % BandMarkerColorCycle.size()];
    return colors;
}();

// Level-meter thresholds in dB.
inline constexpr std::array<float, 9> InputMeterScale = {-50, -40, -30, -20, -5, 0, 5, 10, 16};
inline constexpr std::array<float, 8> OutputMeterScale = {-50, -30, -10, -5, 0, 5, 10, 16};

} // namespace EditorConstants
