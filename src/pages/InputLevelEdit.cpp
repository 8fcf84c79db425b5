/*
 * Handles an input's line/microphone switch, sensitivity arrows, phantom power and the FBT level
 * buttons, both on the shared page (suffix InA, acting on the page channel) and on the Gain strips
 * (channel in the sender's Tag). A change of line or sensitivity reaches the model only through
 * StoreLevel, which stores the level and then propagates it. The sensitivity list holds the value,
 * and the up-down's arrows only step the list; each page edit is also written to the matching
 * strip's list.
 */
#include "pages/InputLevelEdit.h"

#include "pages/ChannelTexts.h"
#include "pages/CutFilterPage.h"
#include "pages/PageHost.h"
#include "pages/StripControls.h"
#include "platform/ComponentRegistry.h"
#include "platform/LBitmapButton.h"
#include "platform/LComboBox.h"
#include "protocol/ChannelIndex.h"
#include "protocol/LUnitControl.h"

#include <cstdint>

namespace {

// FBT buttons are rzbFbtLevel0InA to rzbFbtLevel4InA; each sends its own tag as the level.
constexpr int FbtLevels = 5;
constexpr int LastItem = SensitivityItemCount - 1;
// The level byte of the first microphone step, 0 dB.
constexpr int FirstMicLevel = 1;
// Level 0 means line input; microphone levels start at 1.
constexpr int LineLevel = 0;

// The sensitivity item one arrow click leads to. A proposal past the up-down's range names the
// direction itself; at either end of the list the item stays.
int SteppedItem(int item, const LUpDown& upDown, int proposed, LUpDown::Direction direction)
{
    if (proposed > upDown.GetMax())
        direction = LUpDown::Direction::Up;
    else if (proposed < upDown.GetMin())
        direction = LUpDown::Direction::Down;
    if (direction == LUpDown::Direction::Up)
        return item != 0 ? item - 1 : item;
    return item != LastItem ? item + 1 : item;
}

// The last item gives level 1, the first microphone step; item 0 gives SensitivityItemCount, so no
// item maps to the line level 0.
int LevelOfItem(int item)
{
    return SensitivityItemCount - item;
}

} // namespace

void InputLevelEdit::Bind()
{
    if (auto* line = host.FindControlAs<LBitmapButton>("rzbLineInA"))
        line->OnClick = [this](QObject* sender) { rzbLineInAClick(sender); };
    if (auto* upDown = host.FindControlAs<LUpDown>("udLineInA"))
        upDown->OnChangingEx = [this](QObject* sender, int proposed, LUpDown::Direction direction) {
            return udLineInAChangingEx(sender, proposed, direction);
        };
    if (auto* phantom = host.FindControlAs<LBitmapButton>("rzbPhantomInA"))
        phantom->OnClick = [this](QObject* sender) { rzbPhantomInAClick(sender); };
    for (int level = 0; level < FbtLevels; ++level)
        if (auto* button = host.FindControlAs<LBitmapButton>(QStringLiteral("rzbFbtLevel%1InA").arg(level)))
            button->OnClick = [this](QObject* sender) { rzbFbtLevel0InAClick(sender); };
    for (int input = 0; input < ChannelIndex::ChannelsPerSide; ++input) {
        const std::optional<LineBlock> block = FindLineBlock(host, StripTail(input));
        if (!block)
            continue;
        block->toggle->OnClick = [this](QObject* sender) { rzbLineBackupInAClick(sender); };
        block->phantom->OnClick = [this](QObject* sender) { rzbPhantomBackupInAClick(sender); };
        block->upDown->OnChangingEx = [this](QObject* sender, int proposed, LUpDown::Direction direction) {
            return udLineBackupInAChangingEx(sender, proposed, direction);
        };
        // The strips' sensitivity lists take CutFilterPage's static wheel handler.
        block->list->OnMouseWheel = CutFilterPage::rzcLowCutSlopInAMouseWheel;
    }
}

void InputLevelEdit::StoreLevel(int input, int level)
{
    // The model is written before the change is propagated.
    host.UnitControl().SetInputLevel(input, static_cast<std::uint8_t>(level));
    host.PropagateLine(input, level);
}

