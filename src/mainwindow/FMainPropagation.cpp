// Linked channels follow an edit: the model has already stored the value for the whole group,
// and these keep every member's controls (and, for some values, its commands) in step.

#include "mainwindow/TfmMain.h"

#include "pages/ChannelTexts.h"
#include "pages/ChannelNames.h"
#include "pages/StripControls.h"
#include "platform/LBitmapButton.h"
#include "platform/LComboBox.h"
#include "platform/LEdit.h"
#include "platform/LLabel.h"
#include "platform/LSlider.h"
#include "protocol/ChannelIndex.h"
#include "protocol/LUnitControl.h"

#include <QScopeGuard>

#include <array>

namespace {

// The slider and read-out families of the dynamics fields, by field number.
constexpr std::array<const char*, 4> CompFields = {"Threshold", "Attack", "Release", "Ratio"};
// The gate has no ratio, so its list ends at field 2.
constexpr std::array<const char*, 3> GateFields = {"Threshold", "Attack", "Release"};

// Field 0 gives threshold text, field 3 ratio text, and fields 1 and 2 time-constant text.
QString DynamicsText(int field, int position)
{
    switch (field) {
    case 0:
        return ThresholdText(position);
    case 3:
        return CompRatioText(position);
    default:
        return TimeConstantText(position);
    }
}

} // namespace

// The slider handlers that setting positions fires must return at once under the guard, so that
// nothing is stored or sent a second time; a method that sends its own commands leaves the flag.
template <typename SetMember>
void TfmMain::Propagate(int channel, Flag flag, Edited edited, SetMember setMember)
{
    // The previous flag is kept, so a nested call leaves the outer caller's state in place; Set
    // raises the flag only for this run.
    const bool wasRefreshing = refreshing;
    if (flag == Flag::Set)
        refreshing = true;
    const auto restore = qScopeGuard([&] { refreshing = wasRefreshing; });
    bool ended = false;
    // ForEachMember cannot be stopped from the callback, so ended turns the remaining members into
    // no-ops once setMember returns false. Members already handled stay changed.
    unitControl->ForEachMember(channel, [&](int member) {
        // Skipped leaves out the edited channel itself; Included treats it like any other member.
        if (ended || (edited == Edited::Skipped && member == channel))
            return;
        ended = !setMember(member, ChannelSuffix(member));
    });
}

void TfmMain::PropagateGain(int channel, int position)
{
    Propagate(channel, Flag::Set, Edited::Included, [&](int member, const QString& suffix) {
        // The gain is stored with an offset of 280: position -100 becomes 180.
        unitControl->SetGain(member, static_cast<std::uint16_t>(position + 280));
        auto* text = FindComponentAs<LEdit>("cvdGainBackup" + suffix);
        auto* slider = FindComponentAs<LSlider>("isGainBackup" + suffix);
        if (!text || !slider)
            return false;
        text->setText(FormatGainText(position));
        slider->SetPosition(position);
        return true;
    });
}

void TfmMain::PropagateDelay(int channel, int samples, int markerLeft)
{
    // The text is built once, in the model's delay unit, and shared by every member.
    const QString text = DelayText(samples, unitControl->GetDelayUnit());
    Propagate(channel, Flag::Set, Edited::Included, [&](int member, const QString& suffix) {
        auto* box = FindComponentAs<LEdit>("cvdDelay" + suffix);
        auto* slider = FindComponentAs<LSlider>("isDelay" + suffix);
        auto* marker = FindComponentAs<QWidget>("imDelay" + suffix);
        auto* time = FindComponentAs<LLabel>("lbFftDelayTime" + suffix);
        auto* line = FindComponentAs<LLabel>("lbDelayLine" + suffix);
        if (!box || !slider || !marker || !time || !line)
            return false;
        // Only outputs have a delay line drawn here; DrawDelayLine also ignores any number outside
        // the channel pages.
        if (member >= ChannelIndex::FirstOutput)
            DrawDelayLine(member);
        marker->move(markerLeft, marker->y());
        // The time label sits just right of the marker: a marker at 100 that is 12 wide puts the
        // label at 112.
        time->move(markerLeft + marker->width(), time->y());
        line->SetCaption(DelayLineText(markerLeft));
        box->setText(text);
        time->SetCaption(text);
        slider->SetPosition(samples);
        return true;
    });
}

