/*
 * Edits the link groups of the eight inputs and the eight outputs. Each side has a lower-triangle
 * grid of buttons: row r is a channel, column c is the channel it follows, and the diagonal means
 * it leads itself. RowClick reacts when a row's choice changes. It opens or closes the column
 * below that row and makes any channel left without a leader lead itself. bnSetClick turns each
 * leader's column into a bitmask, copies settings into new members and writes the masks that
 * changed. Exit restores the stored masks.
 */
#include "dialogs/FLinkSel.h"

#include "dialogs/LinkSelLayout.h"
#include "platform/ComponentRegistry.h"
#include "platform/LBitmapButton.h"
#include "platform/LGroupBox.h"
#include "platform/LLabel.h"

namespace {

constexpr int Sides = 2;
constexpr int PerSide = 8;

int ChannelOf(int side, int index)
{
    // Inputs are channels 0..7 and outputs 8..15. For example, side 1, index 2 is channel 10.
    return side * PerSide + index;
}

// Inputs by letter, outputs by number.
QString Mark(int side, int index)
{
    // Marks are used only to build object names, while captions use numbers on both sides.
    return side == 0 ? QString(QChar('A' + index)) : QString::number(index + 1);
}

QString SideName(int side)
{
    return side == 0 ? QStringLiteral("In") : QStringLiteral("Out");
}

} // namespace

