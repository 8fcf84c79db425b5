/*
 * Builds two group boxes, one for inputs and one for outputs. Each holds a source list and a
 * destination list of eight channels, a "=>" label and a copy button tagged 0 or 1. Both copy
 * buttons share one handler. It reads the sender's tag to choose the pair of lists, moves output
 * picks up past the eight inputs, and asks the host to copy. Exit closes the dialog with OK.
 */
#include "dialogs/FCopy.h"

#include "dialogs/CopyLayout.h"
#include "platform/ComponentRegistry.h"
#include "platform/LBitmapButton.h"
#include "platform/LComboBox.h"
#include "platform/LGroupBox.h"
#include "platform/LLabel.h"

namespace {

constexpr int PerSide = 8;
constexpr int FirstOutput = 8;

LComboBox* AddChannelList(QWidget& half, const QString& name, const QRect& geometry, const QString& side, int start)
{
    auto* list = new LComboBox(&half);
    list->setObjectName(name);
    list->setGeometry(geometry);
    // Items run Side1..Side8, so list index 0..7 is the channel's position within its side.
    for (int channel = 1; channel <= PerSide; ++channel)
        list->addItem(side + QString::number(channel));
    // The source starts on the first channel and the destination on the second, so the default
    // picks never copy a channel onto itself.
    list->SetItemIndex(start);
    return list;
}

LGroupBox* AddHalf(QWidget& form, const QString& caption, int half)
{
    auto* box = new LGroupBox(&form);
    box->setGeometry(CopyLayout::Half(half));
    box->SetCaption(caption);
    auto* arrow = new LLabel(box);
    arrow->setGeometry(CopyLayout::Arrow);
    arrow->setAlignment(Qt::AlignCenter);
    arrow->SetCaption(QStringLiteral("=>"));
    return box;
}

LBitmapButton* AddCopyButton(QWidget& half, const QString& name, int tag)
{
    auto* button = new LBitmapButton(&half);
    button->setObjectName(name);
    button->setGeometry(CopyLayout::CopyButton);
    // The tag is what the shared click handler uses to tell the two halves apart.
    SetTag(button, tag);
    return button;
}

} // namespace

TfmCopy::TfmCopy(EditorHost& host) : EditorForm(host, "fmCopy", CopyLayout::Client)
{
    LGroupBox* in = AddHalf(*this, QStringLiteral(" In "), 0);
    cbInSource = AddChannelList(*in, "cbInSource", CopyLayout::SourceList, "In", 0);
    cbInDestination = AddChannelList(*in, "cbInDestination", CopyLayout::DestinationList, "In", 1);
    bnInChCopy = AddCopyButton(*in, "bnInChCopy", 0);
    LGroupBox* out = AddHalf(*this, QStringLiteral(" Out "), 1);
    cbOutSource = AddChannelList(*out, "cbOutSource", CopyLayout::SourceList, "Out", 0);
    cbOutDestination = AddChannelList(*out, "cbOutDestination", CopyLayout::DestinationList, "Out", 1);
    bnOutChCopy = AddCopyButton(*out, "bnOutChCopy", 1);
    bnExit = AddButton("bnExit", CopyLayout::ExitButton);

    bnInChCopy->OnClick = [this](QObject* sender) { bnInChCopyClick(sender); };
    // The output button deliberately uses the same handler, which tells the halves apart by tag.
    bnOutChCopy->OnClick = [this](QObject* sender) { bnInChCopyClick(sender); };
    bnExit->OnClick = [this](QObject*) { bnExitClick(); };
    // There is no default button, and Exit is the cancelling one.
    SetDialogButtons(nullptr, bnExit);
}

void TfmCopy::bnInChCopyClick(QObject* sender)
{
    // Any tag other than 1 is treated as the inputs.
    const bool outputs = GetTag(sender) == 1;
    const int source = (outputs ? cbOutSource : cbInSource)->GetItemIndex();
    const int destination = (outputs ? cbOutDestination : cbInDestination)->GetItemIndex();
    // Pick-only lists always hold a selection; this only keeps a channel outside 0..15 away.
    if (source < 0 || source >= PerSide || destination < 0 || destination >= PerSide)
        return;
    // Outputs are offset by eight: copying Out3 to Out6 (indexes 2 and 5) sends channels 10 and
    // 13.
    const int base = outputs ? FirstOutput : 0;
    host.CopyChannel(base + source, base + destination, true);
}

void TfmCopy::bnExitClick()
{
    // The dialog performs copies rather than collecting a choice, so leaving it counts as OK.
    CloseWith(mrOk);
}

void TfmCopy::FormShow()
{
    setWindowTitle(Sid("SID_COPY_TITLE"));
    bnInChCopy->SetCaption(Sid("SID_COPY"));
    bnOutChCopy->SetCaption(Sid("SID_COPY"));
    bnExit->SetCaption(Sid("SID_EXIT"));
}
