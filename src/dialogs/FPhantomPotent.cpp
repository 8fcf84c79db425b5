/*
 * Builds one group per input, each with a vertical fader, a read-only attenuation readout and a
 * +48V switch, and sends every change to the processor at once. The controls carry their input
 * index as a tag, and each handler recovers the input from the sender's tag. The fader handler
 * finds its readout by an object name built from the input's letter.
 */
#include "dialogs/FPhantomPotent.h"

#include "dialogs/PhantomPotentLayout.h"
#include "dialogs/PreampAttenuation.h"
#include "platform/ComponentRegistry.h"
#include "platform/ControlLook.h"
#include "platform/LBitmapButton.h"
#include "platform/LEdit.h"
#include "platform/LGroupBox.h"
#include "platform/LLabel.h"
#include "platform/LSlider.h"
#include "protocol/CommandCode.h"

namespace {

// 0 gives A and 1 gives B; the letter ends every control name, as in cvdGainInA.
QString InputLetter(int input)
{
    return QString(QChar('A' + input));
}

} // namespace

TfmPhantomPotent::TfmPhantomPotent(EditorHost& host)
    : EditorForm(host, "fmPhantomPotent", PhantomPotentLayout::Client)
{
    setWindowTitle(QStringLiteral("Phantom and  Potentiometer Control"));
    for (int input = 0; input < PhantomPotentLayout::Inputs; ++input)
        AddInputGroup(input);
}

void TfmPhantomPotent::AddInputGroup(int input)
{
    using namespace PhantomPotentLayout;
    const QString letter = InputLetter(input);
    auto* group = new LGroupBox(this);
    group->setObjectName("rzgGainIn" + letter);
    group->setGeometry(Group(input));

    auto* name = new LLabel(group);
    name->setObjectName("lbGainIn" + letter);
    name->setGeometry(Name);
    name->setAlignment(Qt::AlignCenter);
    name->SetCaption(QStringLiteral("In%1").arg(input + 1));

    auto* fader = new LSlider(Qt::Vertical, group);
    fader->setObjectName("isGainIn" + letter);
    fader->setGeometry(Fader);
    // This range makes the negated position a step from 0 to MaxStep.
    fader->SetMin(-PreampAttenuation::MaxStep);
    fader->SetMax(0);
    fader->SetPageSize(6);
    fader->SetPosition(0);
    SetTag(fader, input);
    fader->OnChange = [this](QObject* sender) { isGainInAChange(sender); };

    auto* text = new LEdit(group);
    text->setObjectName("cvdGainIn" + letter);
    text->setGeometry(Text);
    text->setReadOnly(true);
    text->setAlignment(Qt::AlignCenter);
    text->setText(PreampAttenuation::Text(0));

    auto* phantom = new LBitmapButton(group);
    phantom->setObjectName("rzbGainPhantomIn" + letter);
    phantom->setGeometry(PhantomSwitch);
    phantom->SetFamily(ButtonFamily::Phantom);
    // Alone in its group and allowed all up: a push-on, push-off switch.
    phantom->SetGroupIndex(1);
    phantom->SetAllowAllUp(true);
    phantom->SetCaption(QStringLiteral("+48V"));
    SetTag(phantom, input);
    phantom->OnClick = [this](QObject* sender) { rzbGainPhantomInAClick(sender); };
}

void TfmPhantomPotent::isGainInAChange(QObject* sender)
{
    const int input = GetTag(sender);
    auto* text = FindComponentAs<LEdit>("cvdGainIn" + InputLetter(input));
    // Without a readout of that name, the change is dropped and nothing is sent.
    if (!text)
        return;
    // Position -6 gives step 6, which is shown by PreampAttenuation::Text(6) and sent with the
    // input index.
    const int step = -static_cast<LSlider*>(sender)->GetPosition();
    text->setText(PreampAttenuation::Text(step));
    host.SendCommand(CM_MCS_CMD(host.GetDeviceId(), CommandCode::CM_MCS_INPUT_LEVEL, static_cast<std::uint32_t>(input),
                                static_cast<std::uint32_t>(step)),
                     false);
}

void TfmPhantomPotent::rzbGainPhantomInAClick(QObject* sender)
{
    // The button's down state, read after the click, becomes 1 or 0 in the command.
    const bool on = static_cast<LBitmapButton*>(sender)->GetDown();
    host.SendCommand(CM_MCS_CMD(host.GetDeviceId(), CommandCode::CM_MCS_PHANTOM, static_cast<std::uint32_t>(GetTag(sender)),
                                on ? 1u : 0u),
                     false);
}
