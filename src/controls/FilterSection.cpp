/*
 * Designs each section's digital filter and evaluates its response curve. Set and SetStage store
 * the parameters and recompute the curve at once. ComputeResponse skips the design for flat
 * sections. Otherwise, Design picks a formula by type from the prewarped k and the linear gain v,
 * and the coefficients go to the magnitude or phase kernel according to phaseMode. A process-wide
 * counter records each recomputation.
 */
#include "controls/FilterSection.h"

#include "controls/ResponseKernels.h"

#include <atomic>
#include <cmath>
#include <numbers>

namespace {

BiquadCoefficients Normalised(double b0, double b1, double b2, double a1, double a2, double d)
{
    // Divides every coefficient by the denominator's constant term d, so a0 becomes 1 as the
    // struct requires.
    return {b0 / d, b1 / d, b2 / d, 1, a1 / d, a2 / d};
}

BiquadCoefficients Peak(double k, double v, bool cut, double q)
{
    const double kk = k * k;
    // For a boost, the numerator's k/q term is widened by v, while the denominator keeps the plain
    // resonance.
    const double boosted = 1 + v * k / q + kk;
    const double plain = 1 + k / q + kk;
    const double boostedLow = 1 - v * k / q + kk;
    const double plainLow = 1 - k / q + kk;
    const double b1 = 2 * (kk - 1);
    if (!cut)
        return Normalised(boosted, b1, boostedLow, b1, plainLow, plain);
    // A cut is the boost's inverse: numerator and denominator trade places.
    return Normalised(plain, b1, plainLow, b1, boostedLow, boosted);
}

BiquadCoefficients LowShelf(double k, double v, bool cut, double q)
{
    const double kk = k * k;
    // The square root of v keeps the low shelf's gain at DC at exactly v: at z = 1 the numerator
    // sums to 4·v·k² and the denominator to 4·k². For example, +6 dB gives v ≈ 2 and a root ≈
    // 1.41.
    const double root = std::sqrt(v);
    const double shelfHigh = 1 + root * k / q + v * kk;
    const double shelfLow = 1 - root * k / q + v * kk;
    const double plainHigh = 1 + k / q + kk;
    const double plainLow = 1 - k / q + kk;
    if (!cut)
        return Normalised(shelfHigh, 2 * (v * kk - 1), shelfLow, 2 * (kk - 1), plainLow, plainHigh);
    return Normalised(plainHigh, 2 * (kk - 1), plainLow, 2 * (v * kk - 1), shelfLow, shelfHigh);
}

BiquadCoefficients HighShelf(double k, double v, bool cut, double q)
{
    const double kk = k * k;
    const double root = std::sqrt(v);
    if (!cut) {
        const double d = 1 + k / q + kk;
        return Normalised(v + root * k / q + kk, 2 * (kk - v), v - root * k / q + kk, 2 * (kk - 1),
                          1 - k / q + kk, d);
    }
    // The cut is not a plain swap of the boost. Its denominator divides the k/q and k² terms by
    // root and v, and the numerator and denominator are each divided by their own leading term, n
    // and d.
    const double n = v + root * k / q + kk;
    const double d = 1 + k / (root * q) + kk / v;
    return {(1 + k / q + kk) / n, 2 * (kk - 1) / n, (1 - k / q + kk) / n,
            1, 2 * (kk / v - 1) / d, (1 - k / (root * q) + kk / v) / d};
}

BiquadCoefficients SecondOrderLowPass(double k, double d, double s)
{
    // s = 1 gives the unscaled stage with damping d.
    const double kk = k * k / s;
    const double damping = d / s;
    return Normalised(kk, 2 * kk, kk, 2 * (kk - 1), 1 - damping * k + kk, 1 + damping * k + kk);
}

BiquadCoefficients SecondOrderHighPass(double k, double d, double s)
{
    // Here s multiplies k² instead.
    const double kk = s * k * k;
    return Normalised(1, -2, 1, 2 * (kk - 1), 1 - d * k + kk, 1 + d * k + kk);
}

BiquadCoefficients FirstOrderLowPass(double k)
{
    return {k / (k + 1), k / (k + 1), 0, 1, (k - 1) / (k + 1), 0};
}

// The branch each filter's phase runs on, so that curves are continuous across the corner.
ResponseKernels::PhaseBranch BranchOf(const FilterSection& section)
{
    ResponseKernels::PhaseBranch branch;
    switch (section.type) {
    case SectionType::HighPass2:
    case SectionType::HighPassStage2:
    case SectionType::HighPassStageScaled:
        branch.addBelowZero = true;
        break;
    case SectionType::LowPass2:
    case SectionType::AllPass1:
    case SectionType::LowPassStage2:
    case SectionType::LowPassStageScaled:
        branch.subtractAboveZero = true;
        break;
    case SectionType::AllPass2:
        branch.subtractAboveZero = true;
        branch.addAboveHz = section.freqHz;
        break;
    case SectionType::LowShelf:
        // Shelves pick the branch by the sign of their gain; at 0 dB neither flag is set.
        branch.subtractAboveZero = section.gainDb > 0;
        branch.addBelowZero = section.gainDb < 0;
        break;
    case SectionType::HighShelf:
        branch.addBelowZero = section.gainDb > 0;
        branch.subtractAboveZero = section.gainDb < 0;
        break;
    default:
        break;
    }
    return branch;
}

// Only ever read by benchmarks; one relaxed increment per 4096-point curve costs nothing.
std::atomic<std::uint64_t> computedResponses{0};

} // namespace