TfmLinkSel::TfmLinkSel(EditorHost& host)
    : EditorForm(host, "fmLinkSel", LinkSelLayout::Client),
      bnSet(AddButton("bnSet", LinkSelLayout::SetButton)),
      bnExit(AddButton("bnExit", LinkSelLayout::ExitButton))
{
    namespace Layout = LinkSelLayout;
    for (int side = 0; side < Sides; ++side) {
        auto* box = new LGroupBox(this);
        box->setObjectName("rzgLinkSel" + SideName(side));
        box->setGeometry(Layout::Side(side));
        box->SetCaption(" " + SideName(side) + " ");
        for (int column = 0; column < PerSide; ++column) {
            auto* head = new LLabel(box);
            head->setObjectName("lbLinkSel" + SideName(side) + Mark(side, column));
            head->setGeometry(Layout::Head(column));
            head->setAlignment(Qt::AlignCenter);
            head->SetCaption(SideName(side) + QString::number(column + 1));
        }
        for (int row = 0; row < PerSide; ++row) {
            auto* rowBox = new QWidget(box);
            rowBox->setObjectName("rzgLinkSel" + SideName(side) + Mark(side, row));
            rowBox->setGeometry(Layout::Row(row));
            // A channel can only follow itself or a lower channel of its side, so row 3 has four
            // buttons.
            for (int column = 0; column <= row; ++column) {
                auto* button = new LBitmapButton(rowBox);
                button->setObjectName("rzb" + Mark(side, row) + "Link" + SideName(side) + Mark(side, column));
                button->setGeometry(Layout::LinkButton(column));
                button->SetFamily(ButtonFamily::Matrix);
                button->SetGroupIndex(1);
                button->SetCaption(SideName(side) + QString::number(row + 1));
                SetTag(button, column);
                // At first every channel leads itself.
                button->SetDown(column == row);
                // The first channel of a side always leads: its row has nothing to handle.
                if (row > 0)
                    button->OnClick = [this, side, row](QObject* sender) { RowClick(side, row, sender); };
                buttons[static_cast<std::size_t>(side)][static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
                    button;
            }
        }
    }
    bnSet->OnClick = [this](QObject*) { bnSetClick(); };
    bnExit->OnClick = [this](QObject*) { bnExitClick(); };
    SetDialogButtons(bnSet, bnExit);
}

LBitmapButton* TfmLinkSel::Button(int side, int row, int column) const
{
    return buttons[static_cast<std::size_t>(side)][static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

void TfmLinkSel::RowClick(int side, int row, QObject* sender)
{
    // This marks the grid as edited, so Exit knows there are stored masks to restore.
    changed = true;
    // The clicked button's tag is its column, meaning the channel this row now follows.
    const int leader = GetTag(sender);
    // Column row, below the diagonal, holds the buttons through which later channels could follow
    // this row's channel.
    for (int below = row + 1; below < PerSide; ++below) {
        LBitmapButton* button = Button(side, below, row);
        // If this row leads itself, later rows may follow it, so its column is enabled.
        if (leader == row) {
            button->setEnabled(true);
            continue;
        }
        button->setEnabled(false);
        // The channel that followed this row now leads itself, which opens its own column.
        if (button->GetDown()) {
            LBitmapButton* diagonal = Button(side, below, below);
            diagonal->SetDown(true);
            // Click runs that row's RowClick, so the change cascades down the grid. That row is at
            // least row 2, so it has a handler.
            diagonal->Click();
        }
    }
}

void TfmLinkSel::ShowLinkMask(int channel, int mask)
{
    // Channels outside 0..15 are ignored.
    if (channel < 0 || channel >= Sides * PerSide)
        return;
    const int side = channel / PerSide;
    const int leader = channel % PerSide;
    // Mask bits are row positions within the side. Mask 0b1100100 for channel 10 presses rows 2, 5
    // and 6 of column 2. Bits below the leader are ignored.
    for (int row = leader; row < PerSide; ++row) {
        if (!(mask & (1 << row)))
            continue;
        LBitmapButton* button = Button(side, row, leader);
        button->SetDown(true);
        // Clicking runs RowClick for rows after the first, so enabling and cascading behave as
        // they would for a user's click.
        button->Click();
    }
}

void TfmLinkSel::ShowLeaderChannels()
{
    for (int side = 0; side < Sides; ++side) {
        for (int k = 0; k < PerSide; ++k) {
            // A channel leads when its diagonal button is down. Only leaders get their overlay
            // buttons shown.
            const bool leads = Button(side, k, k)->GetDown();
            host.ShowChannelOverlayButtons(ChannelOf(side, k), leads);
            if (leads)
                host.ShowLinkCaption(ChannelOf(side, k), ChannelOf(side, k));
        }
    }
}

void TfmLinkSel::ShowLinkCaptions()
{
    for (int side = 0; side < Sides; ++side)
        for (int k = 0; k < PerSide; ++k)
            for (int row = k; row < PerSide; ++row)
                if (Button(side, row, k)->GetDown())
                    host.ShowLinkCaption(ChannelOf(side, k), ChannelOf(side, row));
}

// Copies go out before the masks: a new member takes its leader's settings into the group it
// belonged to until now, as the processor's own copy does.
void TfmLinkSel::bnSetClick()
{
    bool anyChange = false;
    for (int side = 0; side < Sides; ++side) {
        for (int k = 0; k < PerSide; ++k) {
            const int leader = ChannelOf(side, k);
            const int stored = host.GetLinkMask(leader);
            int mask = 0;
            for (int row = k; row < PerSide; ++row) {
                if (!Button(side, row, k)->GetDown())
                    continue;
                mask |= 1 << row;
                // A member already in the stored mask keeps its settings; only newcomers receive
                // the leader's copy.
                if (stored & (1 << row))
                    continue;
                const int member = ChannelOf(side, row);
                host.ShowLinkCaption(leader, member);
                host.CopyChannel(leader, member, false);
                host.MarkCurveDirty(member);
                anyChange = true;
            }
            // Only masks that differ from the stored ones are written to the host.
            if (stored != mask) {
                host.SetLinkGroup(leader, mask);
                anyChange = true;
            }
        }
    }
    // The host views are refreshed once, after all sides, and only if something was copied or
    // written.
    if (anyChange) {
        host.ResyncAfterLink();
        ShowLeaderChannels();
        host.ShowGainPage();
        host.RefreshOverviewCurves();
    }
    CloseWith(mrOk);
}

void TfmLinkSel::RestoreStoredLinks()
{
    // If nothing was clicked since the dialog was shown, the grid already matches the stored
    // masks.
    if (!changed)
        return;
    // Each stored mask is replayed through ShowLinkMask, which presses the buttons and cascades as
    // a click would.
    for (int channel = 0; channel < Sides * PerSide; ++channel)
        ShowLinkMask(channel, host.GetLinkMask(channel));
    changed = false;
}

void TfmLinkSel::bnExitClick()
{
    RestoreStoredLinks();
    CloseWith(mrCancel);
}

void TfmLinkSel::FormShow()
{
    setWindowTitle(Sid("SID_LINK_TITLE"));
    bnSet->SetCaption(Sid("SID_SET"));
    bnExit->SetCaption(Sid("SID_EXIT"));
    // Each showing starts unedited, so Exit has nothing to restore until a row is clicked.
    changed = false;
}
