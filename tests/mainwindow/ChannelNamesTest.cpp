/*
 * Checks how a channel name set on the main window reaches the matrix name label, the page
 * button's tooltip, the stored name and the link. Names are fixed-size ChannelNameBytes built by
 * Bytes. Online, each SetChannelName sends one CM_MCS_CHANNEL_NAME whose payload is the channel
 * byte followed by the whole name, except while refreshing. Clicking a name label opens the
 * channel-name dialog for that channel, and the modal stub answers it.
 */
#include "mainwindow/LinkedEditor.h"

#include "dialogs/FChannelName.h"
#include "platform/LBitmapButton.h"
#include "platform/LEdit.h"
#include "platform/LLabel.h"
#include "protocol/LUnitControl.h"
#include "protocol/NameBytes.h"
#include "support/WidgetEvents.h"

namespace {

using CommandCode::CM_MCS_CHANNEL_NAME;

// Copies at most name.size() characters and leaves the rest zero, so a text of exactly that
// length, such as "Speaker1", has no zero after it and a longer one is cut.
ChannelNameBytes Bytes(const char* text)
{
    ChannelNameBytes name{};
    std::copy_n(text, std::min(std::strlen(text), name.size()), name.begin());
    return name;
}

class ChannelNames : public LinkedEditor {
protected:
    void SetUp() override
    {
        LinkedEditor::SetUp();
        GoOnline();
    }
    QString LabelText(const QString& suffix) const
    {
        return main->FindComponentAs<LLabel>("lbMatrixChName" + suffix)->GetCaption();
    }
    QString Hint(const QString& suffix) const { return main->FindComponentAs<LBitmapButton>("rzbMenu" + suffix)->toolTip(); }
    // The channel byte comes first, then every name byte. For example, channel 2 "Vox" gives 2,
    // 'V', 'o', 'x' followed by zeros.
    static BSTM Payload(int channel, const ChannelNameBytes& name)
    {
        BSTM payload{static_cast<std::uint8_t>(channel)};
        payload.insert(payload.end(), name.begin(), name.end());
        return payload;
    }
};

TEST_F(ChannelNames, ANewNameIsShownStoredAndSent)
{
    struct Case {
        int channel;
        const char* suffix;
        const char* name;
    };
    // Cases cover an input, an output, an empty name, a name with a '%' and the effect bus, each
    // checked on label, tooltip, store and message.
    const Case cases[] = {
        {2, "InC", "Vox"},
        {9, "Out2", "Speaker1"}, // all eight bytes, no terminator
        {13, "Out6", ""},
        {0, "InA", "50%mic"},
        {18, "Eff", "FX"},
    };
    for (const Case& c : cases) {
        const std::size_t mark = Mark();
        main->SetChannelName(c.channel, Bytes(c.name));
        EXPECT_EQ(LabelText(c.suffix), c.name);
        EXPECT_EQ(Hint(c.suffix), c.name);
        EXPECT_EQ(main->GetChannelName(c.channel), Bytes(c.name));
        const std::vector<Sent> sent = SentSince(mark);
        ASSERT_EQ(sent.size(), 1u) << c.name;
        EXPECT_EQ(sent[0].code, CM_MCS_CHANNEL_NAME);
        EXPECT_EQ(sent[0].payload, Payload(c.channel, Bytes(c.name))) << c.name;
    }
}

// Three names set in a row must each go out as their own message, in order, rather than the later
// ones taking the place of one still waiting.
TEST_F(ChannelNames, NamesAreSentForcedSoNoneReplacesAWaitingOne)
{
    const std::size_t mark = Mark();
    for (const char* name : {"One", "Two", "Three"})
        main->SetChannelName(2, Bytes(name));
    const std::vector<Sent> sent = SentSince(mark);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[1].payload, Payload(2, Bytes("Two")));
    EXPECT_EQ(sent[2].payload, Payload(2, Bytes("Three")));
}

// While refreshing, the name still reaches the label, the tooltip and the store, but no message is
// sent.
TEST_F(ChannelNames, WhileRefreshingANameIsShownAndStoredOnly)
{
    const std::size_t mark = Mark();
    main->SetRefreshing(true);
    main->SetChannelName(10, Bytes("Foyer"));
    main->SetRefreshing(false);
    EXPECT_EQ(LabelText("Out3"), "Foyer");
    EXPECT_EQ(Hint("Out3"), "Foyer");
    EXPECT_EQ(main->GetChannelName(10), Bytes("Foyer"));
    EXPECT_FALSE(Wrote(CM_MCS_CHANNEL_NAME, mark));

    // Channel 16 has no name label, and setting its name sends nothing.
    main->SetChannelName(16, Bytes("None"));
    EXPECT_FALSE(Wrote(CM_MCS_CHANNEL_NAME, mark)) << "a channel without a name label";
    Mark();
    EXPECT_FALSE(Wrote(CM_MCS_CHANNEL_NAME, mark));
}

TEST_F(ChannelNames, ANameLabelOpensTheDialogForItsChannelButTheEffectBussDoesNot)
{
    main->SetChannelName(10, Bytes("Foyer"));
    TfmChannelName& dialog = *main->Dialogs().fmChannelName;
    QString channelCaption;
    QString shownName;
    const std::size_t before = modals.Requests().size();
    // The answer reads the dialog's channel caption and name field while the modal request is
    // open, then cancels it.
    modals.Answer([&](const ModalRequest&) {
        channelCaption = dialog.FindComponentAs<LLabel>("lbChannel")->GetCaption();
        shownName = dialog.FindComponentAs<LEdit>("edName")->text();
        return mrCancel;
    });
    MouseClick(*main->FindComponentAs<LLabel>("lbMatrixChNameOut3"));
    ASSERT_EQ(modals.Requests().size(), before + 1);
    EXPECT_EQ(modals.Requests().back().formName, "fmChannelName");
    EXPECT_EQ(channelCaption, "Out3 :");
    EXPECT_EQ(shownName, "Foyer");

    // Clicking the effect bus's name label must raise no modal request at all.
    MouseClick(*main->FindComponentAs<LLabel>("lbMatrixChNameEff"));
    EXPECT_EQ(modals.Requests().size(), before + 1);
    EXPECT_EQ(modals.Unexpected(), 0);
}

} // namespace
