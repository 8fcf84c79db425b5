/*
 * Builds the effect bus's controls inside the window's parameter box and keeps them in step with
 * the model the host holds. Build places the groups and binds every handler. Each handler reads
 * the control that fired, updates its read-out or caption and writes the changed value to the
 * model; the gain and threshold handlers write nothing while the host is refreshing. The two
 * Refresh methods go the other way and set the controls from the model. The set buttons load their
 * dialog from the model before showing it modally.
 */
#include "pages/EffectBusPage.h"

#include "controls/LMyFFTDrawPhase.h"
#include "controls/LProgressBar.h"
#include "controls/MeterKinds.h"
#include "dialogs/EditorDialogs.h"
#include "dialogs/FAec.h"
#include "dialogs/FAutoMix.h"
#include "dialogs/FCamera.h"
#include "dialogs/FComp.h"
#include "dialogs/FRvb.h"
#include "pages/ChannelNames.h"
#include "pages/ChannelTexts.h"
#include "pages/EffectBusLayout.h"
#include "pages/PageControls.h"
#include "pages/PageHost.h"
#include "pages/PlaceControl.h"
#include "platform/LBitmapButton.h"
#include "platform/LEdit.h"
#include "platform/LGroupBox.h"
#include "platform/LLabel.h"
#include "platform/LLed.h"
#include "platform/LSlider.h"
#include "platform/ModalSeam.h"
#include "protocol/ChannelIndex.h"
#include "protocol/CommandCode.h"
#include "protocol/Commands.h"
#include "protocol/LUnitControl.h"

namespace Layout = EffectBusLayout;

namespace {

// The one channel that every model call on this page addresses.
constexpr int Bus = ChannelIndex::EffectChannel;
// Also the number of input selectors, and the bound that each selector's Tag is checked against
// before it becomes a matrix bit.
constexpr int Inputs = ChannelIndex::ChannelsPerSide;
// The gain fader runs from -GainOffset to 120, and the model stores the position less the fader's
// minimum: position 0 is stored as 280, and a stored 300 shows as 20.
constexpr int GainOffset = 280;
// The threshold slider runs from -ThresholdOffset to 40; a refresh places it at the top half of
// the compressor's first word less this offset, so a stored 160 sits at -20.
constexpr int ThresholdOffset = 180;
// The echo canceller's on/off is its sixth parameter byte.
constexpr int AecOnOff = 5;

// Each toggle is a group of its own; the input selectors take groups 1..8 of their box.
constexpr int ToggleGroup = 1;

// Places a group box and its caption label, with the label as wide as the group less a margin on
// each side: a module group 120 wide gets a caption 104 wide at x 8.
LGroupBox* PlaceGroup(QWidget& box, const char* name, const char* caption, const QRect& geometry)
{
    auto* group = PlaceControl<LGroupBox>(box, QLatin1String(name), geometry);
    PlaceControl<LLabel>(*group, QLatin1String(caption), Layout::CaptionOf(geometry));
    return group;
}

// The dialog shown modally, once the window has made it.
void ShowDialog(LForm* dialog)
{
    // When the window has not made a dialog, its set button does nothing.
    if (dialog)
        ShowModal(*dialog);
}

// Returns false for any sender that is not a bitmap button, so the switch handlers then write
// "off".
bool IsDown(QObject* sender)
{
    auto* button = qobject_cast<LBitmapButton*>(sender);
    return button && button->GetDown();
}

} // namespace

