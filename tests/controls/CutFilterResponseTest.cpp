#include "controls/CutFilterStages.h"
#include "controls/FilterSection.h"
#include "controls/ResponseGrid.h"
#include "protocol/EditorConstants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <memory>
#include <numbers>
#include <string>

// The cut filters checked against the filters they are meant to be: the analog Butterworth,
// Bessel (normalised to -3 dB at the corner) or Linkwitz-Riley low-pass of the slope's order,
// taken to 96 kHz by the bilinear transform pre-warped at the corner. That transform maps the
// digital frequency f onto the analog frequency tan(pi f / fs) / tan(pi f0 / fs) of the
// prototype normalised to 1 rad/s; a high-pass is the prototype at the reciprocal frequency.
namespace {

using Complex = std::complex<double>;

enum class Family { Bypass, Butterworth, Bessel, LinkwitzRiley };

struct Slope {
    Family family;
    int order;
    double besselCorner = 1; // the 3 dB frequency of the delay-normalised Bessel prototype
};

double Factorial(int n)
{
    return n <= 1 ? 1.0 : n * Factorial(n - 1);
}

// Reverse Bessel polynomial of order n: sum of (2n - k)! / (2^(n - k) k! (n - k)!) s^k.
Complex BesselPolynomial(int n, Complex s)
{
    Complex sum = 0;
    for (int k = 0; k <= n; ++k)
        sum += Factorial(2 * n - k) / (std::pow(2.0, n - k) * Factorial(k) * Factorial(n - k)) * std::pow(s, k);
    return sum;
}

// Bessel low-pass with unit group delay at DC: theta(0) / theta(s).
double BesselDelayNormalisedDb(int n, double omega)
{
    return 20 * std::log10(std::abs(BesselPolynomial(n, 0) / BesselPolynomial(n, Complex(0, omega))));
}

// The frequency at which the delay-normalised Bessel low-pass is 3 dB down.
double BesselCornerOmega(int n)
{
    const double halfPowerDb = 10 * std::log10(0.5);
    double low = 0.1, high = 10;
    for (int i = 0; i < 100; ++i) {
        const double middle = (low + high) / 2;
        (BesselDelayNormalisedDb(n, middle) > halfPowerDb ? low : high) = middle;
    }
    return (low + high) / 2;
}

double ButterworthDb(int n, double omega)
{
    return -10 * std::log10(1 + std::pow(omega, 2 * n));
}

// The analog low-pass prototype's magnitude at omega (1 rad/s = the corner).
double PrototypeDb(Slope slope, double omega)
{
    switch (slope.family) {
    case Family::Bypass:
        return 0;
    case Family::Butterworth:
        return ButterworthDb(slope.order, omega);
    case Family::Bessel:
        return BesselDelayNormalisedDb(slope.order, omega * slope.besselCorner);
    case Family::LinkwitzRiley:
        return 2 * ButterworthDb(slope.order / 2, omega);
    }
    return 0;
}

Slope SlopeOfCode(int code)
{
    if (code == 0)
        return {Family::Bypass, 0};
    if (code <= 8)
        return {Family::Butterworth, code};
    if (code <= 16)
        return {Family::Bessel, code - 8, BesselCornerOmega(code - 8)};
    return {Family::LinkwitzRiley, 2 * (code - 16)};
}

double ReferenceDb(Slope slope, bool highPass, double cornerHz, double hz)
{
    const double fs = ResponseGrid::SampleRateHz;
    const double omega = std::tan(std::numbers::pi * hz / fs) / std::tan(std::numbers::pi * cornerHz / fs);
    return PrototypeDb(slope, highPass ? 1 / omega : omega);
}

TEST(CutFilterResponse, EverySlopeMatchesItsAnalogPrototypeFrom20HzTo20kHz)
{
    auto stage = std::make_unique<FilterSection>();
    const auto& codes = EditorConstants::CutFilterTypeCodes;
    for (std::size_t slopeType = 0; slopeType < codes.size(); ++slopeType) {
        const Slope slope = SlopeOfCode(codes[slopeType]);
        for (const bool highPass : {true, false}) {
            for (const double cornerHz : {40.0, 1000.0, 12000.0}) {
                std::array<double, ResponseGrid::Points> cascade{};
                for (const CutStage& s : CutFilterStages(codes[slopeType], highPass)) {
                    stage->SetStage(0, cornerHz, 0.05, s.sectionType, s.damping, s.freqScale);
                    for (std::size_t i = 0; i < cascade.size(); ++i)
                        cascade[i] += stage->curve[i];
                }
                double worst = 0;
                for (int i = 0; i < ResponseGrid::Points; ++i) {
                    const double hz = ResponseGrid::Frequency(i);
                    if (hz < 20 || hz > 20000)
                        continue;
                    const double error = cascade[static_cast<std::size_t>(i)] - ReferenceDb(slope, highPass, cornerHz, hz);
                    worst = std::max(worst, std::fabs(error));
                }
                // The order-8 Bessel stages, kept to four digits in the table, sit about 0.1 dB
                // from the textbook filter in the stop band.
                const double tolerance = codes[slopeType] == 16 ? 0.11 : 0.1;
                EXPECT_LT(worst, tolerance) << EditorConstants::CutFilterTypeNames[slopeType]
                                      << (highPass ? " high-pass at " : " low-pass at ") << cornerHz << " Hz";
            }
        }
    }
}

TEST(CutFilterResponse, StageCounts)
{
    const struct {
        int code;
        std::size_t stages;
    } cases[] = {{0, 0}, {1, 1}, {2, 1}, {8, 4}, {9, 1}, {11, 2}, {16, 4}, {17, 2}, {19, 4}, {20, 4}, {21, 0}, {-1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(CutFilterStages(c.code, true).size(), c.stages) << c.code;
}

TEST(CutFilterResponse, DirectionPicksTheStageTypes)
{
    const auto low = CutFilterStages(13, false);
    const auto high = CutFilterStages(13, true);
    ASSERT_EQ(low.size(), 3u);
    EXPECT_EQ(low[0].sectionType, SectionType::LowPassStage1);
    EXPECT_EQ(low[1].sectionType, SectionType::LowPassStageScaled);
    EXPECT_EQ(high[0].sectionType, SectionType::HighPassStage1);
    EXPECT_EQ(high[2].sectionType, SectionType::HighPassStageScaled);
    EXPECT_FLOAT_EQ(high[2].damping, 0.6216f);
    EXPECT_FLOAT_EQ(high[2].freqScale, 0.3245f);
    EXPECT_EQ(CutFilterStages(4, true)[0].sectionType, SectionType::HighPassStage2);
}

} // namespace