void TfmMain::PropagateComp(int output, int field, int position)
{
    // Out-of-range fields are ignored; field 3 makes the family CompRatio.
    if (field < 0 || field >= static_cast<int>(CompFields.size()))
        return;
    PropagateDynamics(output, QStringLiteral("Comp") + QLatin1String(CompFields[static_cast<std::size_t>(field)]), field, position);
}

void TfmMain::PropagateGate(int input, int field, int position)
{
    // Field 3 is out of range for the gate, since it has no ratio.
    if (field < 0 || field >= static_cast<int>(GateFields.size()))
        return;
    PropagateDynamics(input, QStringLiteral("Gate") + QLatin1String(GateFields[static_cast<std::size_t>(field)]), field, position);
}

// family names the page and the field: "CompRatio", "GateAttack".
void TfmMain::PropagateDynamics(int channel, const QString& family, int field, int position)
{
    const QString text = DynamicsText(field, position);
    // The member number is unused: the suffix alone names the slider and the box, such as
    // isGateAttack plus the suffix.
    Propagate(channel, Flag::Set, Edited::Included, [&](int, const QString& suffix) {
        auto* slider = FindComponentAs<LSlider>("is" + family + suffix);
        auto* box = FindComponentAs<LEdit>("cvd" + family + suffix);
        if (!slider || !box)
            return false;
        slider->SetPosition(position);
        box->setText(text);
        return true;
    });
}

void TfmMain::PropagatePhase(int channel, bool on)
{
    // Untouched leaves refreshing as the caller had it; here the model is written for each member
    // directly.
    Propagate(channel, Flag::Untouched, Edited::Included, [&](int member, const QString& suffix) {
        unitControl->SetPolarity(member, on);
        auto* button = FindComponentAs<LBitmapButton>("rzbPhaseBackup" + suffix);
        if (!button)
            return false;
        button->SetDown(on);
        button->SetCaption(PhaseCaption(*this, on));
        return true;
    });
}

void TfmMain::PropagateMute(int channel, bool on)
{
    Propagate(channel, Flag::Untouched, Edited::Included, [&](int member, const QString& suffix) {
        // A missing button stops the walk, after this member's mute has already been stored.
        unitControl->SetMute(member, on);
        auto* button = FindComponentAs<LBitmapButton>("rzbMuteBackup" + suffix);
        if (!button)
            return false;
        button->SetDown(on);
        return true;
    });
}

void TfmMain::PropagateLine(int input, int level)
{
    // Any level above zero counts as microphone; zero or below is line.
    const bool microphone = level > 0;
    // The edited input is skipped, so only the other members' model levels and line blocks change
    // here.
    Propagate(input, Flag::Untouched, Edited::Skipped, [&](int member, const QString&) {
        unitControl->SetInputLevel(member, static_cast<std::uint8_t>(level));
        // The block is found by the member's strip tail, not by the suffix.
        const std::optional<LineBlock> block = FindLineBlock(*this, StripTail(member));
        if (!block)
            return false;
        block->toggle->SetDown(microphone);
        block->list->SetItemIndex(SensitivityItemOfLevel(level));
        ShowMicOrLine(*block, microphone, *this);
        return true;
    });
}

void TfmMain::PropagatePhantom(int input, bool on)
{
    Propagate(input, Flag::Untouched, Edited::Included, [&](int member, const QString& suffix) {
        // Same pattern as mute: the model is written first, then the button is set down or up.
        unitControl->SetPhantom(member, on);
        auto* button = FindComponentAs<LBitmapButton>("rzbPhantomBackup" + suffix);
        if (!button)
            return false;
        button->SetDown(on);
        return true;
    });
}
