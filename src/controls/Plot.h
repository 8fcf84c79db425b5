#pragma once

#include "controls/FilterSection.h"
#include "controls/ResponseView.h"
#include "platform/core/TColor.h"

#include <vector>

// The filters of one channel and their curves on one response plot control.
// Sections on a channel plot: 0-6 EQ bands, 7-9 flat, 10 low cut, 11 high cut, 12 the total,
// 13-17 cut-filter stages, 18-25 copies of the other channels' totals.
class Plot {
public:
    static constexpr int SectionCount = 27;
    static constexpr int LowCutSection = 10;
    static constexpr int HighCutSection = 11;
    static constexpr int TotalSection = 12;

    // `control` is not owned and may be null (curves are then computed but drawn nowhere).
    explicit Plot(ResponseView* control);

    FilterSection& Section(int index);
    const FilterSection& Section(int index) const;

    // The section indexes below must lie in 0 to 26; other values do nothing.
    void DrawBandMarker(int band, float gainDb, int shape);
    void DrawTotal(int channel);
    void ShowCurve(int section, TColor color);
    void HideCurve(int curveId);
    // A negative band counts as band 0.
    void ShowBandInfo(int typeCode, int band, float gainDb, float q, bool show);

    // Sets the mode of the plot and of every section; recomputes nothing.
    void SetPhaseMode(bool phase);
    bool GetPhaseMode() const;

private:
    bool phaseMode = false;
    ResponseView* control;
    std::vector<FilterSection> sections;
};

// The colour of a channel's curves; channels outside the 16 inputs and outputs (the effect bus)
// draw in EffectBusCurveColor.
inline constexpr TColor EffectBusCurveColor = clWhite;
TColor CurveColorOf(int channel);
