/*
 * Builds the faders, input selectors and LEDs that the automatic mixer and camera tracking dialogs
 * share, and keeps a five-word copy of their block. Preload and SetBlock fill the copy from the
 * model's packed words. Each fader move or selector click then rewrites one field, and SendBlock
 * sends the whole copy through the host under the dialog's block number. The loading flag, raised
 * by Preload and ShowStartingPositions, lets the fader handlers update their read-outs without
 * storing or sending. Each subclass adds its own box: the slope list for the mixer, and a hidden
 * default list for the camera.
 */
#include "dialogs/MixGateDialog.h"

#include "dialogs/MixGateLayout.h"
#include "dialogs/ModuleTexts.h"
#include "platform/ComponentRegistry.h"
#include "platform/LBitmapButton.h"
#include "platform/LComboBox.h"
#include "platform/LGroupBox.h"
#include "platform/LLabel.h"
#include "platform/LLed.h"
#include "platform/LSlider.h"

namespace {

constexpr int Inputs = 8;
// The block stores the threshold as the fader position plus this offset, so the -100..0 fader maps
// to 80..180.
constexpr int ThresholdOffset = 180;

QString Letter(int input)
{
    return QString(QChar('A' + input));
}

LComboBox* AddList(QWidget* parent, const char* name, const QStringList& items)
{
    auto* list = new LComboBox(parent);
    list->setObjectName(name);
    list->setGeometry(MixGateLayout::List);
    list->addItems(items);
    return list;
}

LLabel* AddReadOutLabel(QWidget* parent, const char* name)
{
    auto* label = new LLabel(parent);
    label->setObjectName(name);
    label->setGeometry(MixGateLayout::ExtraReadOut);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

MixGateDialog::MixGateDialog(EditorHost& host, const QString& formName, const char* titleKey, int block)
    : ModuleDialog(host, formName, MixGateLayout::Client, titleKey)
    , block(block)
{
    using namespace MixGateLayout;
    struct Strip {
        const char* name;
        int minimum;
        int maximum;
        const char* key;
        void (MixGateDialog::*handler)(QObject*);
    };
    const Strip strips[] = {
        {"Threshold", -100, 0, "SID_COMP_THRESHOLD", &MixGateDialog::isThresholdChange},
        {"Attack", 0, 4999, "SID_COMP_ATTACK", &MixGateDialog::isAttackChange},
        {"Release", 0, 4999, "SID_COMP_RELEASE", &MixGateDialog::isReleaseChange},
    };
    for (int column = 0; column < 3; ++column) {
        const Strip& strip = strips[column];
        LSlider* fader
            = AddFaderStrip(this, MixGateLayout::Strip(column), strip.name, strip.minimum, strip.maximum, 0, strip.key);
        // The member pointer is captured per strip, so each fader runs its own handler with itself
        // as sender.
        fader->OnChange = [this, handler = strip.handler](QObject* sender) { (this->*handler)(sender); };
    }
    // Runs every fader's handler once under the loading flag, so the read-outs show position 0 and
    // the block is not sent.
    ShowStartingPositions();

    AddCaptionLabel(this, "lbMatrix", SelectCaption, "SID_CH_SELECT");
    for (int input = 0; input < Inputs; ++input) {
        // The selectors are named rzbAMatrix..rzbHMatrix and the LEDs iledInA..iledInH; FormShow
        // and SetInputLed find them again by these names.
        auto* selector = AddButton("rzb" + Letter(input) + "Matrix", Selector(input));
        selector->SetFamily(ButtonFamily::Matrix);
        // Alone in its group and allowed all up: a toggle of its own.
        selector->SetGroupIndex(input + 1);
        selector->SetAllowAllUp(true);
        selector->SetCaption(QStringLiteral("In%1").arg(input + 1));
        // The tag is the input index, which rzbAMatrixClick turns into that input's bit of the
        // mask.
        SetTag(selector, input);
        selector->OnClick = [this](QObject* sender) { rzbAMatrixClick(sender); };
        auto* led = new LLed(LLed::Shape::Round, this);
        led->setObjectName("iledIn" + Letter(input));
        led->setGeometry(Led(input));
    }
}

void MixGateDialog::SetBlock(std::uint32_t first, std::uint32_t second, std::uint16_t onOff)
{
    // Example: first 0x00640009 gives attack 9 and release 100; the low half of second is the
    // offset threshold and its high half the input mask.
    copy = {static_cast<std::uint16_t>(first), static_cast<std::uint16_t>(first >> 16),
            static_cast<std::uint16_t>(second), static_cast<std::uint16_t>(second >> 16), onOff};
}

void MixGateDialog::SetEnableMask(std::uint32_t mask)
{
    enableMask = mask;
}

void MixGateDialog::SetInputLed(int input, bool active)
{
    if (input < 0 || input >= Inputs)
        return;
    // The LED lights only when the input is active and its bit is set in the enable mask, so
    // inputs that do not feed the bus stay dark.
    if (auto* led = FindComponentAs<LLed>("iledIn" + Letter(input)))
        led->SetActive(active && (enableMask >> input & 1) != 0);
}

void MixGateDialog::Preload(TwoWordsAndHalf blockWords, std::uint32_t busInputs)
{
    SetBlock(blockWords.w0, blockWords.w1, blockWords.h);
    SetEnableMask(busInputs);
    // While loading is set, any fader handler run by the moves below still writes its read-out but
    // returns before storing or sending.
    SetLoading(true);
    const std::pair<const char*, int> positions[]
        = {{"isThreshold", copy.threshold - ThresholdOffset}, {"isAttack", copy.attack}, {"isRelease", copy.release}};
    for (const auto& [name, position] : positions)
        if (auto* fader = FindComponentAs<LSlider>(QString::fromLatin1(name)))
            fader->SetPosition(position);
    SetLoading(false);
}

void MixGateDialog::FormShow()
{
    ModuleDialog::FormShow();
    // The selector states come from the copy and the enable mask at each showing; a missing
    // selector stops the loop for the remaining inputs.
    for (int input = 0; input < Inputs; ++input) {
        auto* selector = FindComponentAs<LBitmapButton>("rzb" + Letter(input) + "Matrix");
        if (!selector)
            return;
        selector->SetDown((copy.inputMask >> input & 1) != 0);
        selector->setEnabled((enableMask >> input & 1) != 0);
    }
}

void MixGateDialog::SendBlock()
{
    // Repacks the copy in the layout SetBlock reads: attack and release in the first word,
    // threshold and input mask in the second, then the on/off word.
    host.SetMixGateParam(block, static_cast<std::uint32_t>(copy.attack | copy.release << 16),
                         static_cast<std::uint32_t>(copy.threshold | copy.inputMask << 16), copy.onOff);
}

void MixGateDialog::isThresholdChange(QObject* sender)
{
    auto* fader = qobject_cast<LSlider*>(sender);
    // A fader without a read-out, or a change made while loading, stores nothing; the read-out is
    // written first so that preloads still show the value.
    if (!fader || !WriteReadOut(*fader, HalfDbText(fader->GetPosition())) || loading)
        return;
    // Position -30 stores 150.
    copy.threshold = static_cast<std::uint16_t>(fader->GetPosition() + ThresholdOffset);
    SendBlock();
}

void MixGateDialog::isAttackChange(QObject* sender)
{
    auto* fader = qobject_cast<LSlider*>(sender);
    if (!fader || !WriteReadOut(*fader, MillisecondsText(fader->GetPosition())) || loading)
        return;
    copy.attack = static_cast<std::uint16_t>(fader->GetPosition());
    SendBlock();
}

void MixGateDialog::isReleaseChange(QObject* sender)
{
    auto* fader = qobject_cast<LSlider*>(sender);
    if (!fader || !WriteReadOut(*fader, MillisecondsText(fader->GetPosition())) || loading)
        return;
    copy.release = static_cast<std::uint16_t>(fader->GetPosition());
    SendBlock();
}

void MixGateDialog::rzbAMatrixClick(QObject* sender)
{
    auto* selector = qobject_cast<LBitmapButton*>(sender);
    if (!selector)
        return;
    // Example: the selector tagged 2 gives bit 4; down sets it in the mask, up clears it, and the
    // whole block is sent.
    const auto bit = static_cast<std::uint16_t>(1u << GetTag(selector));
    copy.inputMask = static_cast<std::uint16_t>(selector->GetDown() ? copy.inputMask | bit : copy.inputMask & ~bit);
    SendBlock();
}

// 18 is the block number passed to the host with every send.
TfmAutoMix::TfmAutoMix(EditorHost& host)
    : MixGateDialog(host, "fmAutoMix", "SID_AUTOMIX_TITLE", 18)
{
    using namespace MixGateLayout;
    auto* box = AddBox("rzgAutoMix", ExtraBox);
    AddCaptionLabel(box, "lbAutoMix", ExtraCaption, "SID_AUTOMIX");
    // The attenuation read-out starts at 0.0dB.
    AddReadOutLabel(box, "lbAutoMixGain")->SetCaption(QString::fromStdString(FormatText("%3.1fdB", 0.0)));
    AddCaptionLabel(box, "lbAutoMixSlop", ListCaption, "SID_AUTOMIX_SLOP");
    rzcAutoMixSlop = AddList(box, "rzcAutoMixSlop", {"-3dB", "-4dB", "-5dB", "-6dB"});
    rzcAutoMixSlop->SetItemIndex(0);
    rzcAutoMixSlop->OnChange = [this](QObject*) { rzcAutoMixSlopChange(); };
    // Only clicks and keys change the slope: a wheel rolled past the list would send it.
    rzcAutoMixSlop->OnMouseWheel = [](QObject*, Qt::KeyboardModifiers, int, QPoint, bool& handled) { handled = true; };
}

void TfmAutoMix::ShowSlope(int slope)
{
    // A slope outside the list's four items selects nothing.
    rzcAutoMixSlop->SetItemIndex(slope >= 0 && slope < rzcAutoMixSlop->count() ? slope : -1);
}

void TfmAutoMix::rzcAutoMixSlopChange()
{
    // Sends the selected index only when the change is not part of a preload.
    if (!loading)
        host.SetAutoMixSlope(rzcAutoMixSlop->GetItemIndex());
}

TfmCamera::TfmCamera(EditorHost& host)
    : MixGateDialog(host, "fmCamera", "SID_CAMERA_TITLE", 19)
{
    using namespace MixGateLayout;
    auto* position = AddBox("rzgCameraPos", ExtraBox);
    AddCaptionLabel(position, "lbNameCameraPos", ExtraCaption, "SID_CAMERA_POS");
    AddReadOutLabel(position, "lbCameraPos")->SetCaption(QStringLiteral("None"));

    auto* defaultBox = AddBox("rzgCameraDefault", HiddenBox);
    AddCaptionLabel(defaultBox, "lbNameCameraDefault", ListCaption, "SID_CAMERA_DEFAULT");
    // Item i is input i + 1, matching the 1-based default that Preload receives.
    rzcCameraDefault
        = AddList(defaultBox, "rzcCameraDefault", {"InA", "InB", "InC", "InD", "InE", "InF", "InG", "InH"});
    // The box is built and filled but kept hidden.
    defaultBox->hide();
}

void TfmCamera::Preload(TwoWordsAndHalf blockWords, std::uint32_t busInputs, int cameraDefault)
{
    MixGateDialog::Preload(blockWords, busInputs);
    // The model's default is 1-based: 1 selects InA, while 0 or anything above 8 selects nothing.
    const int item = cameraDefault - 1;
    rzcCameraDefault->SetItemIndex(item >= 0 && item < rzcCameraDefault->count() ? item : -1);
}
