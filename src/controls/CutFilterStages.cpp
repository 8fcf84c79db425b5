/*
 * Turns a cut-filter code into the list of stages FilterSection draws. A code's row of the
 * cut-section table is read as Butterworth or Bessel stages. A Linkwitz-Riley code reuses a
 * Butterworth row with each stage doubled. The high-pass flag only chooses which set of section
 * types the stages carry.
 */
#include "controls/CutFilterStages.h"

#include "controls/FilterSection.h"
#include "protocol/EditorConstants.h"

namespace {

using EditorConstants::CutSectionQTables;
using EditorConstants::FirstBesselCode;
using EditorConstants::FirstLinkwitzRileyCode;

constexpr int LastCode = 20;

struct StageTypes {
    int firstOrder;
    int secondOrder;
    int scaledSecondOrder;
};

StageTypes TypesFor(bool highPass)
{
    if (highPass)
        return {SectionType::HighPassStage1, SectionType::HighPassStage2, SectionType::HighPassStageScaled};
    return {SectionType::LowPassStage1, SectionType::LowPassStage2, SectionType::LowPassStageScaled};
}

std::vector<CutStage> Butterworth(const std::array<float, 10>& row, StageTypes types)
{
    std::vector<CutStage> stages;
    // In a Butterworth row, index 0 equal to 1 marks a first-order stage. Indices 1 to 4 hold
    // second-order damping values, where zero means no stage.
    if (row[0] == 1.0f)
        stages.push_back({types.firstOrder, 1.0f, 0});
    for (std::size_t i = 1; i <= 4; ++i)
        if (row[i] != 0)
            stages.push_back({types.secondOrder, row[i], 0});
    return stages;
}

std::vector<CutStage> Bessel(const std::array<float, 10>& row, StageTypes types)
{
    std::vector<CutStage> stages;
    if (row[0] != 0)
        stages.push_back({types.firstOrder, row[0], 0});
    // In a Bessel row, index 0 is the first-order damping, followed by damping and frequency-scale
    // pairs from index 2 to index 9. A pair with zero damping is skipped.
    for (std::size_t pair = 2; pair < row.size(); pair += 2)
        if (row[pair] != 0)
            stages.push_back({types.scaledSecondOrder, row[pair], row[pair + 1]});
    return stages;
}

// A Linkwitz-Riley filter is the Butterworth filter of half its order applied twice; the
// stages of one kind stay together.
std::vector<CutStage> LinkwitzRiley(int filterCode, StageTypes types)
{
    // The first Linkwitz-Riley code maps to Butterworth code 1, the next to code 2, and so on.
    const int butterworthCode = filterCode - FirstLinkwitzRileyCode + 1;
    std::vector<CutStage> stages;
    for (const CutStage& stage : Butterworth(CutSectionQTables[static_cast<std::size_t>(butterworthCode)], types)) {
        stages.push_back(stage);
        stages.push_back(stage);
    }
    return stages;
}

} // namespace

std::vector<CutStage> CutFilterStages(int filterCode, bool highPass)
{
    const StageTypes types = TypesFor(highPass);
    if (filterCode <= 0 || filterCode > LastCode)
        return {};
    if (filterCode >= FirstLinkwitzRileyCode)
        return LinkwitzRiley(filterCode, types);
    const auto& row = CutSectionQTables[static_cast<std::size_t>(filterCode)];
    if (filterCode >= FirstBesselCode)
        return Bessel(row, types);
    return Butterworth(row, types);
}