// Places the groups before binding the switches. The four module groups come from one table of
// names and member-function pointers, so each gets the same layout and the same binding.
void EffectBusPage::Build()
{
    // The parameter box is dereferenced unchecked, so the window must have made it before Build
    // runs.
    auto& box = *host.FindControlAs<QWidget>("rzgParamEff");
    BuildInputSelection(box);
    BuildCompressor(box);
    BuildGain(box);
    // One module's row: its group, caption and place, and its on/off and set buttons with the
    // handlers they call.
    struct SwitchGroup {
        const char* group;
        const char* caption;
        QRect place;
        const char* onOff;
        void (EffectBusPage::*onOffClick)(QObject*);
        const char* set;
        void (EffectBusPage::*setClick)();
    };
    const SwitchGroup switches[] = {
        {"rzgEffectEff", "lbEffectEff", Layout::EffectGroup, "rzbOnOffEff", &EffectBusPage::rzbOnOffEffClick,
         "rzbEffectSetEff", &EffectBusPage::rzbEffectSetEffClick},
        {"rzgCameraEff", "lbCameraEff", Layout::CameraGroup, "rzbCameraOnOffEff", &EffectBusPage::rzbCameraOnOffEffClick,
         "rzbCameraSetEff", &EffectBusPage::rzbCameraSetEffClick},
        {"rzgAutoMixtEff", "lbAutoMixEff", Layout::AutoMixGroup, "rzbAutoMixOnOffEff",
         &EffectBusPage::rzbAutoMixOnOffEffClick, "rzbAutoMixSetEff", &EffectBusPage::rzbAutoMixSetEffClick},
        {"rzgAecEff", "lbAecEff", Layout::AecGroup, "rzbAecOnOffEff", &EffectBusPage::rzbAecOnOffEffClick,
         "rzbAecSetEff", &EffectBusPage::rzbAecSetEffClick}};
    for (const SwitchGroup& row : switches) {
        LGroupBox* group = PlaceGroup(box, row.group, row.caption, row.place);
        // The switches start on.
        LBitmapButton* onOff =
            PlaceToggle(*group, QLatin1String(row.onOff), Layout::OnOffButton, ButtonFamily::Standard, ToggleGroup);
        onOff->SetDown(true);
        // Each lambda captures its own member pointer by value, so each button calls its own
        // handler with itself as the sender.
        onOff->OnClick = [this, click = row.onOffClick](QObject* sender) { (this->*click)(sender); };
        PlaceControl<LBitmapButton>(*group, QLatin1String(row.set), Layout::SetButton)->OnClick =
            [this, click = row.setClick](QObject*) { (this->*click)(); };
    }
    // The bypass button belongs to the response box; when the window lacks it, no handler is
    // bound.
    if (auto* bypass = host.FindControlAs<LBitmapButton>("vrbEqBypassEff"))
        bypass->OnClick = [this](QObject*) { vrbEqBypassEffClick(); };
}

void EffectBusPage::BuildInputSelection(QWidget& box)
{
    LGroupBox* group = PlaceGroup(box, "rzgMatrixEff", "lbMatrixEff", Layout::MatrixGroup);
    for (int input = 0; input < Inputs; ++input) {
        // Four selectors per column: input 5 lands in column 1, row 1, at x 8 + 76 = 84 and y 24 +
        // 32 = 56.
        const QRect place(Layout::Margin + input / Layout::SelectorsPerColumn * Layout::SelectorColumnStep,
                          Layout::FirstRowTop + input % Layout::SelectorsPerColumn * Layout::SelectorRowStep,
                          Layout::SelectorWidth, Layout::RowHeight);
        // Each selector takes its own group number, input + 1, giving groups 1 to 8.
        LBitmapButton* selector =
            PlaceToggle(*group, "rzb" + ChannelMark(input) + "MatrixEff", place, ButtonFamily::Matrix, input + 1);
        // The 0-based input kept as Tag is what the click handler reads back to pick the matrix
        // bit.
        SetTag(selector, input);
        selector->SetCaption(QStringLiteral("In%1").arg(input + 1));
        // Only In1 starts down; a refresh then sets every selector from the model's matrix.
        selector->SetDown(input == 0);
        selector->OnClick = [this](QObject* sender) { rzbAMatrixEffClick(sender); };
    }
}

