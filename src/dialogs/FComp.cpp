/*
 * Builds the effect-bus compressor dialog from a table of four fader strips, a transfer plot and
 * an LED. Each fader's change handler writes its readout and then sends the new position to the
 * host for the effect channel. The threshold and ratio handlers also redraw the plot, which needs
 * both values, so each looks up the other fader by name. Preload unpacks the model's two packed
 * words into fader positions under the loading flag. While the flag is set, the handlers still
 * update readouts and the plot but send nothing back to the host.
 */
#include "dialogs/FComp.h"

#include "controls/TransferPlot.h"
#include "dialogs/CompLayout.h"
#include "dialogs/ModuleTexts.h"
#include "platform/LLed.h"
#include "platform/LSlider.h"
#include "platform/LXYPlot.h"
#include "protocol/ChannelIndex.h"
#include "protocol/EditorConstants.h"

namespace {

// These values index the names and fields arrays in Preload and are the parameter numbers passed
// to SetCompParam, so their order must match both.
enum Which { Threshold, Attack, Release, Ratio };

// The form's starting settings: +20 dB, 50 ms, 500 ms, 1:3.0.
constexpr int StartThreshold = 40;
constexpr int StartAttack = 49;
constexpr int StartRelease = 499;
constexpr int StartRatio = 7;

// Finds a fader by object name. Every caller checks for null and does nothing when it is missing.
LSlider* Fader(const LForm& form, const char* name)
{
    return form.FindComponentAs<LSlider>(QString::fromLatin1(name));
}

} // namespace

TfmComp::TfmComp(EditorHost& host)
    : ModuleDialog(host, "fmComp", CompLayout::Client, "SID_COMP_TITLE")
    , ipComp(new LXYPlot(this))
    , ilrCompLed(new LLed(LLed::Shape::Rectangle, this))
{
    using namespace CompLayout;
    struct Strip {
        const char* name;
        int minimum;
        int maximum;
        int start;
        const char* key;
        void (TfmComp::*handler)(QObject*);
    };
    // The threshold range is -180..40, so a start of 40 puts the fader at its top.
    const Strip strips[] = {
        {"Threshold", -180, 40, StartThreshold, "SID_COMP_THRESHOLD", &TfmComp::isThresholdChange},
        {"Attack", 0, 199, StartAttack, "SID_COMP_ATTACK", &TfmComp::isAttackChange},
        {"Release", 0, 998, StartRelease, "SID_COMP_RELEASE", &TfmComp::isReleaseChange},
        {"Ratio", 0, EditorConstants::CompRatioLimitIndex, StartRatio, "SID_COMP_RATIO", &TfmComp::isRatioChange},
    };
    for (int column = 0; column < 4; ++column) {
        const Strip& strip = strips[column];
        LSlider* fader
            = AddFaderStrip(this, CompLayout::Strip(column), strip.name, strip.minimum, strip.maximum, 0, strip.key);
        // The start position is set before OnChange is attached, so this first move runs no
        // handler and sends nothing.
        fader->SetPosition(strip.start);
        fader->OnChange = [this, handler = strip.handler](QObject* sender) { (this->*handler)(sender); };
    }
    ShowStartingPositions();

    ipComp->setObjectName("ipComp");
    ipComp->setGeometry(Plot);
    SetUpTransferPlot(*ipComp, CompressorSeed);

    AddCaptionLabel(this, "lbCompLed", LedCaption, "SID_COMP_LED");
    ilrCompLed->setObjectName("ilrCompLed");
    ilrCompLed->setGeometry(Led);
    ilrCompLed->SetActiveColor(Qt::yellow);
    ilrCompLed->SetInactiveColor(QColor(0x80, 0x80, 0x00));
}

void TfmComp::Preload(TwoWords compressor)
{
    SetLoading(true);
    // Packed layout: threshold in w1's high half with 180 added, attack in w0's high half, release
    // in w1's low half, ratio in w0's low half. A stored threshold of 200 gives position 20.
    const int fields[] = {static_cast<int>(compressor.w1 >> 16) - 180, static_cast<int>(compressor.w0 >> 16),
                          static_cast<int>(compressor.w1 & 0xFFFF), static_cast<int>(compressor.w0 & 0xFFFF)};
    const char* names[] = {"isThreshold", "isAttack", "isRelease", "isRatio"};
    // A fader that cannot be found is skipped, and the others are still loaded.
    for (int which = Threshold; which <= Ratio; ++which)
        if (LSlider* fader = Fader(*this, names[which]))
            fader->SetPosition(fields[which]);
    // The flag is cleared only after all four positions are set, so none of the moves reaches the
    // host.
    SetLoading(false);
    ilrCompLed->SetActive(false);
}

void TfmComp::DrawTransfer(int thresholdPosition, int ratioIndex)
{
    ShowTransfer(*ipComp, CompressorTransfer(thresholdPosition, ratioIndex));
}

void TfmComp::SendUnlessLoading(int which, int value)
{
    if (!loading)
        host.SetCompParam(ChannelIndex::EffectChannel, which, value);
}

void TfmComp::isThresholdChange(QObject* sender)
{
    auto* fader = qobject_cast<LSlider*>(sender);
    // If WriteReadOut returns false, the plot is not redrawn and nothing is sent.
    if (!fader || !WriteReadOut(*fader, HalfDbText(fader->GetPosition())))
        return;
    const LSlider* ratio = Fader(*this, "isRatio");
    if (!ratio)
        return;
    DrawTransfer(fader->GetPosition(), ratio->GetPosition());
    SendUnlessLoading(Threshold, fader->GetPosition());
}

void TfmComp::isRatioChange(QObject* sender)
{
    auto* fader = qobject_cast<LSlider*>(sender);
    const LSlider* threshold = Fader(*this, "isThreshold");
    // All three lookups must succeed before anything is drawn or sent.
    if (!fader || !threshold || !WriteReadOut(*fader, CompRatioText(fader->GetPosition())))
        return;
    DrawTransfer(threshold->GetPosition(), fader->GetPosition());
    SendUnlessLoading(Ratio, fader->GetPosition());
}

void TfmComp::isAttackChange(QObject* sender)
{
    auto* fader = qobject_cast<LSlider*>(sender);
    if (fader && WriteReadOut(*fader, MillisecondsText(fader->GetPosition())))
        SendUnlessLoading(Attack, fader->GetPosition());
}

void TfmComp::isReleaseChange(QObject* sender)
{
    auto* fader = qobject_cast<LSlider*>(sender);
    if (fader && WriteReadOut(*fader, MillisecondsText(fader->GetPosition())))
        SendUnlessLoading(Release, fader->GetPosition());
}