void FilterSection::Set(double gain, double frequency, double quality, int sectionType)
{
    gainDb = gain;
    freqHz = frequency;
    q = quality;
    type = sectionType;
    // The curve is computed in the mode phaseMode holds at this moment, so that flag must be set
    // before Set is called.
    ComputeResponse();
}

void FilterSection::SetStage(double gain, double frequency, double quality, int sectionType, float stageDamping,
                             float stageFreqScale)
{
    damping = stageDamping;
    freqScale = stageFreqScale;
    // The stage coefficients are stored first because Set computes the response at once and Design
    // reads them.
    Set(gain, frequency, quality, sectionType);
}

std::optional<BiquadCoefficients> FilterSection::Design() const
{
    // k is the bilinear transform's prewarped frequency at the grid's sample rate. v is the
    // magnitude of the gain as a ratio, so cut and boost share one v (+6 dB and -6 dB both give v
    // ≈ 2), and the sign travels in cut.
    const double k = std::tan(std::numbers::pi * freqHz / ResponseGrid::SampleRateHz);
    const double v = std::pow(10.0, std::fabs(gainDb) / 20);
    const bool cut = gainDb < 0;
    const double d = damping;
    switch (type) {
    case SectionType::Peak:
        return Peak(k, v, cut, q);
    case SectionType::LowShelf:
        return LowShelf(k, v, cut, q);
    case SectionType::HighShelf:
        return HighShelf(k, v, cut, q);
    case SectionType::HighPass2:
        // The plain second-order pass filters use damping 1/q with no frequency scaling.
        return SecondOrderHighPass(k, 1 / q, 1);
    case SectionType::LowPass2:
        return SecondOrderLowPass(k, 1 / q, 1);
    case SectionType::BandPass: {
        const double denominator = q * k * k + k + q;
        return Normalised(2 * k, 0, -2 * k, 2 * q * (k * k - 1), q * k * k - k + q, denominator);
    }
    case SectionType::AllPass1: {
        const double c = (k - 1) / (k + 1);
        return BiquadCoefficients{c, 1, 0, 1, c, 0};
    }
    case SectionType::LowPass1:
        return FirstOrderLowPass(k);
    case SectionType::HighPass1:
        return BiquadCoefficients{1 / (k + 1), -1 / (k + 1), 0, 1, (k - 1) / (k + 1), 0};
    case SectionType::Unity:
        return BiquadCoefficients{};
    case SectionType::LowPassStage1:
        return FirstOrderLowPass(k / d);
    case SectionType::LowPassStage2:
        return SecondOrderLowPass(k, d, 1);
    case SectionType::LowPassStageScaled:
        return SecondOrderLowPass(k, d, freqScale);
    case SectionType::HighPassStage1:
        return BiquadCoefficients{1 / (1 + d * k), -1 / (1 + d * k), 0, 1, (d * k - 1) / (1 + d * k), 0};
    case SectionType::HighPassStage2:
        return SecondOrderHighPass(k, d, 1);
    case SectionType::HighPassStageScaled:
        return SecondOrderHighPass(k, d, freqScale);
    case SectionType::AllPass2: {
        const double kk = k * k;
        const double denominator = 1 + k / q + kk;
        const double b0 = (1 - k / q + kk) / denominator;
        const double b1 = 2 * (kk - 1) / denominator;
        // The numerator is the denominator reversed (b0, b1, 1 against 1, b1, b0), which is what
        // makes the magnitude 1 at every frequency.
        return BiquadCoefficients{b0, b1, 1, 1, b1, b0};
    }
    default:
        // A type outside 1 to 17 gets no design, and ComputeResponse then writes a flat curve.
        return std::nullopt;
    }
}

std::uint64_t ComputedResponseCount()
{
    return computedResponses.load(std::memory_order_relaxed);
}

bool FilterSection::IsFlat() const
{
    // Only peak and shelf types carry gain. A pass filter at 0 dB still shapes the curve, so it is
    // not flat.
    const bool gainOnly = type == SectionType::Peak || type == SectionType::LowShelf || type == SectionType::HighShelf;
    return type == SectionType::Unity || (gainOnly && gainDb == 0);
}

void FilterSection::ComputeResponse()
{
    // The count is taken before the flat shortcut, so flat sections are counted too.
    computedResponses.fetch_add(1, std::memory_order_relaxed);
    // The flat shortcut writes exact zeros instead of relying on the kernels to cancel B against
    // A.
    const std::optional<BiquadCoefficients> design = IsFlat() ? std::nullopt : Design();
    if (!design)
        curve.fill(0.0);
    else if (phaseMode)
        ResponseKernels::Phase(*design, BranchOf(*this), curve.data());
    else
        ResponseKernels::Magnitude(*design, curve.data());
}