void EffectBusPage::BuildCompressor(QWidget& box)
{
    LGroupBox* group = PlaceGroup(box, "rzgCompEff", "lbCompEff", Layout::CompGroup);
    // The threshold slider runs from -180 to 40.
    LSlider* threshold = PlaceSlider(*group, "isCompThresholdEff", Layout::ThresholdSlider, -ThresholdOffset, 40);
    threshold->SetThumb(LSlider::Thumb::Blue);
    threshold->OnChange = [this](QObject*) { isCompThresholdEffChange(); };
    // Shows the text for 0 until the first change or refresh replaces it.
    PlaceReadOut(*group, "cvdCompThresholdEff", Layout::ThresholdReadOut)->setText(BusThresholdText(0));
    // Made directly so that it gets its rectangular shape at construction; yellow when lit and
    // dark yellow when not.
    auto* led = new LLed(LLed::Shape::Rectangle, group);
    led->setObjectName("ilrCompLedEff");
    led->setGeometry(Layout::CompLed);
    led->SetActiveColor(Qt::yellow);
    led->SetInactiveColor(QColor(0x80, 0x80, 0x00));
    PlaceControl<LBitmapButton>(*group, "rzbCompSetEff", Layout::CompSetButton)->OnClick = [this](QObject*) {
        rzbCompSetEffClick();
    };
}

void EffectBusPage::BuildGain(QWidget& box)
{
    LGroupBox* group = PlaceGroup(box, "rzgGainEff", "lbGainEff", Layout::GainGroup);
    // A vertical fader from -280 to 120.
    PlaceSlider(*group, "isGainEff", Layout::GainSlider, -GainOffset, 120, Qt::Vertical)->OnChange = [this](QObject*) {
        isGainEffChange();
    };
    PlaceReadOut(*group, "cvdGainEff", Layout::GainReadOut)->setText(FormatGainText(0));
    MakeMeter(*PlaceControl<LProgressBar>(*group, "pbLevelEff", Layout::LevelMeter), MeterKind::Input);
    // Mute uses toggle group 1, the same number the module switches use inside their own boxes.
    PlaceToggle(*group, "rzbMuteEff", Layout::MuteButton, ButtonFamily::Mute, ToggleGroup)->OnClick =
        [this](QObject* sender) { rzbMuteEffClick(sender); };
}

void EffectBusPage::isGainEffChange()
{
    auto* readOut = host.FindControlAs<LEdit>("cvdGainEff");
    auto* slider = host.FindControlAs<LSlider>("isGainEff");
    // If either control is missing, nothing is shown or stored.
    if (!readOut || !slider)
        return;
    // The read-out follows the fader even during a refresh.
    readOut->setText(FormatGainText(slider->GetPosition()));
    // A refresh leaves the model as it stands, a stored gain beyond the fader's reach included.
    if (!host.IsRefreshing())
        host.UnitControl().SetGain(Bus, static_cast<std::uint16_t>(slider->GetPosition() - slider->GetMin()));
}

void EffectBusPage::rzbMuteEffClick(QObject* sender)
{
    // Written on every click from the button's down state, with no refresh check.
    host.UnitControl().SetMute(Bus, IsDown(sender) ? 1 : 0);
}

void EffectBusPage::rzbAMatrixEffClick(QObject* sender)
{
    auto* selector = qobject_cast<LBitmapButton*>(sender);
    if (!selector)
        return;
    const int input = GetTag(selector);
    // Tags outside 0 to Inputs - 1 are ignored, which keeps the shift inside the 16-bit mask.
    if (input < 0 || input >= Inputs)
        return;
    LUnitControl& model = host.UnitControl();
    // Example: input 2 gives bit 0x0004; with a mask of 0x0001, a press stores 0x0005 and a
    // release stores 0x0001, and the other inputs are left as they were.
    const auto bit = static_cast<std::uint16_t>(1u << input);
    const std::uint16_t mask = model.GetMatrix(Bus);
    const bool feeds = selector->GetDown();
    // The selector and the diagram's label are updated before the model is written.
    ShowInputFeed(input, feeds);
    // The model also takes an input that leaves the bus out of the mixer's and camera's inputs.
    model.SetMatrix(Bus, feeds ? static_cast<std::uint16_t>(mask | bit) : static_cast<std::uint16_t>(mask & ~bit));
}

