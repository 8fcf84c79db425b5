// Linked channels as the main window keeps them: the group lookup, controls of every member
// following an edit, the page-button captions and channel copy.

#include "mainwindow/LinkedEditor.h"

#include "dialogs/FLinkSel.h"
#include "pages/ChannelTexts.h"
#include "mainwindow/ReplyCodes.h"
#include "pages/ChannelNames.h"
#include "platform/LBitmapButton.h"
#include "platform/LComboBox.h"
#include "platform/LEdit.h"
#include "platform/LLabel.h"
#include "platform/LSlider.h"
#include "platform/LUpDown.h"
#include "protocol/LUnitControl.h"
#include "protocol/UnitImageLayout.h"
#include "protocol/ValueCoding.h"
#include "support/EditorFixture.h"

#include <QScopeGuard>

#include <optional>
#include <vector>

namespace {

namespace Code = CommandCode;

// Inputs are channels 0 to 7 and outputs 8 to 15; the cases below also use 18 for the effect bus.
constexpr int InputA = 0;
constexpr int InputC = 2;
constexpr int InputD = 3;
constexpr int InputE = 4;
constexpr int Output1 = 8;
constexpr int Output2 = 9;
constexpr int Output3 = 10;

// Turns the low eight bits of a link mask into channel numbers on one side: bit j adds sideStart +
// j, so mask 0b101 with sideStart 0 gives {0, 2}. Higher bits are ignored.
std::vector<int> Members(int mask, int sideStart)
{
    std::vector<int> members;
    for (int j = 0; j < 8; ++j)
        if (mask & (1 << j))
            members.push_back(sideStart + j);
    return members;
}

// The controls the delay and dynamics pages will make, standing in under
// their names until those pages exist.
class StandIns {
public:
    // Holds a reference to the window; each control it makes is parented to the window, which then
    // owns it, and is named so that FindComponent finds it.
    explicit StandIns(QWidget& window) : window(window) {}

    template <typename T>
    T& Add(const QString& name)
    {
        auto* control = new T();
        control->setParent(&window);
        control->setObjectName(name);
        return *control;
    }
    LSlider& Slider(const QString& name)
    {
        // The wide range holds the positions set later (15 for the compressor ratio, 4800 for the
        // delay).
        auto& slider = Add<LSlider>(name);
        slider.SetMin(-10000);
        slider.SetMax(10000);
        return slider;
    }
private:
    QWidget& window;
};

// Writes each pair in order, with the mask narrowed to 16 bits.
void SetMasks(LUnitControl& model, const std::vector<std::pair<int, int>>& masks)
{
    for (const auto& [channel, mask] : masks)
        model.SetLinkGroup(channel, static_cast<std::uint16_t>(mask));
}

class LinkGroups : public LinkedEditor {
protected:
    void SetUp() override
    {
        LinkedEditor::SetUp();
        // Emplaced only after the base SetUp, because StandIns needs the window, which exists only
        // from then on.
        standIns.emplace(*main);
    }
    // Masks written with the refreshing flag, so that nothing of the set-up is sent.
    void Masks(const std::vector<std::pair<int, int>>& masks)
    {
        main->SetRefreshing(true);
        SetMasks(main->UnitControl(), masks);
        main->SetRefreshing(false);
    }
    // Reduces each message sent since the mark to its code and payload, so whole sequences can be
    // compared with EXPECT_EQ.
    std::vector<std::pair<std::uint8_t, BSTM>> SentFrom(std::size_t mark)
    {
        std::vector<std::pair<std::uint8_t, BSTM>> sent;
        for (const Sent& s : SentSince(mark))
            sent.emplace_back(s.code, s.payload);
        return sent;
    }

