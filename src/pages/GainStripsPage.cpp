/*
 * Builds the Gain page's parameter box (the side selector and two stacked panels of eight strips
 * each) and keeps each channel's gain, polarity, mute and meters there. Bind attaches two handler
 * sets. The shared page's controls (suffixes InA and Out1) act on the host's page channel and copy
 * the change onto that channel's strip. The strip controls take their channel from the control's
 * Tag. Both sets store through the host's UnitControl and then call the host's Propagate methods;
 * RefreshStrip reloads a strip from the model.
 */
#include "pages/GainStripsPage.h"

#include "controls/LProgressBar.h"
#include "controls/MeterKinds.h"
#include "pages/ChannelNames.h"
#include "pages/ChannelTexts.h"
#include "pages/GainStripsLayout.h"
#include "pages/PageHost.h"
#include "pages/PlaceControl.h"
#include "pages/StackedPanels.h"
#include "pages/StripControls.h"
#include "platform/ComponentRegistry.h"
#include "platform/LBitmapButton.h"
#include "platform/LComboBox.h"
#include "platform/LEdit.h"
#include "platform/LGroupBox.h"
#include "platform/LLabel.h"
#include "platform/LPanel.h"
#include "platform/LSlider.h"
#include "platform/LUpDown.h"
#include "protocol/ChannelIndex.h"
#include "protocol/LUnitControl.h"

#include <cstdint>

namespace Layout = GainStripsLayout;

namespace {

// Slider positions run from -280 to 120, so the stored gain code (position + 280) runs from 0 to
// 400; for example position 0 gives code 280.
constexpr int GainMin = -280;
constexpr int GainMax = 120;
// One page step of the slider moves six positions.
constexpr int GainPageSize = 6;
// The gain code of a slider position.
constexpr int GainCodeOffset = 280;

// Every toggle of a strip is a group of its own (all may be up); the side selector is one group.
enum StripGroup { LineGroup = 1, PhantomGroup, PhaseGroup, MuteGroup };
constexpr int SelectorGroup = 1;

// Each strip toggle sits in its own group and may be up, so it works as an independent on/off
// switch that keeps its name's tag as the channel.
LBitmapButton* PlaceToggle(QWidget& parent, const QString& name, const QRect& geometry, ButtonFamily family, int group, int tag)
{
    auto* button = PlaceControl<LBitmapButton>(parent, name, geometry, tag);
    button->SetFamily(family);
    button->SetGroupIndex(group);
    button->SetAllowAllUp(true);
    return button;
}

// Only the line/microphone toggle starts enabled; phantom, sensitivity list and arrows start
// disabled.
void PlaceLineBlock(QWidget& strip, const QString& tail, int channel)
{
    PlaceToggle(strip, "rzbLine" + tail, Layout::LineButton, ButtonFamily::Line, LineGroup, channel);
    PlaceToggle(strip, "rzbPhantom" + tail, Layout::PhantomButton, ButtonFamily::Phantom, PhantomGroup, channel)
        ->setEnabled(false);
    auto* list = PlaceControl<LComboBox>(strip, "rzcLine" + tail, Layout::Sensitivity, channel);
    list->addItems(SensitivityItems());
    // The list starts on its last item, the one InputLevelEdit maps to the first microphone level.
    list->SetItemIndex(SensitivityItemCount - 1);
    list->setEnabled(false);
    auto* upDown = PlaceControl<LUpDown>(strip, "udLine" + tail, Layout::SensitivityUpDown, channel);
    // Only its arrows count: the list holds the sensitivity, and each click steps it.
    upDown->SetMax(1);
    upDown->setEnabled(false);
}

// Inputs count from 1 by index and outputs from 1 past FirstOutput; for example channel
// FirstOutput + 2 is captioned Out3.
QString StripCaption(int channel)
{
    return KindOf(channel) == ChannelKind::Input ? QStringLiteral("In%1").arg(channel + 1)
                                                        : QStringLiteral("Out%1").arg(channel - ChannelIndex::FirstOutput + 1);
}

} // namespace

