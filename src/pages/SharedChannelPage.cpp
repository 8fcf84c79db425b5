/*
 * Builds the controls of the shared input or output channel page, and of the effect bus's EQ page,
 * into a given parameter box. Each control is named with the page's suffix, placed from
 * ChannelPageLayout and given its range, start position, Tag and button group. The band editors
 * get one panel per channel of the side, named by that channel's own suffix, and only the first
 * panel is shown. Input pages add the feedback buttons and the line block; output pages add a
 * limiter meter.
 */
#include "pages/SharedChannelPage.h"

#include "controls/LProgressBar.h"
#include "controls/MeterKinds.h"
#include "controls/MyPEQAllpass.h"
#include "pages/ChannelPageLayout.h"
#include "pages/ChannelTexts.h"
#include "pages/PageControls.h"
#include "pages/PlaceControl.h"
#include "pages/StackedPanels.h"
#include "platform/ComponentRegistry.h"
#include "platform/LBitmapButton.h"
#include "platform/LComboBox.h"
#include "platform/LEdit.h"
#include "platform/LLabel.h"
#include "platform/LPanel.h"
#include "platform/LSlider.h"
#include "platform/LUpDown.h"
#include "protocol/ChannelIndex.h"
#include "protocol/LUnitControl.h"

namespace Layout = ChannelPageLayout;

// Input pages use "InA" and output pages "Out1"; the limiter meter below is named with "Out1"
// directly.
QString SharedPageSuffix(ChannelSide side)
{
    return side == ChannelSide::Input ? QStringLiteral("InA") : QStringLiteral("Out1");
}

