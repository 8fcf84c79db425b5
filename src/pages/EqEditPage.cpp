/*
 * Binds the band editors, band buttons, bypass and show-all buttons of every box channel, and the
 * frequency, Q and gain sliders of the input, output and effect sides, to handlers that keep
 * editor, plot and model in step. An editor change is the only path here that writes a band: it
 * applies the Q rules, redraws the plot and stores the band in the model. A slider move only
 * updates its read-out and records a pending edit. On its tick, tmEqCurve applies that edit to the
 * editor, whose change event then stores it. Selecting a band only shows its values and marker.
 */
#include "pages/EqEditPage.h"

#include "controls/LMyFFTDrawPhase.h"
#include "controls/MyPEQAllpass.h"
#include "controls/Plot.h"
#include "pages/BandSections.h"
#include "pages/BandSelection.h"
#include "pages/ChannelNames.h"
#include "pages/ChannelTexts.h"
#include "pages/PageHost.h"
#include "platform/ComponentRegistry.h"
#include "platform/LBitmapButton.h"
#include "platform/LEdit.h"
#include "platform/LLabel.h"
#include "platform/LLampButton.h"
#include "platform/LSlider.h"
#include "protocol/ChannelIndex.h"
#include "protocol/CommandCode.h"
#include "protocol/Commands.h"
#include "protocol/EditorConstants.h"
#include "protocol/LUnitControl.h"
#include "protocol/ValueCoding.h"

#include <QWidget>

#include <cmath>

namespace {

// The order matters: the editor's type values and the stored band's high byte are compared against
// these positions, from Peak at 0 to Allpass2 at 6.
enum BandType { Peak, LowShelf, HighShelf, LowPass, HighPass, Allpass1, Allpass2 };

// Shelves and cuts take a Q of 0.71 when a band becomes one, and never more than 3.0.
constexpr int ShelfQCode = 10;
constexpr int HighestShelfQCode = 35;
constexpr double HighestShelfQ = 3.0;

bool IsShelfOrCut(int type)
{
    return type == LowShelf || type == HighShelf || type == LowPass || type == HighPass;
}

// The code is clamped to 0..100 before indexing the table, so 150 reads entry 100 and -3 reads
// entry 0.
double QOfCode(int code)
{
    return EditorConstants::QValueTable[static_cast<std::size_t>(std::clamp(code, 0, 100))];
}

// Channels of kind None have no bands, and each handler checks this before it looks up any
// control.
bool HasBands(int channel)
{
    return KindOf(channel) != ChannelKind::None;
}

} // namespace

void EqEditPage::Bind()
{
    for (int channel : BoxChannels()) {
        const QString suffix = ChannelSuffix(channel);
        if (auto* editor = host.FindControlAs<TMyPEQAllpass>("peqPeq" + suffix)) {
            editor->OnChange = [this](QObject* sender) { peqPeqInAChange(sender); };
            // The mouse button, modifiers and position are ignored: any press selects the editor's
            // current band and presses its button.
            editor->OnEditMouseDown = [this](QObject* sender, Qt::MouseButton, Qt::KeyboardModifiers, QPoint) {
                peqPeqInAEditMouseDown(sender);
            };
            // The wheel never changes a band type.
            editor->OnPeqTypeMouseWheel = [](QObject*, Qt::KeyboardModifiers, int, QPoint, bool& handled) {
                handled = true;
            };
        }
        // One button per band, as many as the model gives the channel.
        for (int band = 0; band < LUnitControl::BandCount(channel); ++band)
            if (auto* button = host.FindControlAs<LBitmapButton>(BandSelection::ButtonName(band, channel)))
                button->OnClick = [this](QObject* sender) { rzbEq1InAClick(sender); };
        // The effect bus's bypass button is bound by the effect bus's own page.
        if (channel != ChannelIndex::EffectChannel)
            if (auto* bypass = host.FindControlAs<LBitmapButton>("vrbEqBypass" + suffix))
                bypass->OnClick = [this](QObject* sender) { vrbEqBypassInAClick(sender); };
        if (auto* showAll = host.FindControlAs<LLampButton>("vrbEqShowAll" + suffix))
            showAll->OnClick = [this](QObject* sender) { vrbEqShowAllInAClick(sender); };
    }
    for (const QString& side : {QStringLiteral("InA"), QStringLiteral("Out1"), QStringLiteral("Eff")}) {
        const bool effect = side == QLatin1String("Eff");
        // The shared pages edit the channel on view; the effect bus's page only the bus.
        const auto edited = [this, effect] { return effect ? ChannelIndex::EffectChannel : host.GetCurrentChannel(); };
        if (auto* slider = host.FindControlAs<LSlider>("isEqFreq" + side))
            slider->OnChange = [this, edited](QObject*) { isEqFreqInAChange(edited()); };
        if (auto* slider = host.FindControlAs<LSlider>("isEqBw" + side))
            slider->OnChange = [this, edited](QObject*) { isEqBwInAChange(edited()); };
        if (auto* slider = host.FindControlAs<LSlider>("isEqGain" + side))
            slider->OnChange = [this, edited](QObject*) { isEqGainInAChange(edited()); };
        if (auto* box = host.FindControlAs<LEdit>("cvdEqFreq" + side))
            box->OnKeyDown = [this, side](QObject*, int& key, Qt::KeyboardModifiers) { cvdEqFreqInAKeyDown(side, key); };
    }
}

