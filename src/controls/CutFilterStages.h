#pragma once

#include <vector>

// One stage of a cut filter: a section type of the cut-filter stages and its coefficients.
struct CutStage {
    int sectionType;
    float damping;
    float freqScale;
};

// The cascaded stages of a low-cut (high-pass) or high-cut (low-pass) filter of a filter code
// (0 bypass, 1-8 Butterworth, 9-16 Bessel, 17-20 Linkwitz-Riley), taken from the stage tables.
// Bypass and codes outside 0 to 20 have no stage.
std::vector<CutStage> CutFilterStages(int filterCode, bool highPass);