namespace {

constexpr int FbtLevels = 5;

// Button groups of the page: the feedback levels form one radio group, every toggle a group of its own.
constexpr int FbtGroup = 1;
constexpr int LineGroup = 2;
constexpr int PhantomGroup = 3;
constexpr int PhaseGroup = 4;
constexpr int MuteGroup = 5;
constexpr int LowCutBypassGroup = 6;
constexpr int HighCutBypassGroup = 7;

// Three rows of caption, slider and read-out for the selected band's frequency, bandwidth and
// gain, each row EqRowStep below the last.
void BuildEqSliders(QWidget& box, const QString& side)
{
    PlaceControl<LLabel>(box, "lbEqParam" + side, Layout::EqTitle);
    struct Row {
        const char* field;
        int max;
        int start;
    };
    // Ranges and start positions: frequency 0..300 at 170, bandwidth 0..100 at 40, gain 0..240 at
    // its middle, 120.
    const Row rows[] = {{"Freq", 300, 170}, {"Bw", 100, 40}, {"Gain", 240, 120}};
    for (int i = 0; i < 3; ++i) {
        const int top = Layout::EqRowTop + i * Layout::EqRowStep;
        const QString field = QLatin1String(rows[i].field);
        PlaceControl<LLabel>(box, "lbEq" + field + side, {Layout::EqCaptionLeft, top + 2, Layout::EqCaptionWidth, 20});
        PlaceSlider(box, "isEq" + field + side, {Layout::EqSliderLeft, top, Layout::EqSliderWidth, Layout::RowHeight},
                    0, rows[i].max)
            ->SetPosition(rows[i].start);
        LEdit* readOut =
            PlaceReadOut(box, "cvdEq" + field + side, {Layout::EqReadOutLeft, top, Layout::ReadOutWidth, Layout::RowHeight});
        // The frequency box takes the keys that move the selected band.
        if (field == QLatin1String("Freq"))
            readOut->setFocusPolicy(Qt::ClickFocus);
    }
}

// Every part sits at a fixed offset from (CutLeft, top), so the low and high cut share one layout.
// The bypass toggle, in a group of its own with AllowAllUp, can be released; the slope list starts
// at its first item.
void BuildCutFilter(QWidget& box, const QString& side, const QString& which, int top, int start, int bypassGroup)
{
    const QPoint origin(Layout::CutLeft, top);
    PlaceControl<LLabel>(box, "lb" + which + "Freq" + side, Layout::CutTitle.translated(origin));
    PlaceSlider(box, "is" + which + "Freq" + side, Layout::CutSlider.translated(origin), 0, 300)->SetPosition(start);
    PlaceReadOut(box, "cvd" + which + "Freq" + side, Layout::CutReadOut.translated(origin));
    auto* bypass = PlaceControl<LBitmapButton>(box, "rzb" + which + "Bypass" + side, Layout::CutBypass.translated(origin));
    bypass->SetFamily(ButtonFamily::Bypass);
    bypass->SetGroupIndex(bypassGroup);
    bypass->SetAllowAllUp(true);
    PlaceControl<LLabel>(box, "lb" + which + "Slop" + side, Layout::CutSlopeCaption.translated(origin));
    auto* slope = PlaceControl<LComboBox>(box, "rzc" + which + "Slop" + side, Layout::CutSlope.translated(origin));
    slope->addItems(CutSlopeItems());
    slope->SetItemIndex(0);
}

// The five feedback buttons form one radio group, each FbtStep further right from 16 pixels and
// tagged with its level, 0..4. The sensitivity list starts at its last item.
void BuildInputLevel(QWidget& box)
{
    PlaceControl<LLabel>(box, "lbFbtInA", Layout::FbtTitle);
    for (int level = 0; level < FbtLevels; ++level) {
        auto* button = PlaceControl<LBitmapButton>(box, QStringLiteral("rzbFbtLevel%1InA").arg(level),
                                            {16 + level * Layout::FbtStep, Layout::FbtTop, Layout::FbtWidth, Layout::RowHeight});
        button->SetGroupIndex(FbtGroup);
        SetTag(button, level);
    }
    PlaceToggle(box, "rzbLineInA", Layout::LineButton, ButtonFamily::Line, LineGroup);
    PlaceToggle(box, "rzbPhantomInA", Layout::PhantomButton, ButtonFamily::Phantom, PhantomGroup);
    auto* sensitivity = PlaceControl<LComboBox>(box, "rzcLineInA", Layout::Sensitivity);
    sensitivity->addItems(SensitivityItems());
    sensitivity->SetItemIndex(SensitivityItemCount - 1);
    auto* upDown = PlaceControl<LUpDown>(box, "udLineInA", Layout::SensitivityUpDown);
    // Only its arrows count: the list holds the sensitivity, and each click steps it.
    upDown->SetMax(1);
}

// The gain slider runs from -280 to 120 with a page size of 6 and starts at 0, with its read-out
// showing the text for 0.
void BuildStrip(QWidget& box, ChannelSide side, const QString& suffix)
{
    PlaceControl<LLabel>(box, "lbGain" + suffix, Layout::GainTitle);
    PlaceControl<LLabel>(box, "lbGainName" + suffix, Layout::GainName)->SetFontColor(clLime);
    LSlider* gain = PlaceSlider(box, "isGain" + suffix, Layout::GainSlider, -280, 120, Qt::Vertical);
    gain->SetPageSize(6);
    gain->SetPosition(0);
    PlaceReadOut(box, "cvdGain" + suffix, Layout::GainReadOut)->setText(FormatGainText(0));
    MakeMeter(*PlaceControl<LProgressBar>(box, "pbLevel" + suffix, Layout::LevelMeter),
              side == ChannelSide::Input ? MeterKind::Input : MeterKind::Output);
    if (side == ChannelSide::Output)
        MakeMeter(*PlaceControl<LProgressBar>(box, "pbLimitOut1", Layout::LimitMeter), MeterKind::Limiter);
    PlaceToggle(box, "rzbPhase" + suffix, Layout::PhaseButton, ButtonFamily::Polarity, PhaseGroup);
    PlaceToggle(box, "rzbMute" + suffix, Layout::MuteButton, ButtonFamily::Mute, MuteGroup);
}

// One borderless panel per channel holds that channel's editor and key-hint label, both tagged
// with the channel. The editor shows the model's band count for the channel, with band 0 selected.
TMyPEQAllpass* PlaceBandEditor(QWidget& box, int channel)
{
    auto* panel = PlaceControl<LPanel>(box, "rzpPeq" + ChannelSuffix(channel), Layout::BandEditorPanel);
    panel->SetBorder(false);
    auto* editor = PlaceControl<TMyPEQAllpass>(*panel, "peqPeq" + ChannelSuffix(channel), Layout::BandEditor);
    // The keys that edit the selected band, under the editor of the channel's own panel.
    SetTag(PlaceControl<LLabel>(*panel, "lbFftParam" + ChannelSuffix(channel), Layout::BandKeyHint), channel);
    editor->SetTitleVisable(false);
    editor->SetChannelNumber(LUnitControl::BandCount(channel));
    editor->SetNowIndex(0);
    SetTag(editor, channel);
    return editor;
}

// The panels of the side's ChannelsPerSide channels are stacked in the same box; firstPanel keeps
// the first one.
void BuildBandEditors(QWidget& box, ChannelSide side, const QString& suffix)
{
    PlaceControl<LLabel>(box, "lbEq" + suffix, Layout::BandEditorTitle);
    const int first = side == ChannelSide::Input ? 0 : ChannelIndex::FirstOutput;
    QWidget* firstPanel = nullptr;
    for (int channel = first; channel < first + ChannelIndex::ChannelsPerSide; ++channel) {
        TMyPEQAllpass* editor = PlaceBandEditor(box, channel);
        if (!firstPanel)
            firstPanel = editor->parentWidget();
    }
    // The first channel's editor is on view until a page switch brings another.
    ShowBandEditorPanel(*firstPanel);
}

} // namespace

// All band-editor panels share the "rzpPeq" prefix and the parent box, so this hides every other
// channel's panel.
void ShowBandEditorPanel(QWidget& panel)
{
    // Hidden, the editors behind also wait to make their rows until they come forward.
    ShowStackedPanel(panel, QLatin1String("rzpPeq"));
}

// The low cut starts at 0 and the high cut at 300, the two ends of the slider's 0..300 range.
void BuildSharedChannelPage(QWidget& parameterBox, ChannelSide side)
{
    const QString suffix = SharedPageSuffix(side);
    BuildEqSliders(parameterBox, suffix);
    BuildBandEditors(parameterBox, side, suffix);
    BuildCutFilter(parameterBox, suffix, "LowCut", Layout::LowCutTop, 0, LowCutBypassGroup);
    BuildCutFilter(parameterBox, suffix, "HighCut", Layout::HighCutTop, 300, HighCutBypassGroup);
    if (side == ChannelSide::Input)
        BuildInputLevel(parameterBox);
    BuildStrip(parameterBox, side, suffix);
}

// The effect bus gets the sliders, a title and one band editor, but no cut filters or strip.
void BuildEffectBusEqualiser(QWidget& parameterBox)
{
    const QString suffix = ChannelSuffix(ChannelIndex::EffectChannel);
    BuildEqSliders(parameterBox, suffix);
    PlaceControl<LLabel>(parameterBox, "lbEq" + suffix, Layout::BandEditorTitle);
    PlaceBandEditor(parameterBox, ChannelIndex::EffectChannel);
}
