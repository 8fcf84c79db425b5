/*
 * Holds the 27 filter sections of one channel and forwards their curves, markers and parameter
 * readouts to an optional response view. Sections are reached by index. The total, section 12, is
 * rebuilt by summing the curves of sections 0 to 11, folded against the phase limit in phase mode,
 * and drawn in the channel's colour. Phase mode is stored both here and in each section, and
 * SetPhaseMode keeps the two in step.
 */
#include "controls/Plot.h"

#include "controls/ResponseKernels.h"
#include "protocol/EditorConstants.h"

#include <array>
#include <utility>

namespace {

using EditorConstants::PhaseLimit;

bool IsSection(int index)
{
    return index >= 0 && index < Plot::SectionCount;
}

} // namespace

TColor CurveColorOf(int channel)
{
    const auto& colors = EditorConstants::CurveColors;
    if (channel < 0 || channel >= static_cast<int>(colors.size()))
        return EffectBusCurveColor;
    return colors[static_cast<std::size_t>(channel)];
}

// A new section is a 0 dB high shelf at 1 kHz with its flat curve already in place.
Plot::Plot(ResponseView* control) : control(control), sections(SectionCount)
{
}

FilterSection& Plot::Section(int index)
{
    // at() throws std::out_of_range for an index outside 0 to 26, unlike the drawing methods,
    // which check the index and return.
    return sections.at(static_cast<std::size_t>(index));
}

const FilterSection& Plot::Section(int index) const
{
    return sections.at(static_cast<std::size_t>(index));
}

void Plot::DrawBandMarker(int band, float gainDb, int shape)
{
    if (!IsSection(band) || !control)
        return;
    const FilterSection& section = Section(band);
    const auto& colors = EditorConstants::BandMarkerColors;
    // The colour is the band number modulo the colour count, so bands past the end of the table
    // reuse colours from its start.
    const TColor color = colors[static_cast<std::size_t>(band) % colors.size()];
    control->DrawBlock(gainDb, ResponseGrid::Position(section.freqHz), color, band, false, shape);
    control->SetBlockParameter(band, section.freqHz, section.gainDb, section.q, section.type);
}

void Plot::DrawTotal(int channel)
{
    FilterSection& total = Section(TotalSection);
    // Every section before the total, 0 to 11, contributes; std::as_const ensures the summed
    // curves are only read.
    std::array<const double*, TotalSection> parts{};
    for (std::size_t s = 0; s < parts.size(); ++s)
        parts[s] = std::as_const(sections[s].curve).data();
    if (phaseMode)
        ResponseKernels::SumFolded(parts, PhaseLimit, total.curve.data());
    else
        ResponseKernels::Sum(parts, total.curve.data());
    if (control)
        control->FFTDraw(total.curve.data(), ResponseGrid::Points, TotalSection, CurveColorOf(channel),
                         TMyPlotStyle::Line);
}

void Plot::ShowCurve(int section, TColor color)
{
    if (!IsSection(section) || !control)
        return;
    control->FFTDraw(Section(section).curve.data(), ResponseGrid::Points, section, color, TMyPlotStyle::Line);
}

void Plot::HideCurve(int curveId)
{
    if (control)
        control->RemovePlot(curveId);
}

void Plot::ShowBandInfo(int typeCode, int band, float gainDb, float q, bool show)
{
    if (band < 0)
        band = 0;
    if (!IsSection(band) || !control)
        return;
    if (!show) {
        control->SetCurveDisplay(false);
        return;
    }
    const FilterSection& section = Section(band);
    // The readout sits at the section's stored frequency, while the gain and Q come from the
    // caller's arguments.
    control->DrawParam(typeCode, gainDb, ResponseGrid::Position(section.freqHz), static_cast<float>(section.freqHz),
                       q, clYellow);
    control->DrawCurveFill(typeCode, section.curve.data(), ResponseGrid::Points);
    control->SetCurveDisplay(true);
}

void Plot::SetPhaseMode(bool phase)
{
    phaseMode = phase;
    for (FilterSection& section : sections)
        section.phaseMode = phase;
}

bool Plot::GetPhaseMode() const
{
    return phaseMode;
}