void EqEditPage::peqPeqInAChange(QObject* sender)
{
    // Changes that arrive while dragging is set are ignored.
    if (dragging)
        return;
    auto* editor = qobject_cast<TMyPEQAllpass*>(sender);
    if (!editor)
        return;
    // The editor's Tag is its channel, and its current index is the band that changed.
    const int channel = GetTag(editor);
    const int band = editor->GetNowIndex();
    if (!HasBands(channel) || band < 0 || band >= editor->GetChannelNumber())
        return;
    auto* button = host.FindControlAs<LBitmapButton>(BandSelection::ButtonName(band, channel));
    // Both the band's button and the channel's parameter label must exist, or the change is
    // dropped.
    if (!button || !host.FindControl("lbFftParam" + ChannelSuffix(channel)))
        return;
    // While refreshing the rows show the model as it stands: no rule may change what they show.
    if (host.IsRefreshing())
        return;
    const double frequency = editor->GetFreqValue(band);
    const double gain = editor->GetGainValue(band);
    double q = editor->GetQValue(band);
    const int type = editor->GetTypeValue(band);
    const bool bypass = editor->GetBypassValue(band);
    // May correct q and the editor's Q, so that what follows draws and stores the corrected value.
    ApplyQRules(*editor, channel, band, q);

    button->SetDown(true);
    editor->SetNowIndex(band);
    DrawBand(channel, band, type, gain, frequency, q, bypass);
    // The model gets the band with its corrected Q, and bypass as 1 or 0.
    host.UnitControl().SetPeqBand(channel, band, BandRecord(gain, frequency, q, type), bypass ? 1 : 0);
    ShowEqValues(channel, true, q, gain, frequency);
}

// Setting the row's Q raises the change event again: that inner run stores and sends the
// corrected band, and the outer run then stores and sends it once more.
void EqEditPage::ApplyQRules(TMyPEQAllpass& editor, int channel, int band, double& q)
{
    const int type = editor.GetTypeValue(band);
    // A type that differs from the stored one (the high byte of the stored h) means the type has
    // just been changed.
    const int storedType = static_cast<int>(host.UnitControl().GetPeqBand(channel, band).h >> 8);
    int code = -1;
    if (type != storedType) {
        // Example: changing Peak to LowShelf with q 2.0 takes code 10; changing back to Peak takes
        // the Q code in the low byte of the band's default h.
        if (IsShelfOrCut(type))
            code = ShelfQCode;
        else
            code = static_cast<int>(host.UnitControl().GetDefaultPeqBand(channel, band).h & 0xFF);
        // If q already equals the target, nothing is written, so the change event does not run
        // again.
        if (std::abs(q - QOfCode(code)) < 1e-9)
            code = -1;
    } else if (IsShelfOrCut(type) && q > HighestShelfQ) {
        code = HighestShelfQCode;
    }
    if (code < 0)
        return;
    q = QOfCode(code);
    editor.SetQValue(band, code);
}

void EqEditPage::DrawBand(int channel, int band, int type, double gain, double frequency, double q, bool bypass)
{
    Plot& plot = host.PlotOf(channel);
    // A bypassed band is drawn as a unity section with gain 0 at the same frequency and Q, while
    // its marker still sits at the band's gain.
    if (bypass)
        plot.Section(band).Set(0, frequency, q, SectionType::Unity);
    else
        plot.Section(band).Set(gain, frequency, q, SectionTypeOfBand(type));
    plot.DrawBandMarker(band, static_cast<float>(gain), MarkerShape::Circle);
    plot.ShowBandInfo(type, band, static_cast<float>(gain), static_cast<float>(q), true);
    // The total curve is recomputed after the section is set, then the page is redrawn.
    plot.DrawTotal(channel);
    host.PlotControlOf(channel).UpdateCurvePage();
}