// Builds the selector first, then for each side a borderless panel with a lime heading and eight
// strips, all panels at one place.
void GainStripsPage::Build()
{
    auto& box = *host.FindControlAs<QWidget>("rzgParamGain");
    BuildSelector(box);
    for (const char* side : {"In", "Out"}) {
        const bool input = QLatin1String(side) == QLatin1String("In");
        auto* panel = PlaceControl<LPanel>(box, QStringLiteral("rzpGain") + QLatin1String(side), Layout::Panel);
        panel->SetBorder(false);
        PlaceControl<LLabel>(*panel, input ? QStringLiteral("lbGainInput") : QStringLiteral("lbGainOutput"), Layout::PanelHeading)
            ->SetFontColor(clLime);
        // Inputs take channels 0 to ChannelsPerSide - 1; outputs start at FirstOutput.
        const int first = input ? 0 : ChannelIndex::FirstOutput;
        for (int channel = first; channel < first + ChannelIndex::ChannelsPerSide; ++channel)
            BuildStrip(*panel, channel);
    }
    // The input panel is put in front, matching the selector's In button, which BuildSelector
    // presses.
    ShowSide(false);
}

void GainStripsPage::ShowSide(bool outputs)
{
    // The strips behind have meters that change on every level poll.
    if (auto* panel = host.FindControlAs<QWidget>(outputs ? QStringLiteral("rzpGainOut") : QStringLiteral("rzpGainIn")))
        ShowStackedPanel(*panel, QLatin1String("rzpGain"));
}

void GainStripsPage::BuildSelector(QWidget& box)
{
    PlaceControl<LLabel>(box, "lbGainSel", Layout::SelectCaption);
    int tag = 0;
    // The tags are 0 for In and 1 for Out; rzbGainSelInClick shows outputs for any tag other than
    // 0.
    for (const auto& [name, place] : {std::pair{"rzbGainSelIn", Layout::SelectIn}, std::pair{"rzbGainSelOut", Layout::SelectOut}}) {
        auto* button = PlaceControl<LBitmapButton>(box, QLatin1String(name), place, tag++);
        button->SetGroupIndex(SelectorGroup);
    }
    host.FindControlAs<LBitmapButton>("rzbGainSelIn")->SetDown(true);
}

void GainStripsPage::BuildStrip(QWidget& panel, int channel)
{
    const bool input = KindOf(channel) == ChannelKind::Input;
    const QString tail = StripTail(channel);
    // The strip's column inside its side sets its left edge: 8 + column * 128, so column 3 starts
    // at 392.
    const int column = IndexInSide(channel);
    auto* strip = PlaceControl<LGroupBox>(
        panel, "rzgGain" + tail,
        {Layout::StripLeft + column * Layout::StripStep, Layout::StripTop, Layout::StripWidth, Layout::StripHeight}, channel);
    PlaceControl<LLabel>(*strip, "lbGain" + tail, Layout::Caption, channel)->SetCaption(StripCaption(channel));
    if (input)
        PlaceLineBlock(*strip, tail, channel);

    // The fader, meters and phase button share this top. Inputs start at 84 below the line block,
    // giving a height of 116. Outputs start at 24, giving 176.
    const int top = input ? Layout::InputFaderTop : Layout::OutputFaderTop;
    const int height = Layout::FaderBottom - top;
    // The slider keeps the channel in its Tag, which isGainBackupInAChange reads to find the
    // channel.
    auto* slider = new LSlider(Qt::Vertical, strip);
    slider->setObjectName("isGain" + tail);
    slider->setGeometry(Layout::SliderLeft, top, Layout::SliderWidth, height);
    SetTag(slider, channel);
    slider->SetMin(GainMin);
    slider->SetMax(GainMax);
    slider->SetPageSize(GainPageSize);
    slider->SetPosition(0);
    MakeMeter(*PlaceControl<LProgressBar>(*strip, "pbLevel" + tail, {Layout::MeterLeft, top, Layout::MeterWidth, height}, channel),
              input ? MeterKind::Input : MeterKind::Output);
    // Only outputs get the limiter meter, placed just right of the level meter.
    if (!input)
        MakeMeter(*PlaceControl<LProgressBar>(*strip, "pbLimit" + tail, {Layout::LimiterLeft, top, Layout::MeterWidth, height}, channel),
                  MeterKind::Limiter);

    // Phase sits at the fader top and mute 28 below it; on an input strip that is y 84 and y 112.
    const QRect phase{Layout::ButtonLeft, top, Layout::ButtonWidth, Layout::RowHeight};
    PlaceToggle(*strip, "rzbPhase" + tail, phase, ButtonFamily::Polarity, PhaseGroup, channel);
    PlaceToggle(*strip, "rzbMute" + tail, phase.translated(0, Layout::MuteOffset), ButtonFamily::Mute, MuteGroup, channel);
    auto* readOut = PlaceControl<LEdit>(*strip, "cvdGain" + tail, Layout::ReadOut, channel);
    // The read-out only shows the fader's value: it is read-only and takes no focus.
    readOut->setReadOnly(true);
    readOut->setFocusPolicy(Qt::NoFocus);
    readOut->SetFontColor(clLime);
    readOut->setText(FormatGainText(0));
}

