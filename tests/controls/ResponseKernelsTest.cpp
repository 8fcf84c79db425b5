// The vectorised response arithmetic against the scalar arithmetic it replaced, kept here as the
// reference, on every instruction set Highway built that this processor runs.
#include "controls/CutFilterStages.h"
#include "controls/Plot.h"
#include "controls/ResponseGrid.h"
#include "protocol/EditorConstants.h"

#include <hwy/targets.h>

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

using EditorConstants::PhaseLimit;
using EditorConstants::PhaseScale;

// Half a turn in phase units. The unwrap adds or subtracts it to move an atan result, which covers
// only half a turn, onto the side each section type expects.
constexpr double HalfTurn = PhaseScale * std::numbers::pi;
constexpr double Tolerance = 1e-6; // dB or phase units

// High-passes lift negative phases. Low-passes and AllPass1 drop positive ones. AllPass2 drops
// positives, then lifts again above its centre frequency. Shelves choose the direction by the sign
// of their gain, and flat gains leave the value alone.
double ReferenceUnwrap(const FilterSection& section, double value, double hz)
{
    switch (section.type) {
    case SectionType::HighPass2:
    case SectionType::HighPassStage2:
    case SectionType::HighPassStageScaled:
        return value < 0 ? value + HalfTurn : value;
    case SectionType::LowPass2:
    case SectionType::AllPass1:
    case SectionType::LowPassStage2:
    case SectionType::LowPassStageScaled:
        return value > 0 ? value - HalfTurn : value;
    case SectionType::AllPass2:
        if (value > 0)
            value -= HalfTurn;
        return hz > section.freqHz ? value + HalfTurn : value;
    case SectionType::LowShelf:
        if (section.gainDb > 0 && value > 0)
            return value - HalfTurn;
        if (section.gainDb < 0 && value < 0)
            return value + HalfTurn;
        return value;
    case SectionType::HighShelf:
        if (section.gainDb > 0 && value < 0)
            return value + HalfTurn;
        if (section.gainDb < 0 && value > 0)
            return value - HalfTurn;
        return value;
    default:
        return value;
    }
}

// If Design yields nothing, the curve is all zeros.
std::array<double, ResponseGrid::Points> ReferenceCurve(const FilterSection& section)
{
    std::array<double, ResponseGrid::Points> curve{};
    const std::optional<BiquadCoefficients> design = section.Design();
    if (!design)
        return curve;
    const BiquadCoefficients& c = *design;
    const auto& grid = ResponseGrid::Table();
    for (std::size_t i = 0; i < curve.size(); ++i) {
        const ResponseGrid::Point& g = grid[i];
        // a and b are the denominator and numerator, evaluated from the grid's precomputed cosines
        // and sines. The magnitude is 10 log10(|b|² / |a|²), which is 20 log10 |b/a|.
        const std::complex<double> a{c.a0 + c.a1 * g.cos1 + c.a2 * g.cos2, c.a1 * g.sin1 + c.a2 * g.sin2};
        const std::complex<double> b{c.b0 + c.b1 * g.cos1 + c.b2 * g.cos2, c.b1 * g.sin1 + c.b2 * g.sin2};
        if (!section.phaseMode) {
            curve[i] = 10 * std::log10(std::norm(b) / std::norm(a));
            continue;
        }
        // r and -p are the real and imaginary parts of b times conj(a), so -atan(p / r) is the
        // phase of b/a within half a turn.
        const double p = a.imag() * b.real() - a.real() * b.imag();
        const double r = a.real() * b.real() + a.imag() * b.imag();
        curve[i] = ReferenceUnwrap(section, -std::atan(p / r) * PhaseScale, g.hz);
    }
    return curve;
}

// Folds by 2 x PhaseLimit at most twice, so sums beyond three limits stay outside the range.
double ReferenceFold(double sum)
{
    if (sum > PhaseLimit) {
        sum -= 2 * PhaseLimit;
        if (sum > PhaseLimit)
            sum -= 2 * PhaseLimit;
    } else if (sum < -PhaseLimit) {
        sum += 2 * PhaseLimit;
        if (sum < -PhaseLimit)
            sum += 2 * PhaseLimit;
    }
    return sum;
}

// damping and freqScale only matter to SetStage. Cut-filter stages take them from CutFilterStages.
struct Case {
    std::string what;
    double gain, hz, q;
    int type;
    float damping = 0, freqScale = 0;
};