void InputLevelEdit::rzbLineInAClick(QObject* sender)
{
    auto* toggle = qobject_cast<LBitmapButton*>(sender);
    // The page's block acts on the page channel's strip; if either block or the sender is missing,
    // nothing changes.
    const int input = host.GetPageChannel();
    const std::optional<LineBlock> page = FindLineBlock(host, QStringLiteral("InA"));
    const std::optional<LineBlock> strip = FindLineBlock(host, StripTail(input));
    if (!toggle || !page || !strip)
        return;
    // Either way the list starts again from 0 dB: the first microphone step, or line.
    page->list->SetItemIndex(LastItem);
    strip->list->SetItemIndex(LastItem);
    const bool microphone = toggle->GetDown();
    // The strip's toggle follows the page's, and its phantom state is copied from the page's
    // phantom button.
    strip->toggle->SetDown(microphone);
    ShowMicOrLine(*page, microphone, host);
    ShowMicOrLine(*strip, microphone, host);
    strip->phantom->SetDown(page->phantom->GetDown());
    // Switching either way resets the level: 1 for microphone, 0 for line.
    StoreLevel(input, microphone ? FirstMicLevel : LineLevel);
}

void InputLevelEdit::rzbLineBackupInAClick(QObject* sender)
{
    auto* toggle = qobject_cast<LBitmapButton*>(sender);
    if (!toggle)
        return;
    const int input = GetTag(toggle);
    const std::optional<LineBlock> strip = FindLineBlock(host, StripTail(input));
    if (!strip)
        return;
    strip->list->SetItemIndex(LastItem);
    const bool microphone = toggle->GetDown();
    ShowMicOrLine(*strip, microphone, host);
    StoreLevel(input, microphone ? FirstMicLevel : LineLevel);
}

bool InputLevelEdit::udLineInAChangingEx(QObject* sender, int proposed, LUpDown::Direction direction)
{
    auto* upDown = qobject_cast<LUpDown*>(sender);
    const int input = host.GetPageChannel();
    auto* list = host.FindControlAs<LComboBox>("rzcLineInA");
    auto* stripList = host.FindControlAs<LComboBox>("rzcLine" + StripTail(input));
    // Every path returns true, even when the controls are missing.
    if (!upDown || !list || !stripList)
        return true;
    // The step starts from the page list's item, and both lists are set to the result, e.g. item 2
    // stepped Down sets both to 3 and stores level SensitivityItemCount - 3.
    const int item = SteppedItem(list->GetItemIndex(), *upDown, proposed, direction);
    list->SetItemIndex(item);
    stripList->SetItemIndex(item);
    StoreLevel(input, LevelOfItem(item));
    return true;
}

bool InputLevelEdit::udLineBackupInAChangingEx(QObject* sender, int proposed, LUpDown::Direction direction)
{
    auto* upDown = qobject_cast<LUpDown*>(sender);
    if (!upDown)
        return true;
    const int input = GetTag(upDown);
    auto* list = host.FindControlAs<LComboBox>("rzcLine" + StripTail(input));
    if (!list)
        return true;
    // Only the strip's own list is stepped; the page's list is left as it is.
    const int item = SteppedItem(list->GetItemIndex(), *upDown, proposed, direction);
    list->SetItemIndex(item);
    StoreLevel(input, LevelOfItem(item));
    return true;
}

void InputLevelEdit::rzbPhantomInAClick(QObject* sender)
{
    // MirrorOnStrip copies the page button's state onto the page channel's strip before the model
    // is written.
    if (const std::optional<MirroredToggle> edit = MirrorOnStrip(host, sender, QStringLiteral("rzbPhantom"))) {
        host.UnitControl().SetPhantom(edit->channel, edit->down);
        host.PropagatePhantom(edit->channel, edit->down);
    }
}

void InputLevelEdit::rzbPhantomBackupInAClick(QObject* sender)
{
    auto* toggle = qobject_cast<LBitmapButton*>(sender);
    if (!toggle)
        return;
    const int input = GetTag(toggle);
    host.UnitControl().SetPhantom(input, toggle->GetDown());
    host.PropagatePhantom(input, toggle->GetDown());
}

void InputLevelEdit::rzbFbtLevel0InAClick(QObject* sender)
{
    // The level goes to the host's current channel, not the page channel used by the other page
    // handlers.
    if (auto* button = qobject_cast<LBitmapButton*>(sender))
        host.UnitControl().SetFbtLevel(host.GetCurrentChannel(), static_cast<std::uint8_t>(GetTag(button)));
}