void GainStripsPage::Bind()
{
    // The shared page's InA and Out1 controls both bind to the same handlers, which act on the
    // host's page channel rather than on the suffix.
    for (const char* side : {"InA", "Out1"}) {
        const QString suffix = QLatin1String(side);
        if (auto* slider = host.FindControlAs<LSlider>("isGain" + suffix))
            slider->OnChange = [this](QObject*) { isGainInAChange(); };
        if (auto* phase = host.FindControlAs<LBitmapButton>("rzbPhase" + suffix))
            phase->OnClick = [this](QObject* sender) { rzbPhaseInAClick(sender); };
        if (auto* mute = host.FindControlAs<LBitmapButton>("rzbMute" + suffix))
            mute->OnClick = [this](QObject* sender) { rzbMuteInAClick(sender); };
    }
    // Every strip control gets the backup handlers, which read the channel from the sender's Tag.
    for (int channel = 0; channel < 2 * ChannelIndex::ChannelsPerSide; ++channel) {
        const QString tail = StripTail(channel);
        if (auto* slider = host.FindControlAs<LSlider>("isGain" + tail))
            slider->OnChange = [this](QObject* sender) { isGainBackupInAChange(sender); };
        if (auto* phase = host.FindControlAs<LBitmapButton>("rzbPhase" + tail))
            phase->OnClick = [this](QObject* sender) { rzbPhaseBackupInAClick(sender); };
        if (auto* mute = host.FindControlAs<LBitmapButton>("rzbMute" + tail))
            mute->OnClick = [this](QObject* sender) { rzbMuteBackupInAClick(sender); };
    }
    // Both selector buttons share one handler, which tells them apart by tag.
    for (const char* name : {"rzbGainSelIn", "rzbGainSelOut"})
        if (auto* button = host.FindControlAs<LBitmapButton>(QLatin1String(name)))
            button->OnClick = [this](QObject* sender) { rzbGainSelInClick(sender); };
}

void GainStripsPage::RefreshStrip(int channel)
{
    const QString tail = StripTail(channel);
    // An input with no complete line block returns before its gain strip is loaded.
    if (KindOf(channel) == ChannelKind::Input) {
        const std::optional<LineBlock> block = FindLineBlock(host, tail);
        if (!block)
            return;
        LoadLineBlock(*block, host.UnitControl(), channel, host);
    }
    LoadGainStrip(host, tail, host.UnitControl(), channel);
}

