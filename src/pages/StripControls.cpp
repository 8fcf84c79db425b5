/*
 * Finds the gain strips and line blocks by name through the host and fills them from the model, on
 * the shared pages and on the Gain page alike. Each lookup gives nothing or false when a control
 * is missing, so callers can skip the update. LoadLineBlock sets the buttons and list from the
 * model and then applies ShowMicOrLine. MirrorOnStrip copies a pressed shared-page toggle onto the
 * strip of the page's channel.
 */
#include "pages/StripControls.h"

#include "pages/ChannelNames.h"
#include "pages/ChannelTexts.h"
#include "pages/PageHost.h"
#include "platform/LBitmapButton.h"
#include "platform/LComboBox.h"
#include "platform/LEdit.h"
#include "platform/LSlider.h"
#include "platform/LUpDown.h"
#include "protocol/LUnitControl.h"

QString StripTail(int channel)
{
    return "Backup" + ChannelSuffix(channel);
}

QString PhaseCaption(const PageHost& host, bool inverted)
{
    return host.GetSidText(inverted ? QStringLiteral("SID_PHASE_ON") : QStringLiteral("SID_PHASE_OFF"));
}

std::optional<LineBlock> FindLineBlock(const PageHost& host, const QString& tail)
{
    const LineBlock block{host.FindControlAs<LBitmapButton>("rzbLine" + tail),
                          host.FindControlAs<LBitmapButton>("rzbPhantom" + tail),
                          host.FindControlAs<LComboBox>("rzcLine" + tail), host.FindControlAs<LUpDown>("udLine" + tail)};
    if (!block.toggle || !block.phantom || !block.list || !block.upDown)
        return std::nullopt;
    return block;
}

void ShowMicOrLine(const LineBlock& block, bool microphone, const PageHost& host)
{
    block.toggle->SetCaption(host.GetSidText(microphone ? QStringLiteral("SID_POTENT_MIC") : QStringLiteral("SID_POTENT_LINE")));
    block.list->setEnabled(microphone);
    block.upDown->setEnabled(microphone);
    block.phantom->setEnabled(microphone);
    if (!microphone)
        block.phantom->SetDown(false);
}

void LoadLineBlock(const LineBlock& block, const LUnitControl& model, int input, const PageHost& host)
{
    // Phantom is set from the model first; ShowMicOrLine then releases it for a line input, so
    // after loading, a line input shows phantom released.
    block.phantom->SetDown(model.GetPhantom(input));
    const int level = model.GetInputLevel(input);
    // A level above 0 means microphone: level 0 leaves the toggle up and the block in line mode.
    block.toggle->SetDown(level > 0);
    block.list->SetItemIndex(SensitivityItemOfLevel(level));
    ShowMicOrLine(block, block.toggle->GetDown(), host);
}

std::optional<MirroredToggle> MirrorOnStrip(const PageHost& host, QObject* sender, const QString& family)
{
    auto* page = qobject_cast<LBitmapButton*>(sender);
    // The channel the page was loaded for, not the group leader it edits, picks the strip.
    const int channel = host.GetPageChannel();
    auto* strip = host.FindControlAs<LBitmapButton>(family + StripTail(channel));
    if (!page || !strip)
        return std::nullopt;
    strip->SetDown(page->GetDown());
    return MirroredToggle{channel, page->GetDown(), page, strip};
}

bool LoadGainStrip(const PageHost& host, const QString& tail, const LUnitControl& model, int channel)
{
    auto* gain = host.FindControlAs<LSlider>("isGain" + tail);
    auto* gainText = host.FindControlAs<LEdit>("cvdGain" + tail);
    auto* phase = host.FindControlAs<LBitmapButton>("rzbPhase" + tail);
    auto* mute = host.FindControlAs<LBitmapButton>("rzbMute" + tail);
    if (!gain || !gainText || !phase || !mute)
        return false;
    // The model's gain counts from the slider minimum: a stored 280 on a slider from -280 gives
    // position 0.
    gain->SetPosition(model.GetGain(channel) + gain->GetMin());
    gainText->setText(FormatGainText(gain->GetPosition()));
    phase->SetDown(model.GetPolarity(channel));
    phase->SetCaption(PhaseCaption(host, phase->GetDown()));
    mute->SetDown(model.IsMuted(channel));
    return true;
}
