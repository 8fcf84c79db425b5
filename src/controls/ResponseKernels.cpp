// Compiled once per instruction set by Highway's foreach_target; the dispatcher at the end picks
// the best one the processor has on first use.
#undef HWY_TARGET_INCLUDE
// The path names this same file so that foreach_target includes it again for every instruction
// set; the HWY_NAMESPACE block is compiled on each pass, and the HWY_ONCE block only on the last.
#define HWY_TARGET_INCLUDE "controls/ResponseKernels.cpp"
#include <hwy/foreach_target.h> // must come before highway.h

#include <hwy/highway.h>
// After highway.h, per target.
#include <hwy/contrib/math/math-inl.h>

#include "controls/ResponseGrid.h"
#include "controls/ResponseKernels.h"
#include "protocol/EditorConstants.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>

#ifndef ZPT_RESPONSE_GRID_COLUMNS
#define ZPT_RESPONSE_GRID_COLUMNS
namespace ResponseKernels {

// The response grid as one aligned array per quantity, for whole-vector loads.
struct GridColumns {
    // The guard around this struct keeps it to one definition across the repeated passes. Each
    // column is a copy of one field of the grid table. The 64-byte alignment is what lets the
    // aligned hn::Load in At read at every index that is a multiple of the lane count.
    alignas(64) std::array<double, ResponseGrid::Points> hz;
    alignas(64) std::array<double, ResponseGrid::Points> cos1;
    alignas(64) std::array<double, ResponseGrid::Points> sin1;
    alignas(64) std::array<double, ResponseGrid::Points> cos2;
    alignas(64) std::array<double, ResponseGrid::Points> sin2;
};

// Every target's kernels share one instance, built on the first call.
const GridColumns& Columns();

} // namespace ResponseKernels
#endif

HWY_BEFORE_NAMESPACE();
namespace ResponseKernels {
namespace HWY_NAMESPACE {

namespace hn = hwy::HWY_NAMESPACE;
using D = hn::ScalableTag<double>;
using V = hn::Vec<D>;

// A and B at the points from i on, each term added as the scalar arithmetic adds it.
struct Evaluated {
    // The real parts add each coefficient times a cos column, and the imaginary parts add each
    // coefficient times a sin column.
    V aRe, aIm, bRe, bIm;
};

struct Coefficients {
    V b0, b1, b2, a0, a1, a2;

    // Each coefficient is broadcast to every lane once per call, so the loop bodies only load grid
    // columns.
    explicit Coefficients(const BiquadCoefficients& c)
        : b0(hn::Set(D(), c.b0)), b1(hn::Set(D(), c.b1)), b2(hn::Set(D(), c.b2)), a0(hn::Set(D(), c.a0)),
          a1(hn::Set(D(), c.a1)), a2(hn::Set(D(), c.a2))
    {
    }