// The strip's slider is moved with the flag clear, so its own handler stores, sends and
// propagates; the page then stores and sends the same value again.
void GainStripsPage::isGainInAChange()
{
    if (host.IsRefreshing())
        return;
    // The page channel decides which strip follows the page's slider.
    const int channel = host.GetPageChannel();
    const QString tail = StripTail(channel);
    auto* slider = host.FindControlAs<LSlider>("isGain" + PageSuffixOf(channel));
    auto* pageText = host.FindControlAs<LEdit>("cvdGain" + PageSuffixOf(channel));
    auto* stripText = host.FindControlAs<LEdit>("cvdGain" + tail);
    auto* stripSlider = host.FindControlAs<LSlider>("isGain" + tail);
    if (!slider || !pageText || !stripText || !stripSlider)
        return;
    // The page's read-out is set from the position, and the strip's read-out copies its text, so
    // both show the same string.
    const int position = slider->GetPosition();
    pageText->setText(FormatGainText(position));
    stripSlider->SetPosition(position);
    stripText->setText(pageText->text());
    // The gain code is the position plus 280, e.g. position -60 is sent as 220.
    host.UnitControl().SetGain(channel, static_cast<std::uint16_t>(position + GainCodeOffset));
    host.PropagateGain(channel, position);
}

void GainStripsPage::rzbPhaseInAClick(QObject* sender)
{
    if (host.IsRefreshing())
        return;
    // MirrorOnStrip gives the page's and the strip's button, the channel and the new state; with
    // none of these there is nothing to do.
    const std::optional<MirroredToggle> edit = MirrorOnStrip(host, sender, QStringLiteral("rzbPhase"));
    if (!edit)
        return;
    edit->page->SetCaption(PhaseCaption(host, edit->down));
    // The strip caption is copied from the page button so the two show the same text.
    edit->strip->SetCaption(edit->page->GetCaption());
    host.UnitControl().SetPolarity(edit->channel, edit->down);
    host.PropagatePhase(edit->channel, edit->down);
}

void GainStripsPage::rzbMuteInAClick(QObject* sender)
{
    if (host.IsRefreshing())
        return;
    if (const std::optional<MirroredToggle> edit = MirrorOnStrip(host, sender, QStringLiteral("rzbMute"))) {
        host.UnitControl().SetMute(edit->channel, edit->down);
        host.PropagateMute(edit->channel, edit->down);
    }
}

// The shared page keeps its slider; the page loader reads the model when a channel page is chosen.
void GainStripsPage::isGainBackupInAChange(QObject* sender)
{
    // A cast that fails, or a move made while the window is refreshing from the model, changes
    // nothing.
    auto* slider = qobject_cast<LSlider*>(sender);
    if (!slider || host.IsRefreshing())
        return;
    const int channel = GetTag(slider);
    auto* text = host.FindControlAs<LEdit>("cvdGain" + StripTail(channel));
    if (!text)
        return;
    const int position = slider->GetPosition();
    text->setText(FormatGainText(position));
    host.UnitControl().SetGain(channel, static_cast<std::uint16_t>(position + GainCodeOffset));
    host.PropagateGain(channel, position);
}

void GainStripsPage::rzbPhaseBackupInAClick(QObject* sender)
{
    auto* button = qobject_cast<LBitmapButton*>(sender);
    if (!button)
        return;
    const int channel = GetTag(button);
    // The button's down state is the inverted polarity, used for its caption and for the model.
    const bool inverted = button->GetDown();
    button->SetCaption(PhaseCaption(host, inverted));
    host.UnitControl().SetPolarity(channel, inverted);
    host.PropagatePhase(channel, inverted);
}

void GainStripsPage::rzbMuteBackupInAClick(QObject* sender)
{
    auto* button = qobject_cast<LBitmapButton*>(sender);
    if (!button)
        return;
    const int channel = GetTag(button);
    // The mute state is the button's down state, both stored and propagated.
    host.UnitControl().SetMute(channel, button->GetDown());
    host.PropagateMute(channel, button->GetDown());
}

void GainStripsPage::rzbGainSelInClick(QObject* sender)
{
    auto* button = qobject_cast<LBitmapButton*>(sender);
    if (!button)
        return;
    // Tag 0 shows the input panel; any other tag shows the output panel.
    ShowSide(GetTag(button) != 0);
}