void EffectBusPage::isCompThresholdEffChange()
{
    auto* readOut = host.FindControlAs<LEdit>("cvdCompThresholdEff");
    auto* slider = host.FindControlAs<LSlider>("isCompThresholdEff");
    if (!readOut || !slider)
        return;
    readOut->setText(BusThresholdText(slider->GetPosition()));
    // The slider's position itself is passed as compressor parameter 0.
    if (!host.IsRefreshing())
        host.SetCompParam(Bus, 0, slider->GetPosition());
}

void EffectBusPage::rzbOnOffEffClick(QObject* sender)
{
    ShowSwitchCaption(sender);
    LUnitControl& model = host.UnitControl();
    // Keeps the effect volume the model already holds and changes only on/off.
    model.SetEffectOutput(IsDown(sender) ? 1 : 0, model.GetEffectVolume());
}

void EffectBusPage::rzbCameraOnOffEffClick(QObject* sender)
{
    SwitchMixGateBlock(sender, &LUnitControl::GetCameraTracking, &LUnitControl::SetCameraTracking);
}

void EffectBusPage::rzbAutoMixOnOffEffClick(QObject* sender)
{
    SwitchMixGateBlock(sender, &LUnitControl::GetAutoMix, &LUnitControl::SetAutoMix);
}

// Reads the whole block, replaces only its h with the switch's state and writes it back, so the
// module's other settings stay as stored.
void EffectBusPage::SwitchMixGateBlock(QObject* sender, BlockGetter get, BlockSetter set)
{
    ShowSwitchCaption(sender);
    LUnitControl& model = host.UnitControl();
    TwoWordsAndHalf block = (model.*get)();
    block.h = IsDown(sender) ? 1 : 0;
    (model.*set)(block);
}

void EffectBusPage::rzbAecOnOffEffClick(QObject* sender)
{
    ShowSwitchCaption(sender);
    // Writes only the on/off byte of the echo canceller's parameters.
    host.SetAecParam(AecOnOff, IsDown(sender) ? 1 : 0);
}

// The button keeps no state of its own: "BYPASS" on the plot shows the model's.
void EffectBusPage::vrbEqBypassEffClick()
{
    auto* plot = host.FindControlAs<LMyFFTDrawPhase>("fftDrawEff");
    // Without the plot nothing changes, not even the model.
    if (!plot)
        return;
    LUnitControl& model = host.UnitControl();
    // Any nonzero mask counts as bypassed, so a press clears it to 0, and a zero mask becomes 1.
    const bool bypass = model.GetEqBypassMask(Bus) == 0;
    model.SetEqBypassMask(Bus, bypass ? 1 : 0);
    // The text is updated before the curve page is redrawn, so the plot shows the new state.
    host.ShowEqBypassText(Bus);
    plot->UpdateCurvePage();
    // Sent as it is, refreshing or not.
    host.SendCommand(CM_MCS_CMD(host.GetDeviceId(), CommandCode::CM_MCS_EQ_BYPASS, static_cast<std::uint32_t>(Bus),
                                bypass ? 1u : 0u),
                     false);
}

void EffectBusPage::rzbCompSetEffClick()
{
    // Preloaded with the bus's stored compressor, so the dialog opens on the current values.
    if (dialogs.fmComp)
        dialogs.fmComp->Preload(host.UnitControl().GetCompressor(Bus));
    ShowDialog(dialogs.fmComp.get());
}

void EffectBusPage::rzbEffectSetEffClick()
{
    const LUnitControl& model = host.UnitControl();
    // The echo and reverb dialog gets both parameter sets and the effect volume.
    if (dialogs.fmRvb)
        dialogs.fmRvb->Preload(model.GetEchoParams(), model.GetReverbParams(), model.GetEffectVolume());
    ShowDialog(dialogs.fmRvb.get());
}