// Every section type at the ends and the middle of the range, boosts and cuts, narrow and wide,
// and every stage of every cut-filter slope in both directions.
std::vector<Case> Cases()
{
    // Each type from Peak to AllPass2 gets 3 frequencies x 3 gains x 2 Qs = 18 cases, with fixed
    // non-zero damping and frequency scale.
    std::vector<Case> cases;
    for (int type = SectionType::Peak; type <= SectionType::AllPass2; ++type)
        for (const double hz : {20.0, 1000.0, 19000.0})
            for (const double gain : {-15.0, 0.0, 6.0})
                for (const double q : {0.4, 20.0})
                    cases.push_back({"type " + std::to_string(type) + " " + std::to_string(hz) + " Hz " +
                                         std::to_string(gain) + " dB Q " + std::to_string(q),
                                     gain, hz, q, type, 0.7654f, 0.389f});
    // Slope codes 1 to 20 run in both directions, and each of their stages is tested at both ends
    // of the range with zero gain and Q 0.05.
    for (int code = 1; code <= 20; ++code)
        for (const bool highPass : {true, false})
            for (const CutStage& stage : CutFilterStages(code, highPass))
                for (const double hz : {20.0, 20000.0})
                    cases.push_back({"slope " + std::to_string(code) + (highPass ? " high-pass " : " low-pass ") +
                                         std::to_string(hz) + " Hz stage type " + std::to_string(stage.sectionType),
                                     0, hz, 0.05, stage.sectionType, stage.damping, stage.freqScale});
    return cases;
}

// Runs the check once per instruction set this processor offers, then restores the choice.
template <class Check>
void OnEveryInstructionSet(Check check)
{
    // Each pass pins Highway to one target. Setting 0 at the end returns dispatch to every
    // supported target.
    for (const std::int64_t target : hwy::SupportedAndGeneratedTargets()) {
        hwy::SetSupportedTargetsForTest(target);
        SCOPED_TRACE(hwy::TargetName(target));
        check();
    }
    hwy::SetSupportedTargetsForTest(0);
}

TEST(ResponseKernels, SectionCurvesMatchTheScalarArithmetic)
{
    auto section = std::make_unique<FilterSection>();
    for (const bool phase : {false, true})
        for (const Case& c : Cases()) {
            section->phaseMode = phase;
            section->SetStage(c.gain, c.hz, c.q, c.type, c.damping, c.freqScale);
            // The reference is scalar and independent of the target, so it is computed once per
            // case.
            const auto expected = ReferenceCurve(*section);
            OnEveryInstructionSet([&] {
                section->ComputeResponse();
                for (std::size_t i = 0; i < expected.size(); ++i)
                    ASSERT_NEAR(section->curve[i], expected[i], Tolerance)
                        << c.what << (phase ? " phase" : " dB") << " at point " << i;
            });
        }
}

TEST(ResponseKernels, FlatSectionsAreExactlyZero)
{
    // Type 18 lies past the list of section types and must still read flat.
    const Case flat[] = {{"unity", 6, 1000, 1, SectionType::Unity},
                         {"peak at 0 dB", 0, 1000, 1, SectionType::Peak},
                         {"low shelf at 0 dB", 0, 50, 2, SectionType::LowShelf},
                         {"high shelf at 0 dB", 0, 12000, 0.5, SectionType::HighShelf},
                         {"type beyond the list", 6, 1000, 1, 18}};
    auto section = std::make_unique<FilterSection>();
    for (const bool phase : {false, true})
        for (const Case& c : flat) {
            // Filling with 7 first means that a zero read afterwards proves Set wrote every point.
            section->curve.fill(7);
            section->phaseMode = phase;
            section->Set(c.gain, c.hz, c.q, c.type);
            for (double value : section->curve)
                ASSERT_EQ(value, 0.0) << c.what;
        }
}

// Totals add exactly what the scalar loop added, so they must be equal to the bit.
TEST(ResponseKernels, ChannelTotalsEqualTheScalarSum)
{
    // The whole plot is rebuilt per target, so the totals come from that target's kernels.
    OnEveryInstructionSet([&] {
        for (const bool phase : {false, true}) {
            Plot plot(nullptr);
            plot.SetPhaseMode(phase);
            for (int band = 0; band < 7; ++band)
                plot.Section(band).Set(band % 2 ? 12 : -12, 40.0 * std::pow(3.0, band), 0.7, SectionType::Peak);
            plot.Section(7).Set(0, 300, 0.7, SectionType::AllPass2);
            plot.Section(Plot::LowCutSection).Set(0, 300, 0.7, SectionType::HighPass2);
            plot.Section(Plot::HighCutSection).Set(0, 400, 0.7, SectionType::LowPass2);
            plot.DrawTotal(0);
            for (std::size_t i = 0; i < ResponseGrid::Points; ++i) {
                double sum = 0;
                for (int s = 0; s < Plot::TotalSection; ++s)
                    sum += plot.Section(s).curve[i];
                // Exact equality holds because the total adds the same values in the same order as
                // this loop.
                ASSERT_EQ(plot.Section(Plot::TotalSection).curve[i], phase ? ReferenceFold(sum) : sum)
                    << (phase ? "phase" : "dB") << " at point " << i;
            }
        }
    });
}

} // namespace
