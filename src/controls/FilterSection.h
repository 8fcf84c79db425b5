#pragma once

#include "controls/SectionCurve.h"

#include <cstdint>
#include <optional>

// Section types: which first- or second-order filter a section draws.
namespace SectionType {
inline constexpr int Peak = 1;
inline constexpr int LowShelf = 2;
inline constexpr int HighShelf = 3;
inline constexpr int HighPass2 = 4;
inline constexpr int LowPass2 = 5;
inline constexpr int BandPass = 6;
inline constexpr int AllPass1 = 7;
inline constexpr int LowPass1 = 8;
inline constexpr int HighPass1 = 9;
inline constexpr int Unity = 10;
// Cut-filter stages: one factor of a normalised analog prototype, 1/(1 + d s) or
// 1/(1 + d s + s_scale s^2), with s replaced by 1/s for the high-pass stages.
inline constexpr int LowPassStage1 = 11;
inline constexpr int LowPassStage2 = 12;
inline constexpr int LowPassStageScaled = 13;
inline constexpr int HighPassStage1 = 14;
inline constexpr int HighPassStage2 = 15;
inline constexpr int HighPassStageScaled = 16;
inline constexpr int AllPass2 = 17;
} // namespace SectionType

// H(z) = (b0 + b1 z^-1 + b2 z^-2) / (a0 + a1 z^-1 + a2 z^-2), a0 always 1.
struct BiquadCoefficients {
    double b0 = 1, b1 = 0, b2 = 0;
    double a0 = 1, a1 = 0, a2 = 0;
};

// One filter of a channel, designed by the bilinear transform at 96 kHz, and its response on
// the response grid: magnitude in dB, or phase in units of 10 degrees.
struct FilterSection {
    float damping = 0;   // stage coefficient d of the stage types
    float freqScale = 0; // stage coefficient s of the scaled second-order stages
    bool phaseMode = false;
    int type = SectionType::HighShelf;
    double freqHz = 1000;
    double gainDb = 0;
    double q = 0.4;
    SectionCurve curve;

    void Set(double gain, double frequency, double quality, int sectionType);
    void SetStage(double gain, double frequency, double quality, int sectionType, float stageDamping,
                  float stageFreqScale);
    // Recomputes every point in the section's own mode. A type without a design gives a flat
    // curve (0 dB, zero phase), and so does a flat section, without any arithmetic.
    void ComputeResponse();
    // Unity, or a peak or shelf at 0 dB: B equals A, so the response is exactly 0 in either mode.
    bool IsFlat() const;
    // The coefficients of the section's type, or nothing for a type outside 1 to 17.
    std::optional<BiquadCoefficients> Design() const;
};

// How many responses FilterSection::ComputeResponse has computed in this process, for the
// benchmarks to tell how much curve work a window operation causes.
std::uint64_t ComputedResponseCount();