void EffectBusPage::rzbCameraSetEffClick()
{
    const LUnitControl& model = host.UnitControl();
    // The camera dialog also gets the bus's input mask, the same one the selectors show.
    if (dialogs.fmCamera)
        dialogs.fmCamera->Preload(model.GetCameraTracking(), model.GetMatrix(Bus), model.GetCameraDefault());
    ShowDialog(dialogs.fmCamera.get());
}

void EffectBusPage::rzbAutoMixSetEffClick()
{
    const LUnitControl& model = host.UnitControl();
    if (dialogs.fmAutoMix)
        dialogs.fmAutoMix->Preload(model.GetAutoMix(), model.GetMatrix(Bus));
    ShowDialog(dialogs.fmAutoMix.get());
}

// The whole-window refresh keeps the echo-cancellation dialog current.
void EffectBusPage::rzbAecSetEffClick()
{
    // Shown without preloading.
    ShowDialog(dialogs.fmAec.get());
}

void EffectBusPage::RefreshInputsAndSwitches()
{
    const LUnitControl& model = host.UnitControl();
    const std::uint16_t mask = model.GetMatrix(Bus);
    // Bit n of the mask is input n: a mask of 0x0005 shows In1 and In3 down and the rest up.
    for (int input = 0; input < Inputs; ++input)
        ShowInputFeed(input, (mask >> input & 1u) != 0);
    ShowSwitch("rzbOnOffEff", model.GetEffectOn() != 0);
    ShowSwitch("rzbAutoMixOnOffEff", model.GetAutoMix().h != 0);
    ShowSwitch("rzbCameraOnOffEff", model.GetCameraTracking().h != 0);
    // Echo cancellation counts as on when the high byte of the parameters' h is nonzero.
    ShowSwitch("rzbAecOnOffEff", (model.GetAecParams().h >> 8) != 0);
}

void EffectBusPage::RefreshThresholdGainAndMute()
{
    const LUnitControl& model = host.UnitControl();
    if (auto* threshold = host.FindControlAs<LSlider>("isCompThresholdEff")) {
        threshold->SetPosition(static_cast<int>(model.GetCompressor(Bus).w1 >> 16) - ThresholdOffset);
        // The refresh writes the dynamics pages' threshold text over the slider's padded one.
        if (auto* readOut = host.FindControlAs<LEdit>("cvdCompThresholdEff"))
            readOut->setText(ThresholdText(threshold->GetPosition()));
    }
    if (auto* gain = host.FindControlAs<LSlider>("isGainEff")) {
        // A stored gain of 280 shows as position 0.
        gain->SetPosition(model.GetGain(Bus) - GainOffset);
        if (auto* readOut = host.FindControlAs<LEdit>("cvdGainEff"))
            readOut->setText(FormatGainText(gain->GetPosition()));
    }
    // Without a mute button the stored mute is not shown.
    if (auto* mute = host.FindControlAs<LBitmapButton>("rzbMuteEff"))
        mute->SetDown(model.IsMuted(Bus));
}

void EffectBusPage::ShowSwitch(const QString& name, bool on)
{
    if (auto* button = host.FindControlAs<LBitmapButton>(name)) {
        button->SetDown(on);
        // The caption follows the down state that was just set.
        ShowSwitchCaption(button);
    }
}

void EffectBusPage::ShowSwitchCaption(QObject* sender)
{
    if (auto* button = qobject_cast<LBitmapButton*>(sender))
        button->SetCaption(host.GetSidText(button->GetDown() ? QStringLiteral("SID_ON") : QStringLiteral("SID_OFF")));
}

void EffectBusPage::ShowInputFeed(int input, bool feeds)
{
    // Each of the two controls is skipped on its own if the window lacks it.
    if (auto* selector = host.FindControlAs<LBitmapButton>("rzb" + ChannelMark(input) + "MatrixEff"))
        selector->SetDown(feeds);
    // The block diagram's label of the input, where the window has the diagram.
    if (auto* label = host.FindControlAs<LLabel>("lbMatrixDelayIn" + ChannelMark(input)))
        label->SetFontColor(feeds ? clLime : clWhite);
}