void EqEditPage::peqPeqInAEditMouseDown(QObject* sender)
{
    auto* editor = qobject_cast<TMyPEQAllpass*>(sender);
    // The button is pressed here because the click landed on the editor, not on the button.
    if (editor)
        SelectBand(GetTag(editor), editor->GetNowIndex(), true);
}

void EqEditPage::rzbEq1InAClick(QObject* sender)
{
    auto* button = qobject_cast<LBitmapButton*>(sender);
    if (!button)
        return;
    // A band button's group index is its channel + 1, and its Tag is the band.
    const int channel = button->GetGroupIndex() - 1;
    SelectBand(channel, GetTag(button), false);
    // Focus moves to the frequency box of the channel's page side, so its keys then step that
    // band.
    FocusEqFreqEdit(channel);
}

void EqEditPage::SelectBand(int channel, int band, bool pressButton)
{
    // Only shows the band: nothing is written to the model and nothing is sent.
    if (!HasBands(channel))
        return;
    auto* editor = host.FindControlAs<TMyPEQAllpass>("peqPeq" + ChannelSuffix(channel));
    auto* button = host.FindControlAs<LBitmapButton>(BandSelection::ButtonName(band, channel));
    auto* label = host.FindControlAs<QWidget>("lbFftParam" + ChannelSuffix(channel));
    if (!editor || !button || !label || band < 0 || band >= editor->GetChannelNumber())
        return;
    const double frequency = editor->GetFreqValue(band);
    const double gain = editor->GetGainValue(band);
    const double q = editor->GetQValue(band);
    if (pressButton)
        button->SetDown(true);
    editor->SetNowIndex(band);
    ShowEqValues(channel, true, q, gain, frequency);
    Plot& plot = host.PlotOf(channel);
    plot.DrawBandMarker(band, static_cast<float>(gain), MarkerShape::Circle);
    plot.ShowBandInfo(editor->GetTypeValue(band), band, static_cast<float>(gain), static_cast<float>(q), true);
    plot.DrawTotal(channel);
    host.PlotControlOf(channel).UpdateCurvePage();
    // The parameter label is shown in case it was hidden.
    label->show();
}

void EqEditPage::FocusEqFreqEdit(int channel)
{
    if (!HasBands(channel))
        return;
    if (auto* box = host.FindControlAs<LEdit>("cvdEqFreq" + PageSuffixOf(channel)))
        box->setFocus(Qt::OtherFocusReason);
}

TMyPEQAllpass* EqEditPage::EditedEditor(int channel, int& band) const
{
    if (!HasBands(channel))
        return nullptr;
    auto* editor = host.FindControlAs<TMyPEQAllpass>("peqPeq" + ChannelSuffix(channel));
    if (!editor)
        return nullptr;
    // band is written even when null is returned for an index out of range.
    band = editor->GetNowIndex();
    return band >= 0 && band < editor->GetChannelNumber() ? editor : nullptr;
}

EqEditPage::PendingBandEdit& EqEditPage::Pending(int channel)
{
    // An edit on another channel replaces the pending record and drops any unapplied edits of the
    // previous channel.
    if (pending.channel != channel)
        pending = PendingBandEdit{channel, {}, {}, {}};
    // Each recorded edit enables the timer, and its tick applies whatever has gathered.
    tmEqCurve.SetEnabled(true);
    return pending;
}

void EqEditPage::isEqFreqInAChange(int channel)
{
    int band = 0;
    const QString side = PageSuffixOf(channel);
    auto* slider = host.FindControlAs<LSlider>("isEqFreq" + side);
    auto* readOut = host.FindControlAs<LEdit>("cvdEqFreq" + side);
    if (host.IsRefreshing() || !slider || !readOut || !EditedEditor(channel, band))
        return;
    const double frequency = DecodeFrequency(slider->GetPosition());
    readOut->setText(FrequencyReadOutText(frequency));
    // The editor is not touched here; the timer applies the frequency later.
    Pending(channel).frequency = frequency;
}

void EqEditPage::isEqBwInAChange(int channel)
{
    int band = 0;
    const QString side = PageSuffixOf(channel);
    auto* slider = host.FindControlAs<LSlider>("isEqBw" + side);
    auto* readOut = host.FindControlAs<LEdit>("cvdEqBw" + side);
    TMyPEQAllpass* editor = EditedEditor(channel, band);
    if (host.IsRefreshing() || !slider || !readOut || !editor)
        return;
    // A shelf or cut is capped at Q code 35.
    if (IsShelfOrCut(editor->GetTypeValue(band)) && slider->GetPosition() > HighestShelfQCode) {
        // The inner run of this handler takes the held position.
        slider->SetPosition(HighestShelfQCode);
        // The inner run already showed and recorded the capped position, so the outer run stops
        // here.
        return;
    }
    readOut->setText(EqQText(slider->GetPosition()));
    Pending(channel).qCode = slider->GetPosition();
}

