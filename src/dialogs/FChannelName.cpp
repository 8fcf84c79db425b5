/*
 * Renames one channel. SetChannel sets the caption from the channel's kind, and SetName puts a
 * stored byte name into the edit box. On OK, the typed text is encoded into the fixed-size byte
 * name, shown back in the box and handed to the host. FormShow sets only the localized texts.
 * FormActivate focuses the box and selects the whole name, so typing replaces it.
 */
#include "dialogs/FChannelName.h"

#include "dialogs/ChannelNameLayout.h"
#include "platform/LBitmapButton.h"
#include "platform/LEdit.h"
#include "platform/LLabel.h"
#include "protocol/ChannelIndex.h"
#include "protocol/NameBytes.h"

namespace Layout = ChannelNameLayout;

TfmChannelName::TfmChannelName(EditorHost& host)
    : EditorForm(host, "fmChannelName", Layout::NameClient),
      lbChannelName(AddLabel("lbChannelName", Layout::NameHeading)),
      lbChannel(AddLabel("lbChannel", Layout::NameChannel)),
      edName(AddNameEdit(Layout::NameEdit, static_cast<int>(ChannelNameBytes{}.size()), [this] { btnOK->Click(); })),
      btnOK(AddButton("btnOK", Layout::NameOk)),
      bnCancel(AddButton("bnCancel", Layout::NameCancel))
{
    RemoveCloseBox();
    btnOK->OnClick = [this](QObject*) { btnOKClick(); };
    bnCancel->OnClick = [this](QObject*) { bnCancelClick(); };
    SetDialogButtons(btnOK, bnCancel);
}

void TfmChannelName::SetChannel(int value)
{
    channel = value;
    switch (KindOf(channel)) {
    case ChannelKind::Input:
        // Inputs show their channel number plus one, so channel 0 reads "In1".
        lbChannel->SetCaption(QStringLiteral("In%1 :").arg(channel + 1));
        break;
    case ChannelKind::Output:
        // Outputs are numbered by their position within their side, not by the raw channel number.
        lbChannel->SetCaption(QStringLiteral("Out%1 :").arg(IndexInSide(channel) + 1));
        break;
    case ChannelKind::Effect:
    // A channel that is neither input nor output gets the same caption as the effect bus.
    case ChannelKind::None:
        lbChannel->SetCaption(QStringLiteral("Eff:"));
        break;
    }
}

void TfmChannelName::SetName(const ChannelNameBytes& name)
{
    edName->setText(NameText(name));
}

void TfmChannelName::FormShow()
{
    setWindowTitle(Sid("SID_CH_NAME"));
    lbChannelName->SetCaption(Sid("SID_CH_NAME"));
    btnOK->SetCaption(Sid("SID_EXIT_OK"));
    bnCancel->SetCaption(Sid("SID_EXIT_CANCEL"));
}

void TfmChannelName::FormActivate()
{
    edName->setEnabled(true);
    edName->setFocus();
    edName->selectAll();
}

void TfmChannelName::btnOKClick()
{
    const ChannelNameBytes name = ToChannelNameBytes(edName->text());
    // The box is refilled from the encoded bytes, so it shows what will be stored rather than what
    // was typed.
    SetName(name);
    CloseWith(mrOk);
    // The name goes to the host after the dialog closes, whether or not it changed.
    host.SetChannelName(channel, name);
}

void TfmChannelName::bnCancelClick()
{
    CloseWith(mrCancel);
}