    std::optional<StandIns> standIns;
};

// Masks the link dialog writes and masks it never writes (from the processor or a file): the
// lookup, the members the propagation visits and those the model stores into are one set.
TEST_F(LinkGroups, LookupPropagationAndModelStoresAgree)
{
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> masks;
        int channel;
        std::vector<int> members;
    };
    // Worked cases: A's mask 0b101 holds A and C, so C with mask 0 belongs to A's group; C's mask
    // 0b11000 lists D and E but not C, and C still leads {C, D, E}; when A's 0b1001 and channel
    // 1's 0b1010 both hold D, A comes first and gives {A, D}; the bus, channel 18, has no members.
    const Case cases[] = {
        {"a channel leading itself", {}, InputC, {InputC}},
        {"a member, mask 0", {{InputA, 0b101}, {InputC, 0}}, InputC, {InputA, InputC}},
        {"the leader", {{InputA, 0b101}, {InputC, 0}}, InputA, {InputA, InputC}},
        {"own bit clear, no lower mask holds it", {{InputC, 0}}, InputC, {InputC}},
        {"own bit clear, a mask of others", {{InputC, 0b11000}}, InputC, {InputC, InputD, InputE}},
        {"a member whose own mask lists others", {{InputA, 0b101}, {InputC, 0b11000}}, InputC, {InputA, InputC}},
        {"held by two lower masks: the first counts", {{InputA, 0b1001}, {1, 0b1010}, {InputD, 0}}, InputD, {InputA, InputD}},
        {"outputs", {{Output1, 0b111}, {Output2, 0}, {Output3, 0}}, Output2, {Output1, Output2, Output3}},
        {"the effect bus has no group", {}, 18, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LUnitControl& model = main->UnitControl();
        // Defaults, masks and the gain store run with the refreshing flag set, as in Masks.
        main->SetRefreshing(true);
        model.LoadDefaults();
        SetMasks(model, c.masks);
        // Channels 8 to 15 are read on the output side; every other channel, the bus included, is
        // compared on the input side.
        const int sideStart = c.channel >= Output1 && c.channel < 16 ? Output1 : InputA;
        EXPECT_EQ(Members(main->LinkGroupOf(c.channel), sideStart), c.members);

        // Gain 333 is written to one channel; every channel of the side that then reads 333 was
        // stored into by the model, and that set must equal the lookup's members.
        model.SetGain(c.channel, 333);
        std::vector<int> stored;
        for (int channel = sideStart; channel < sideStart + 8; ++channel)
            if (model.GetGain(channel) == 333)
                stored.push_back(channel);
        EXPECT_EQ(stored, c.members) << "the model's stores";
        main->SetRefreshing(false);

        // All eight mute buttons of the side are raised first, so only the propagation can press
        // any of them.
        std::vector<LBitmapButton*> buttons;
        for (int channel = sideStart; channel < sideStart + 8; ++channel) {
            buttons.push_back(main->FindComponentAs<LBitmapButton>("rzbMuteBackup" + ChannelSuffix(channel)));
            buttons.back()->SetDown(false);
        }
        main->PropagateMute(c.channel, true);
        std::vector<int> shown;
        for (int j = 0; j < 8; ++j)
            if (buttons[static_cast<std::size_t>(j)]->GetDown())
                shown.push_back(sideStart + j);
        EXPECT_EQ(shown, c.members) << "the propagation's members";
    }
}

TEST_F(LinkGroups, MuteAndPhaseHandEveryMembersCommandInOrder)
{
    GoOnline();
    // Output 1 leads outputs 1 to 3; a mute from member output 2 sends one command per member in
    // channel order, each with the channel and 1.
    Masks({{Output1, 0b111}, {Output2, 0}, {Output3, 0}});
    std::size_t mark = Mark();
    main->PropagateMute(Output2, true);
    EXPECT_EQ(SentFrom(mark), (std::vector<std::pair<std::uint8_t, BSTM>>{
                                  {Code::CM_MCS_MUTE, {8, 1}}, {Code::CM_MCS_MUTE, {9, 1}}, {Code::CM_MCS_MUTE, {10, 1}}}));
    for (int channel : {Output1, Output2, Output3})
        EXPECT_TRUE(main->UnitControl().IsMuted(channel));
    // Output 4 lies outside the group, so both its model state and its button stay as they were.
    EXPECT_FALSE(main->UnitControl().IsMuted(11));
    EXPECT_FALSE(main->FindComponentAs<LBitmapButton>("rzbMuteBackupOut4")->GetDown());

    mark = Mark();
    main->PropagatePhase(Output3, true);
    EXPECT_EQ(Codes(SentSince(mark)),
              (std::vector<std::uint8_t>{Code::CM_MCS_POLARITY, Code::CM_MCS_POLARITY, Code::CM_MCS_POLARITY}));
    auto* phase = main->FindComponentAs<LBitmapButton>("rzbPhaseBackupOut1");
    EXPECT_TRUE(phase->GetDown());
    // A pressed phase button takes its caption from SID_PHASE_ON.
    EXPECT_EQ(phase->GetCaption(), main->GetSidText("SID_PHASE_ON"));
}

TEST_F(LinkGroups, GainStoresForEveryMemberAndSendsNothing)
{
    GoOnline();
    Masks({{Output1, 0b111}, {Output2, 0}, {Output3, 0}});
    std::vector<LSlider*> sliders;
    for (int channel : {Output1, Output2, Output3})
        sliders.push_back(main->FindComponentAs<LSlider>("isGainBackup" + ChannelSuffix(channel)));
    // The slider handlers of the strips fire on every position change, and must find the flag set.
    std::vector<bool> flagInHandler;
    for (LSlider* slider : sliders)
        slider->OnChange = [&](QObject*) { flagInHandler.push_back(main->IsRefreshing()); };
    const std::size_t mark = Mark();
    // The test expects slider position -40 to be stored as 240 and shown as "-4.0dB" on every
    // member, with nothing sent.
    main->PropagateGain(Output2, -40);
    EXPECT_TRUE(SentSince(mark).empty());
    for (int channel : {Output1, Output2, Output3}) {
        EXPECT_EQ(main->UnitControl().GetGain(channel), 240);
        EXPECT_EQ(main->FindComponentAs<LEdit>("cvdGainBackup" + ChannelSuffix(channel))->text(), "-4.0dB");
    }
    for (LSlider* slider : sliders)
        EXPECT_EQ(slider->GetPosition(), -40);
    // Each of the three handlers ran exactly once with the flag set, and the flag is cleared again
    // after the call.
    EXPECT_EQ(flagInHandler, std::vector<bool>(3, true));
    EXPECT_FALSE(main->IsRefreshing());
}

TEST_F(LinkGroups, LineSkipsTheEditedInput)
{
    GoOnline();
    // Inputs A to C form one group; a line change from A sends only the two commands for B and C,
    // each with its channel and the value 3.
    Masks({{InputA, 0b111}, {1, 0}, {InputC, 0}});
    const std::size_t mark = Mark();
    main->PropagateLine(InputA, 3);
    EXPECT_EQ(SentFrom(mark), (std::vector<std::pair<std::uint8_t, BSTM>>{{Code::CM_MCS_INPUT_LEVEL, {1, 3}},
                                                                          {Code::CM_MCS_INPUT_LEVEL, {2, 3}}}));
    for (const char* x : {"B", "C"}) {
        EXPECT_TRUE(main->FindComponentAs<LBitmapButton>(QStringLiteral("rzbLineBackupIn") + x)->GetDown()) << x;
        // Each member's line button is pressed, its combo moves to index 48 and its phantom button
        // is enabled.
        EXPECT_EQ(main->FindComponentAs<LComboBox>(QStringLiteral("rzcLineBackupIn") + x)->GetItemIndex(), 48) << x;
        EXPECT_TRUE(main->FindComponentAs<LBitmapButton>(QStringLiteral("rzbPhantomBackupIn") + x)->isEnabled()) << x;
    }
    EXPECT_FALSE(main->FindComponentAs<LBitmapButton>("rzbLineBackupInA")->GetDown()) << "the edited input is left";
    EXPECT_FALSE(main->FindComponentAs<LUpDown>("udLineBackupInA")->isEnabled());
}

TEST_F(LinkGroups, AMissingControlEndsThePropagationAndRestoresTheFlag)
{
    Masks({{Output1, 0b111}, {Output2, 0}, {Output3, 0}});
    // Deleting output 2's gain text stops the propagation there: output 1 is updated, output 3 is
    // not, and the refreshing flag goes back to the value it had before the call, whichever that
    // was.
    delete main->FindComponentAs<LEdit>("cvdGainBackupOut2");
    for (const bool refreshing : {false, true}) {
        SCOPED_TRACE(refreshing ? "called while refreshing" : "called normally");
        main->SetRefreshing(refreshing);
        // Adding the flag gives positions 20 and 21, so each round's write can be told apart.
        main->PropagateGain(Output1, 20 + refreshing);
        EXPECT_EQ(main->IsRefreshing(), refreshing);
        main->SetRefreshing(false);
        EXPECT_EQ(main->FindComponentAs<LSlider>("isGainBackupOut1")->GetPosition(), 20 + refreshing);
        EXPECT_EQ(main->FindComponentAs<LSlider>("isGainBackupOut3")->GetPosition(), 0) << "after the missing member";
    }
}

TEST_F(LinkGroups, DynamicsAndDelayShowTheirTextsOnEveryMember)
{
    // Outputs 1 and 2 form one group.
    Masks({{Output1, 0b11}, {Output2, 0}});
    for (int channel : {Output1, Output2}) {
        const QString suffix = ChannelSuffix(channel);
        standIns->Slider("isCompRatio" + suffix);
        standIns->Add<LEdit>("cvdCompRatio" + suffix);
    }
    main->PropagateComp(Output2, 3, 15);
    main->UnitControl().SetDelayUnit(DelayUnitMetres);
    // With the delay unit set to metres, each member is expected to show "34.350 m" in both the
    // edit and the label, with the label at x 130, the image at x 100 and the slider at 4800.
    main->PropagateDelay(Output1, 4800, 100);
    for (const char* n : {"1", "2"}) {
        SCOPED_TRACE(n);
        const QString suffix = QStringLiteral("Out") + n;
        EXPECT_EQ(main->FindComponentAs<LEdit>("cvdCompRatio" + suffix)->text(), "Limit");
        EXPECT_EQ(main->FindComponentAs<LSlider>("isCompRatio" + suffix)->GetPosition(), 15);
        EXPECT_EQ(main->FindComponentAs<LEdit>("cvdDelay" + suffix)->text(), "34.350 m");
        EXPECT_EQ(main->FindComponentAs<LLabel>("lbFftDelayTime" + suffix)->GetCaption(), "34.350 m");
        EXPECT_EQ(main->FindComponentAs<LLabel>("lbFftDelayTime" + suffix)->x(), 130);
        EXPECT_EQ(main->FindComponentAs<QWidget>("imDelay" + suffix)->x(), 100);
        EXPECT_EQ(main->FindComponentAs<LLabel>("lbDelayLine" + suffix)->GetCaption(), DelayLineText(100));
        EXPECT_EQ(main->FindComponentAs<LSlider>("isDelay" + suffix)->GetPosition(), 4800);
    }
}

TEST_F(LinkGroups, PageButtonCaptionsNameTheLeader)
{
    // Each tuple is leader, member, page button and caption: a member that differs from its leader
    // reads "member=leader" in one-based numbers on its side (output 3 led by output 1 gives
    // "3=1"), while a channel that leads itself keeps its plain name.
    const std::tuple<int, int, const char*, const char*> cases[] = {
        {8, 10, "rzbMenuOut3", "3=1"}, {4, 4, "rzbMenuInE", "In5"}, {0, 1, "rzbMenuInB", "2=1"},
        {12, 14, "rzbMenuOut7", "7=5"}, {9, 9, "rzbMenuOut2", "Out2"},
    };
    for (const auto& [leader, member, button, caption] : cases) {
        main->ShowLinkCaption(leader, member);
        EXPECT_EQ(main->FindComponentAs<LBitmapButton>(button)->GetCaption(), caption) << button;
    }
}

TEST_F(LinkGroups, ConnectedCopyLeavesTheModelToTheProcessor)
{
    GoOnline();
    const auto before = main->UnitControl().GetImage();
    std::size_t mark = Mark();
    // Copying a channel onto itself sends nothing and leaves the acknowledgement state idle.
    main->CopyChannel(InputC, InputC, true);
    EXPECT_TRUE(SentSince(mark).empty()) << "a channel onto itself";
    EXPECT_EQ(main->GetAckState(), AckState::AckIdle);

    mark = Mark();
    // One copy command carries source and destination (8 and 10); without a re-read request the
    // state stays idle.
    main->CopyChannel(Output1, Output3, false);
    EXPECT_EQ(SentFrom(mark), (std::vector<std::pair<std::uint8_t, BSTM>>{{Code::CM_MCS_COPY_CHANNEL, {8, 10}}}));
    EXPECT_EQ(main->GetAckState(), AckState::AckIdle) << "no re-read unless asked";

    mark = Mark();
    // With a re-read requested, the state becomes AckReread and the local image stays unchanged
    // until the processor answers.
    main->CopyChannel(InputA, InputD, true);
    EXPECT_EQ(SentFrom(mark), (std::vector<std::pair<std::uint8_t, BSTM>>{{Code::CM_MCS_COPY_CHANNEL, {0, 3}}}));
    EXPECT_EQ(main->GetAckState(), AckState::AckReread);
    EXPECT_TRUE(main->UnitControl().GetImage() == before);
    mark = Mark();
    Receive(ReplyCode::Ack);
    // WaitFor is used because the read-out begins only after the acknowledgement is processed; the
    // first sign of it is a preset-flags write.
    EXPECT_TRUE(WaitFor([&] { return Wrote(Code::CM_MCS_PRESET_FLAGS, mark); }))
        << "the acknowledgement starts the read-out";
}

TEST_F(LinkGroups, LinkSetCopiesThenLinksThenAsksForTheReread)
{
    GoOnline();
    // Page B is current (page 1) when the dialog opens, and pressing rzbCLinkInA links C to A.
    main->FindComponentAs<LBitmapButton>("rzbMenuInB")->Click();
    ASSERT_EQ(main->GetCurrentPage(), 1);
    TfmLinkSel& dialog = *main->Dialogs().fmLinkSel;
    dialog.show();
    dialog.FindComponentAs<LBitmapButton>("rzbCLinkInA")->Click();
    const std::size_t mark = Mark();
    dialog.bnSetClick();
    // Set sends, in this order: the copy from A to C, A's mask 0b101 (5), C's mask 0 and a
    // keep-alive. It then asks for a re-read, captions C's page button "3=1", hides C's overlay
    // toggle, returns to the Gain page and closes the dialog.
    EXPECT_EQ(SentFrom(mark), (std::vector<std::pair<std::uint8_t, BSTM>>{{Code::CM_MCS_COPY_CHANNEL, {0, 2}},
                                                                          {Code::CM_MCS_LINK, {0, 5}},
                                                                          {Code::CM_MCS_LINK, {2, 0}},
                                                                          {Code::CM_MCS_KEEP_ALIVE, {}}}));
    EXPECT_EQ(main->GetAckState(), AckState::AckReread);
    EXPECT_EQ(main->FindComponentAs<LBitmapButton>("rzbMenuInC")->GetCaption(), "3=1");
    EXPECT_TRUE(main->FindComponentAs<QWidget>("vrbShowCGain")->isHidden());
    EXPECT_FALSE(main->FindComponentAs<QWidget>("vrbShowBGain")->isHidden());
    EXPECT_EQ(main->GetCurrentPage(), TfmMain::GainPage);
    EXPECT_FALSE(dialog.isVisible());
}

class OfflineLinks : public EditorFixture {};

TEST_F(OfflineLinks, CopyGoesIntoTheDestinationsGroupAndRefreshesTheWindow)
{
    StartInDemoMode();
    LUnitControl& model = main->UnitControl();
    model.SetGain(InputA, 123);
    model.SetMute(InputA, 1);
    model.SetPeqBand(InputA, 0, WordAndHalf{(170u << 16) | 180u, 30 | 2u << 8}, 0);
    // D leads D and E; the copy from A to D must therefore reach both of them.
    SetMasks(model, {{InputD, 0b11000}, {InputE, 0}});
    const auto before = model.GetImage();

    main->CopyChannel(InputA, InputD, true);
    const auto& image = model.GetImage();
    // Offset of an input's record in the image: InputRecords plus InputRecordSize times the input
    // number.
    const auto record = [](int input) {
        return static_cast<std::ptrdiff_t>(UnitImageLayout::InputRecords +
                                           UnitImageLayout::InputRecordSize * static_cast<std::size_t>(input));
    };
    for (int input : {InputD, InputE}) {
        SCOPED_TRACE(input);
        // Bytes 8 to 59 of A's record are copied into each group member, while the first 8 bytes,
        // the name, stay as they were.
        EXPECT_TRUE(std::equal(image.begin() + record(InputA) + 8, image.begin() + record(InputA) + 60,
                               image.begin() + record(input) + 8))
            << "bytes +8..+59";
        EXPECT_TRUE(std::equal(before.begin() + record(input), before.begin() + record(input) + 8,
                               image.begin() + record(input)))
            << "the name stays";
        EXPECT_TRUE(model.IsMuted(input));
    }
    EXPECT_EQ(model.GetLinkMask(InputD), 0b11000);
    EXPECT_EQ(model.GetLinkMask(InputE), 0);
    // Input 5's record lies outside D's group and must be unchanged.
    EXPECT_TRUE(std::equal(before.begin() + record(5), before.begin() + record(6), image.begin() + record(5)))
        << "outside the group";
    // The plot of member E must show the same first-section curve as A's, so the copy also
    // refreshes the window.
    EXPECT_EQ(main->PlotOf(InputE).Section(0).curve, main->PlotOf(InputA).Section(0).curve)
        << "the window shows the copy";
}

TEST_F(OfflineLinks, RefreshPressesTheStoredGroupsAndCaptionsThePages)
{
    StartInDemoMode();
    // A leads A and C, and output 1 leads outputs 1 and 2; RefreshFromUnit must press the dialog's
    // buttons from these stored masks and caption the members' page buttons.
    SetMasks(main->UnitControl(), {{InputA, 0b101}, {InputC, 0}, {Output1, 0b11}, {Output2, 0}});
    main->RefreshFromUnit();
    TfmLinkSel& dialog = *main->Dialogs().fmLinkSel;
    const auto down = [&](const char* name) { return dialog.FindComponentAs<LBitmapButton>(name)->GetDown(); };
    EXPECT_TRUE(down("rzbCLinkInA"));
    EXPECT_FALSE(down("rzbCLinkInC"));
    EXPECT_TRUE(down("rzbBLinkInB"));
    EXPECT_TRUE(down("rzb2LinkOut1"));
    EXPECT_FALSE(dialog.FindComponentAs<LBitmapButton>("rzbDLinkInC")->isEnabled()) << "C follows: nobody follows C";
    const auto caption = [&](const char* name) { return main->FindComponentAs<LBitmapButton>(name)->GetCaption(); };
    EXPECT_EQ(caption("rzbMenuInA"), "In1");
    EXPECT_EQ(caption("rzbMenuInC"), "3=1");
    EXPECT_EQ(caption("rzbMenuOut2"), "2=1");
    EXPECT_EQ(caption("rzbMenuOut3"), "Out3");
    EXPECT_TRUE(main->FindComponentAs<QWidget>("vrbShowCGain")->isHidden()) << "a member's overlay toggles go";
    EXPECT_FALSE(main->FindComponentAs<QWidget>("vrbShowBGain")->isHidden());
}

} // namespace