void EqEditPage::isEqGainInAChange(int channel)
{
    int band = 0;
    const QString side = PageSuffixOf(channel);
    auto* slider = host.FindControlAs<LSlider>("isEqGain" + side);
    auto* readOut = host.FindControlAs<LEdit>("cvdEqGain" + side);
    if (host.IsRefreshing() || !slider || !readOut || !EditedEditor(channel, band))
        return;
    readOut->setText(EqGainText(slider->GetPosition()));
    Pending(channel).gain = DecodeGain(slider->GetPosition());
}

void EqEditPage::tmEqCurveTimer()
{
    tmEqCurve.SetEnabled(false);
    // Copied and cleared before applying, so any edit raised while the editor's setters run goes
    // into a fresh record.
    const PendingBandEdit edit = pending;
    pending = PendingBandEdit{};
    int band = 0;
    TMyPEQAllpass* editor = EditedEditor(edit.channel, band);
    // If the editor is gone or its band is out of range, the gathered edits are dropped.
    if (!editor)
        return;
    // Only the fields that were set are applied, in the order frequency, Q, gain.
    if (edit.frequency)
        editor->SetFreqValue(band, *edit.frequency);
    if (edit.qCode)
        editor->SetQValue(band, *edit.qCode);
    if (edit.gain)
        editor->SetGainValue(band, *edit.gain);
}

void EqEditPage::cvdEqFreqInAKeyDown(const QString& side, int& key)
{
    const char* field = nullptr;
    int step = 0;
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        field = "isEqFreq";
        step = key == Qt::Key_Right ? 1 : -1;
        break;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        field = "isEqBw";
        // Plus and Equal both raise the Q code, and Minus and Underscore both lower it.
        step = key == Qt::Key_Plus || key == Qt::Key_Equal ? 1 : -1;
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        field = "isEqGain";
        step = key == Qt::Key_Up ? 1 : -1;
        break;
    default:
        // Any other key passes through unchanged.
        return;
    }
    // The key is zeroed so that the box does not handle it as well.
    key = 0;
    if (auto* slider = host.FindControlAs<LSlider>(QLatin1String(field) + side))
        slider->SetPosition(slider->GetPosition() + step);
}

void EqEditPage::vrbEqBypassInAClick(QObject* sender)
{
    const int channel = GetTag(sender);
    const ChannelKind kind = KindOf(channel);
    // Only input and output channels are handled here.
    if (kind != ChannelKind::Input && kind != ChannelKind::Output)
        return;
    LUnitControl& model = host.UnitControl();
    const std::uint16_t bit = static_cast<std::uint16_t>(1u << IndexInSide(channel));
    // The channel's link group plus its own bit: index 3 gives bit 0x0008, and a link group of
    // 0x0006 makes 0x000E.
    const std::uint16_t group = model.GetLinkGroup(channel) | bit;
    std::uint16_t mask = model.GetEqBypassMask(channel);
    // Decided by the channel's own bit: with a mask of 0x0000 the whole group is set to 0x000E,
    // and when the bit is already set the whole group is cleared.
    const bool bypass = (mask & bit) == 0;
    mask = bypass ? static_cast<std::uint16_t>(mask | group) : static_cast<std::uint16_t>(mask & ~group);
    model.SetEqBypassMask(channel, mask);
    host.ShowEqBypassText(channel);
    host.PlotControlOf(channel).UpdateCurvePage();
    // The command names only the clicked channel and the new state.
    host.SendCommand(CM_MCS_CMD(host.GetDeviceId(), CommandCode::CM_MCS_EQ_BYPASS, static_cast<std::uint32_t>(channel),
                                bypass ? 1u : 0u),
                     false);
}

void EqEditPage::vrbEqShowAllInAClick(QObject* sender)
{
    auto* toggle = qobject_cast<LLampButton*>(sender);
    const int channel = GetTag(sender);
    if (!toggle || !HasBands(channel))
        return;
    // The markers' texts are painted with each copy of the plot page, so the page is copied anew.
    LMyFFTDrawPhase& plot = host.PlotControlOf(channel);
    // The lamp's active state decides whether the markers show their parameters.
    plot.SetParameterDisplay(toggle->GetActive());
    plot.UpdateCurvePage();
}
