/*
 * Builds the matrix page's block diagram inside the rzgFftMatrix box: eight input panels, eight
 * output panels and one effect bus panel, each at its design-size rectangle from the layout. Each
 * input and output panel then gets two name labels, a fixed grey caption above a clickable channel
 * name; the effect bus gets only the channel-name label. Panel maps a channel number back to its
 * stored panel, so it returns null until Build has run. A click on a name label passes the label's
 * Tag and caption to the host's name dialog.
 */
#include "pages/BlockDiagramPage.h"

#include "pages/BlockDiagramLayout.h"
#include "pages/ChannelNames.h"
#include "pages/HandCursor.h"
#include "pages/PageHost.h"
#include "pages/PlaceControl.h"
#include "platform/Colors.h"
#include "platform/ComponentRegistry.h"
#include "platform/LLabel.h"
#include "platform/LPanel.h"

namespace Layout = BlockDiagramLayout;

namespace {

// Both name stages share small centred text so that two rows fit inside a 24 px input panel.
LLabel* PlaceNameLabel(LPanel& panel, const QString& name, const QRect& place, int channel)
{
    auto* label = PlaceControl<LLabel>(panel, name, place, channel);
    label->SetFontSize(Layout::NameFontPoints);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

void BlockDiagramPage::Build()
{
    // The widget is dereferenced without a check, so the window must have made rzgFftMatrix before
    // Build runs.
    auto& box = *host.FindControlAs<QWidget>("rzgFftMatrix");
    using ChannelIndex::ChannelsPerSide;
    using ChannelIndex::FirstOutput;
    for (int index = 0; index < ChannelsPerSide; ++index) {
        inputs[static_cast<std::size_t>(index)] =
            PlaceControl<LPanel>(box, "plMatrix" + ChannelSuffix(index), Layout::InputPanel(index));
        outputs[static_cast<std::size_t>(index)] =
            PlaceControl<LPanel>(box, "plMatrix" + ChannelSuffix(FirstOutput + index), Layout::OutputPanel(index));
    }
    effect = PlaceControl<LPanel>(box, "plMatrixEff", Layout::EffectPanel);
    // BuildRow finds each row's panel through Panel, so every panel must already be placed by the
    // loop above.
    for (int channel = 0; channel < FirstOutput + ChannelsPerSide; ++channel)
        BuildRow(*Panel(channel), channel);
    // The effect bus label gets no click handler and no hand cursor, so its name cannot be edited
    // from here.
    PlaceNameLabel(*effect, "lbMatrixChNameEff", Layout::EffectChannelName, ChannelIndex::EffectChannel);
}

void BlockDiagramPage::BuildRow(LPanel& panel, int channel)
{
    const bool input = KindOf(channel) == ChannelKind::Input;
    const QString suffix = ChannelSuffix(channel);
    // For example, input channel 2 reads "In3", and output channel 9 reads "Out2" because it is
    // counted within its own side.
    const QString caption = input ? QStringLiteral("In%1").arg(channel + 1)
                                  : QStringLiteral("Out%1").arg(IndexInSide(channel) + 1);
    LLabel* fixed = PlaceNameLabel(panel, "lbMatrixName" + suffix, input ? Layout::InputName : Layout::OutputName, channel);
    fixed->SetCaption(caption);
    fixed->SetFontColor(ToTColor(Palette::SecondaryText));
    LLabel* name =
        PlaceNameLabel(panel, "lbMatrixChName" + suffix, input ? Layout::InputChannelName : Layout::OutputChannelName, channel);
    // All name labels share one handler, which reads the channel from the Tag that PlaceNameLabel
    // gave the label.
    name->OnClick = [this](QObject* sender) { lbMatrixChNameInAClick(sender); };
    BindHandCursor(*name);
}

LPanel* BlockDiagramPage::Panel(int channel) const
{
    switch (KindOf(channel)) {
    case ChannelKind::Input:
        return inputs[static_cast<std::size_t>(channel)];
    case ChannelKind::Output:
        return outputs[static_cast<std::size_t>(IndexInSide(channel))];
    case ChannelKind::Effect:
        return effect;
    // Any channel outside the three kinds falls through to the null return.
    case ChannelKind::None:
        break;
    }
    return nullptr;
}

void BlockDiagramPage::lbMatrixChNameInAClick(QObject* sender)
{
    // Senders that are not labels are ignored.
    auto* label = qobject_cast<LLabel*>(sender);
    if (!label)
        return;
    host.EditChannelName(GetTag(label), label->GetCaption());
}
