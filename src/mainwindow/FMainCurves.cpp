// The channel response curves: the EQ and cut-filter sections of each channel plot rebuilt from
// the band editor and the model, and the switch between the magnitude and the phase view.

#include "mainwindow/TfmMain.h"

#include "controls/CutFilterStages.h"
#include "controls/LMyFFTDrawPhase.h"
#include "controls/MyPEQAllpass.h"
#include "controls/ResponseKernels.h"
#include "pages/BandSections.h"
#include "pages/SharedChannelPage.h"
#include "platform/ComponentRegistry.h"
#include "platform/LRadioButton.h"
#include "protocol/ChannelIndex.h"
#include "protocol/EditorConstants.h"
#include "protocol/LUnitControl.h"
#include "protocol/ValueCoding.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace {

// Sections base + 3 onwards hold the stages of the cut filter being built.
constexpr int FirstStageOffset = 3;
constexpr int StageCount = 5;
// The stage types do not use Q; every cut-filter section carries this one.
constexpr double StageQ = 0.05;
constexpr double FlatStageHz = 1000;

constexpr TColor ChosenViewColor = clYellow;
constexpr TColor OtherViewColor = clSilver;

struct ViewAxis {
    int numHorzGrid;
    const char* yLabel;
    double yLabelScale;
};
constexpr ViewAxis MagnitudeAxis{11, "dB", 1.0};
// The phase curves run over +-18 for +-180 degrees; the labels read in degrees.
constexpr ViewAxis PhaseAxis{7, "", 10.0};
constexpr double AxisLimit = 18;

// A slope type beyond the list (only from a damaged file or image) draws no filter.
int FilterCodeOf(int slopeType)
{
    const auto& codes = EditorConstants::CutFilterTypeCodes;
    if (slopeType < 0 || slopeType >= static_cast<int>(codes.size()))
        return 0;
    return codes[static_cast<std::size_t>(slopeType)];
}

// A flat curve is zero in either view, so a stage that is flat already is not computed again:
// most cut filters are bypassed, and every refresh builds all 32 of them.
void Flatten(FilterSection& stage)
{
    if (stage.type != SectionType::Unity)
        stage.SetStage(0, FlatStageHz, 0, SectionType::Unity, 0, 0);
}

bool HasCutFilters(int channel)
{
    const ChannelKind kind = KindOf(channel);
    return kind == ChannelKind::Input || kind == ChannelKind::Output;
}

} // namespace

void TfmMain::UpdateEqCurve(LMyFFTDrawPhase& plotControl)
{
    const int channel = GetTag(&plotControl);
    if (BuildEqSections(channel))
        PlotOf(channel).DrawTotal(channel);
}

void TfmMain::UpdateLowCutCurve(LMyFFTDrawPhase& plotControl)
{
    const int channel = GetTag(&plotControl);
    if (BuildCutSection(channel, true))
        PlotOf(channel).DrawTotal(channel);
}

void TfmMain::UpdateHighCutCurve(LMyFFTDrawPhase& plotControl)
{
    const int channel = GetTag(&plotControl);
    if (BuildCutSection(channel, false))
        PlotOf(channel).DrawTotal(channel);
}

bool TfmMain::BuildEqSections(int channel)
{
    if (KindOf(channel) == ChannelKind::None)
        return false;
    auto* editor = FindComponentAs<TMyPEQAllpass>("peqPeq" + ChannelSuffix(channel));
    if (!editor)
        return false;
    Plot& plot = PlotOf(channel);
    for (int band = 0; band < editor->GetChannelNumber(); ++band) {
        const double gain = editor->GetGainValue(band);
        const double frequency = editor->GetFreqValue(band);
        const double q = editor->GetQValue(band);
        // A bypassed band adds nothing to the total, yet its marker stays where its values put it.
        if (editor->GetBypassValue(band))
            plot.Section(band).Set(0, frequency, q, SectionType::Unity);
        else
            plot.Section(band).Set(gain, frequency, q, SectionTypeOfBand(editor->GetTypeValue(band)));
        plot.DrawBandMarker(band, static_cast<float>(gain), MarkerShape::Circle);
    }
    return true;
}

bool TfmMain::BuildCutSection(int channel, bool lowCut)
{
    if (!HasCutFilters(channel))
        return false;
    const TwoWords record = unitControl->GetCutFilters(channel);
    const std::uint32_t half = lowCut ? record.w0 : record.w1;
    // A code beyond the range decodes where the page's frequency slider shows it.
    BuildCutResponse(lowCut, static_cast<int>(half & 0xFFFF), static_cast<float>(DecodeFrequency(static_cast<int>(half >> 16))),
                     Plot::LowCutSection, channel);
    return true;
}