    // i must be a multiple of the lane count, because the loads are aligned.
    Evaluated At(const GridColumns& g, std::size_t i) const
    {
        const D d;
        const V c1 = hn::Load(d, g.cos1.data() + i);
        const V s1 = hn::Load(d, g.sin1.data() + i);
        const V c2 = hn::Load(d, g.cos2.data() + i);
        const V s2 = hn::Load(d, g.sin2.data() + i);
        return {hn::Add(hn::Add(a0, hn::Mul(a1, c1)), hn::Mul(a2, c2)), hn::Add(hn::Mul(a1, s1), hn::Mul(a2, s2)),
                hn::Add(hn::Add(b0, hn::Mul(b1, c1)), hn::Mul(b2, c2)), hn::Add(hn::Mul(b1, s1), hn::Mul(b2, s2))};
    }
};

// Computes |B|^2 / |A|^2 from the two norms, without a square root; 10·log10 of that ratio equals
// 20·log10 |B/A|. For example, a ratio of 4 gives 10·0.602 ≈ 6.02 dB.
void MagnitudeOn(const BiquadCoefficients& c, double* HWY_RESTRICT curve)
{
    const D d;
    const std::size_t lanes = hn::Lanes(d);
    const GridColumns& g = Columns();
    const Coefficients k(c);
    const V ten = hn::Set(d, 10.0);
    const V zero = hn::Zero(d);
    const V infinity = hn::Set(d, std::numeric_limits<double>::infinity());
    // The stores are unaligned, so curve needs no particular alignment.
    for (std::size_t i = 0; i < ResponseGrid::Points; i += lanes) {
        const Evaluated e = k.At(g, i);
        const V normB = hn::Add(hn::Mul(e.bRe, e.bRe), hn::Mul(e.bIm, e.bIm));
        const V normA = hn::Add(hn::Mul(e.aRe, e.aRe), hn::Mul(e.aIm, e.aIm));
        const V ratio = hn::Div(normB, normA);
        hn::StoreU(hn::Mul(ten, hn::Log10(d, ratio)), d, curve + i);
        // The vector logarithm covers finite positive values only; a zero, an infinity or a
        // NaN (a zero of A or B on the grid) takes the library's answer.
        const auto odd = hn::Not(hn::And(hn::Gt(ratio, zero), hn::Lt(ratio, infinity)));
        if (!hn::AllFalse(d, odd)) {
            // The ratio vector is copied into a scalar array, and only the odd lanes are redone
            // with std::log10; every other lane keeps the vector result. MaxLanes is a
            // compile-time bound, so the array fits any runtime lane count.
            HWY_ALIGN double ratios[hn::MaxLanes(D())];
            hn::Store(ratio, d, ratios);
            for (std::size_t j = 0; j < lanes; ++j)
                if (!(ratios[j] > 0 && ratios[j] < std::numeric_limits<double>::infinity()))
                    curve[i + j] = 10 * std::log10(ratios[j]);
        }
    }
}

// Here p = aIm·bRe − aRe·bIm and r = aRe·bRe + aIm·bIm, and the value is −atan(p/r)·PhaseScale,
// which lies strictly between −halfTurn/2 and +halfTurn/2. The branch steps then move whole half
// turns. For example, with subtractAboveZero set, 0.25·halfTurn becomes −0.75·halfTurn.
void PhaseOn(const BiquadCoefficients& c, const PhaseBranch& branch, double* HWY_RESTRICT curve)
{
    const D d;
    const std::size_t lanes = hn::Lanes(d);
    const GridColumns& g = Columns();
    const Coefficients k(c);
    const V scale = hn::Set(d, EditorConstants::PhaseScale);
    const V halfTurn = hn::Set(d, EditorConstants::PhaseScale * std::numbers::pi);
    const V zero = hn::Zero(d);
    const V corner = hn::Set(d, branch.addAboveHz);
    for (std::size_t i = 0; i < ResponseGrid::Points; i += lanes) {
        const Evaluated e = k.At(g, i);
        const V p = hn::Sub(hn::Mul(e.aIm, e.bRe), hn::Mul(e.aRe, e.bIm));
        const V r = hn::Add(hn::Mul(e.aRe, e.bRe), hn::Mul(e.aIm, e.bIm));
        V value = hn::Mul(hn::Neg(hn::Atan(d, hn::Div(p, r))), scale);
        if (branch.subtractAboveZero)
            value = hn::IfThenElse(hn::Gt(value, zero), hn::Sub(value, halfTurn), value);
        if (branch.addBelowZero)
            value = hn::IfThenElse(hn::Lt(value, zero), hn::Add(value, halfTurn), value);
        // This runs after the two sign folds. With the default corner of infinity, no grid
        // frequency is greater, so nothing is added.
        value = hn::IfThenElse(hn::Gt(hn::Load(d, g.hz.data() + i), corner), hn::Add(value, halfTurn), value);
        hn::StoreU(value, d, curve + i);
    }
}

// The curves are added per lane in span order, starting from zero, so an empty span gives zeros.
// Unaligned loads let the curves start anywhere.
V SumAt(std::span<const double* const> curves, std::size_t i)
{
    const D d;
    V sum = hn::Zero(d);
    for (const double* curve : curves)
        sum = hn::Add(sum, hn::LoadU(d, curve + i));
    return sum;
}

// Because out is HWY_RESTRICT, it must not overlap any of the input curves.
void SumOn(std::span<const double* const> curves, double* HWY_RESTRICT out)
{
    const D d;
    for (std::size_t i = 0; i < ResponseGrid::Points; i += hn::Lanes(d))
        hn::StoreU(SumAt(curves, i), d, out + i);
}

// For example, with limit 180: a sum of 400 becomes 220 and then 40; a sum of 600 becomes 420 and
// then 240, which stays outside. A sum exactly at ±limit is left as it is, because the comparisons
// are strict.
void SumFoldedOn(std::span<const double* const> curves, double limit, double* HWY_RESTRICT out)
{
    const D d;
    const V high = hn::Set(d, limit);
    const V low = hn::Set(d, -limit);
    const V turn = hn::Set(d, 2 * limit);
    for (std::size_t i = 0; i < ResponseGrid::Points; i += hn::Lanes(d)) {
        const V sum = SumAt(curves, i);
        const auto above = hn::Gt(sum, high);
        const auto below = hn::Lt(sum, low);
        V folded = hn::IfThenElse(above, hn::Sub(sum, turn), hn::IfThenElse(below, hn::Add(sum, turn), sum));
        // The masks come from the unfolded sum, so a lane only ever turns back in the direction it
        // first went, never both ways.
        folded = hn::IfThenElse(hn::And(above, hn::Gt(folded, high)), hn::Sub(folded, turn), folded);
        folded = hn::IfThenElse(hn::And(below, hn::Lt(folded, low)), hn::Add(folded, turn), folded);
        hn::StoreU(folded, d, out + i);
    }
}

} // namespace HWY_NAMESPACE
} // namespace ResponseKernels
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace ResponseKernels {

const GridColumns& Columns()
{
    // A function-local static, so C++ initialises it once, even with concurrent first calls. It
    // regroups the row-per-point table into one column per field.
    static const GridColumns columns = [] {
        GridColumns c{};
        const auto& table = ResponseGrid::Table();
        for (std::size_t i = 0; i < table.size(); ++i) {
            c.hz[i] = table[i].hz;
            c.cos1[i] = table[i].cos1;
            c.sin1[i] = table[i].sin1;
            c.cos2[i] = table[i].cos2;
            c.sin2[i] = table[i].sin2;
        }
        return c;
    }();
    return columns;
}

// Each export builds a table of the per-target versions, and HWY_DYNAMIC_DISPATCH calls the entry
// for the best target the processor supports.
HWY_EXPORT(MagnitudeOn);
HWY_EXPORT(PhaseOn);
HWY_EXPORT(SumOn);
HWY_EXPORT(SumFoldedOn);

void Magnitude(const BiquadCoefficients& c, double* curve)
{
    HWY_DYNAMIC_DISPATCH(MagnitudeOn)(c, curve);
}

void Phase(const BiquadCoefficients& c, const PhaseBranch& branch, double* curve)
{
    HWY_DYNAMIC_DISPATCH(PhaseOn)(c, branch, curve);
}

void Sum(std::span<const double* const> curves, double* out)
{
    HWY_DYNAMIC_DISPATCH(SumOn)(curves, out);
}

void SumFolded(std::span<const double* const> curves, double limit, double* out)
{
    HWY_DYNAMIC_DISPATCH(SumFoldedOn)(curves, limit, out);
}

} // namespace ResponseKernels
#endif
