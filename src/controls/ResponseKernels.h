#pragma once

#include "controls/FilterSection.h"

#include <limits>
#include <span>

// The per-point arithmetic of the response curves, vectorised for the widest instruction set
// the processor offers (chosen at run time, so one build runs on any x86-64). Every curve has
// ResponseGrid::Points values.
namespace ResponseKernels {

// Which branch a section's phase runs on: the single-argument arctangent gives the phase modulo
// half a turn, and each filter type folds it back so that its curve is continuous. The steps
// apply in this order; a type sets at most the ones it needs.
struct PhaseBranch {
    bool subtractAboveZero = false;
    bool addBelowZero = false;
    // Half a turn is added at grid frequencies above this one (never by default).
    double addAboveHz = std::numeric_limits<double>::infinity();
};

// 10 log10(|B|^2 / |A|^2) at every grid point.
void Magnitude(const BiquadCoefficients& c, double* curve);
// -atan(Im / Re of B conj(A)) in phase units at every grid point, on the given branch.
void Phase(const BiquadCoefficients& c, const PhaseBranch& branch, double* curve);
// The point-by-point sum of the curves, added in their order starting from 0.
void Sum(std::span<const double* const> curves, double* out);
// The same sum brought back into -limit .. +limit by at most two turns of 2 limit either way.
void SumFolded(std::span<const double* const> curves, double limit, double* out);

} // namespace ResponseKernels