void TfmMain::BuildCutResponse(bool isHighPass, int slopeType, float freqHz, int base, int channel)
{
    Plot& plot = PlotOf(channel);
    const int firstStage = base + FirstStageOffset;
    for (int stage = firstStage; stage < firstStage + StageCount; ++stage)
        Flatten(plot.Section(stage));

    const int resultIndex = isHighPass ? base : base + 1;
    FilterSection& result = plot.Section(resultIndex);
    const std::vector<CutStage> stages = CutFilterStages(FilterCodeOf(slopeType), isHighPass);
    if (stages.empty()) {
        result.SetStage(0, freqHz, StageQ, SectionType::Unity, 0, 0);
    } else {
        for (std::size_t k = 0; k < stages.size(); ++k)
            plot.Section(firstStage + static_cast<int>(k))
                .SetStage(0, freqHz, StageQ, stages[k].sectionType, stages[k].damping, stages[k].freqScale);
        // The result takes the last stage's design for its frequency and marker; its curve is
        // the cascade: decibels, or phases, add.
        const CutStage& last = stages.back();
        result.SetStage(0, freqHz, StageQ, last.sectionType, last.damping, last.freqScale);
        std::array<const double*, StageCount> stageCurves{};
        for (std::size_t k = 0; k < stageCurves.size(); ++k)
            stageCurves[k] = std::as_const(plot.Section(firstStage + static_cast<int>(k)).curve).data();
        ResponseKernels::Sum(stageCurves, result.curve.data());
    }
    plot.DrawBandMarker(resultIndex, 0, isHighPass ? MarkerShape::HighPassBox : MarkerShape::LowPassBox);
}

// Summing a total redraws the whole plot, so a channel whose sections all change sums once.
void TfmMain::RebuildChannelCurves(int channel)
{
    bool built = BuildEqSections(channel);
    built = BuildCutSection(channel, true) || built;
    built = BuildCutSection(channel, false) || built;
    if (built)
        PlotOf(channel).DrawTotal(channel);
}

void TfmMain::RefreshChannelCurves()
{
    for (int channel = 0; channel < 2 * ChannelIndex::ChannelsPerSide; ++channel)
        RebuildChannelCurves(channel);
    RebuildChannelCurves(ChannelIndex::EffectChannel);
}

void TfmMain::BindViewChoices()
{
    for (int channel = 0; channel < PlotCount; ++channel) {
        if (KindOf(channel) == ChannelKind::None)
            continue;
        const QString suffix = ChannelSuffix(channel);
        auto* gain = FindComponentAs<LRadioButton>("rbShowGain" + suffix);
        auto* phase = FindComponentAs<LRadioButton>("rbShowPhase" + suffix);
        gain->OnClick = [this](QObject* sender) { rbShowGainInAClick(sender); };
        phase->OnClick = [this](QObject* sender) { rbShowPhaseInAClick(sender); };
        // Every plot starts in the magnitude view.
        gain->SetFontColor(ChosenViewColor);
        phase->SetFontColor(OtherViewColor);
    }
}

void TfmMain::rbShowGainInAClick(QObject* sender)
{
    ShowResponseView(GetTag(sender), false);
}

void TfmMain::rbShowPhaseInAClick(QObject* sender)
{
    ShowResponseView(GetTag(sender), true);
}

void TfmMain::ShowResponseView(int channel, bool phase)
{
    if (KindOf(channel) == ChannelKind::None)
        return;
    Plot& plot = PlotOf(channel);
    if (plot.GetPhaseMode() == phase)
        return;
    const QString suffix = ChannelSuffix(channel);
    LMyFFTDrawPhase& plotControl = *plotControls[static_cast<std::size_t>(channel)];
    auto* editor = FindComponentAs<TMyPEQAllpass>("peqPeq" + suffix);
    auto* box = FindComponentAs<QWidget>("rzgFft" + suffix);
    auto* gainChoice = FindComponentAs<LRadioButton>("rbShowGain" + suffix);
    auto* phaseChoice = FindComponentAs<LRadioButton>("rbShowPhase" + suffix);
    if (!editor || !box || !gainChoice || !phaseChoice)
        return;
    plot.SetPhaseMode(phase);
    (phase ? phaseChoice : gainChoice)->SetFontColor(ChosenViewColor);
    (phase ? gainChoice : phaseChoice)->SetFontColor(OtherViewColor);

    RebuildChannelCurves(channel);

    const ViewAxis& axis = phase ? PhaseAxis : MagnitudeAxis;
    plotControl.SetNumHorzGrid(axis.numHorzGrid);
    plotControl.SetYLabel(QString::fromLatin1(axis.yLabel));
    plotControl.SetYLabelScale(axis.yLabelScale);
    plotControl.SetYMax(AxisLimit);
    plotControl.SetYMin(-AxisLimit);

    // With no band selected (after the selection was cleared) there is no band to describe.
    const int band = editor->GetNowIndex();
    const bool selected = band >= 0 && band < editor->GetChannelNumber();
    plot.ShowBandInfo(editor->GetTypeValue(band), band, static_cast<float>(editor->GetGainValue(band)),
                      static_cast<float>(editor->GetQValue(band)), selected);
    plotControl.UpdateCurvePage();
    box->update();
    MarkCurveDirty(channel);
    RefreshOverlayCurves(channel);
}
