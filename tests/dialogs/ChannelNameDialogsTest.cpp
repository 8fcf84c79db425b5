/*
 * Drives the single channel name dialog and the channel name list against a fake editor host,
 * which records each name set as a channel number with its fixed-size bytes. The tests cover the
 * caption for each channel, what OK, Return and Cancel send, the eight-character limit, names the
 * code page cannot read, where the effect bus box lies, and screenshots of both windows in two
 * languages.
 */
#include "dialogs/FakeEditorHost.h"

#include "dialogs/FChNameList.h"
#include "dialogs/FChannelName.h"
#include "platform/LBitmapButton.h"
#include "platform/LEdit.h"
#include "platform/LLabel.h"
#include "protocol/NameBytes.h"
#include "support/Artifacts.h"
#include "support/FormControl.h"
#include "support/WidgetEvents.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// Channel numbers as the dialogs count them, inputs from 0 and outputs from 8: 2 is the third
// input (box InC), 9 the second output, 18 the effect bus.
constexpr int InputC = 2;
constexpr int Output2 = 9;
constexpr int EffectBus = 18;

// Copies the given bytes to the front of a value-initialised name, so the rest stays zero; the
// empty list gives a name of zeros, which the empty-text case expects to be sent.
ChannelNameBytes Bytes(std::initializer_list<std::uint8_t> bytes)
{
    ChannelNameBytes name{};
    std::copy(bytes.begin(), bytes.end(), name.begin());
    return name;
}

// Each test gets its own host and dialog, so the host's records hold only what this dialog sent.
class ChannelNameDialog : public ::testing::Test {
protected:
    LEdit& Name() const { return FormControl<LEdit>(dialog, "edName"); }
    QString ChannelCaption() const { return FormControl<LLabel>(dialog, "lbChannel").GetCaption(); }

    FakeEditorHost host;
    TfmChannelName dialog{host};
};

TEST_F(ChannelNameDialog, CaptionsTheChannelItRenames)
{
    // Channels 0 to 7 are captioned as inputs, 8 to 15 as outputs, and 18 as the effect bus, whose
    // caption has no space before the colon.
    const std::pair<int, const char*> cases[] = {{0, "In1 :"}, {7, "In8 :"}, {8, "Out1 :"}, {15, "Out8 :"}, {18, "Eff:"}};
    for (const auto& [channel, caption] : cases) {
        dialog.SetChannel(channel);
        EXPECT_EQ(ChannelCaption(), caption) << channel;
        EXPECT_EQ(dialog.GetChannel(), channel);
    }
}

TEST_F(ChannelNameDialog, OkHandsTheTypedNameOverAsItsBytes)
{
    struct Case {
        QString typed;
        ChannelNameBytes sent;
        QString shownAfter;
    };
    const Case cases[] = {
        {"Stage L", Bytes({'S', 't', 'a', 'g', 'e', ' ', 'L'}), "Stage L"},
        {"", Bytes({}), ""},
        {"50%mic", Bytes({'5', '0', '%', 'm', 'i', 'c'}), "50%mic"},
        {"Speaker1", Bytes({'S', 'p', 'e', 'a', 'k', 'e', 'r', '1'}), "Speaker1"},
        // GBK takes two bytes a character: four whole characters fit, none is split.
        {QString::fromUtf8("主席台左右话筒"), ToChannelNameBytes(QString::fromUtf8("主席台左")), QString::fromUtf8("主席台左")},
    };
    // The same dialog is reused each round; clearing namesSet first lets the size check see only
    // this round's OK.
    for (const Case& c : cases) {
        host.namesSet.clear();
        dialog.SetChannel(Output2);
        dialog.show();
        Name().setText(c.typed);
        FormControl<LBitmapButton>(dialog, "btnOK").Click();
        ASSERT_EQ(host.namesSet.size(), 1u) << c.typed.toStdString();
        EXPECT_EQ(host.namesSet[0].first, Output2);
        EXPECT_EQ(host.namesSet[0].second, c.sent) << c.typed.toStdString();
        // The box afterwards holds the sent bytes read back, so a cut name shows cut: seven
        // Chinese characters typed, four kept.
        EXPECT_EQ(Name().text(), c.shownAfter);
        EXPECT_FALSE(dialog.isVisible());
    }
}

TEST_F(ChannelNameDialog, ShowsTheNameSelectedAndReturnPressesOkEvenUnchanged)
{
    dialog.SetChannel(InputC);
    dialog.SetName(ToChannelNameBytes("Vox"));
    dialog.show();
    dialog.activateWindow();
    // Called directly after show and activateWindow; the selection checked next is expected once
    // it has run.
    dialog.FormActivate();
    EXPECT_EQ(Name().text(), "Vox");
    EXPECT_EQ(Name().selectedText(), "Vox");
    EXPECT_EQ(dialog.windowTitle(), "Channel Name");

    // Return in the name box takes OK's path: the unchanged name is sent again and the dialog
    // hides.
    KeyPress(Name(), Qt::Key_Return);
    ASSERT_EQ(host.namesSet.size(), 1u) << "an unchanged name is sent as well";
    EXPECT_EQ(host.namesSet[0], std::make_pair(InputC, ToChannelNameBytes("Vox")));
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(ChannelNameDialog, CancelChangesNothing)
{
    dialog.SetChannel(InputC);
    dialog.show();
    Name().setText("Other");
    FormControl<LBitmapButton>(dialog, "bnCancel").Click();
    EXPECT_TRUE(host.namesSet.empty());
    EXPECT_FALSE(dialog.isVisible());
}

class ChannelNameList : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Fills the slots of channels 0 to 15 with In1 to In8 and Out1 to Out8 (channel % 8 + 1
        // numbers both groups from 1, so channel 9 gives Out2), and the effect bus gets Aux.
        for (int channel = 0; channel < 16; ++channel)
            host.channelNames.at(FakeEditorHost::NameSlot(channel)) =
                ToChannelNameBytes((channel < 8 ? QStringLiteral("In%1") : QStringLiteral("Out%1")).arg(channel % 8 + 1));
        host.channelNames.at(FakeEditorHost::NameSlot(EffectBus)) = ToChannelNameBytes("Aux");
    }
    LEdit& Box(const QString& name) const { return FormControl<LEdit>(list, name); }
    void Ok() { FormControl<LBitmapButton>(list, "btnOK").Click(); }

    FakeEditorHost host;
    TfmChNameList list{host};
};

TEST_F(ChannelNameList, ShowsEveryStoredNameAndWritesBackOnlyChangedOnesInChannelOrder)
{
    host.channelNames.at(InputC) = ToChannelNameBytes("Lecterns");
    list.show();
    EXPECT_EQ(Box("edMatrixChNameInA").text(), "In1");
    EXPECT_EQ(Box("edMatrixChNameInC").text(), "Lecterns") << "an 8-character name shows whole";
    EXPECT_EQ(Box("edMatrixChNameOut8").text(), "Out8");
    EXPECT_EQ(Box("edMatrixChNameEff").text(), "Aux");
    EXPECT_EQ(list.windowTitle(), "Channel Name");
    EXPECT_EQ(FormControl<LBitmapButton>(list, "btnOK").GetCaption(), "Set");

    // With no box edited, OK sends nothing and still hides the list.
    Ok();
    EXPECT_TRUE(host.namesSet.empty()) << "no box changed";
    EXPECT_FALSE(list.isVisible());

    list.show();
    Box("edMatrixChNameOut2").setText("Stage L");
    Box("edMatrixChNameInB").setText("Vox");
    Box("edMatrixChNameEff").setText("FX");
    // The boxes were edited out of channel order; the expected list is sorted by channel, input B
    // being channel 1, so the list sends in channel order, not in edit order.
    Ok();
    const std::vector<std::pair<int, ChannelNameBytes>> expected{
        {1, ToChannelNameBytes("Vox")}, {Output2, ToChannelNameBytes("Stage L")}, {EffectBus, ToChannelNameBytes("FX")}};
    EXPECT_EQ(host.namesSet, expected);
}

TEST_F(ChannelNameList, AStoredNameTheCodePageCannotReadIsKeptUnlessItsBoxChanges)
{
    // The last byte is one the code page cannot read, so the box shows a question mark; OK with
    // the box untouched writes nothing, and the stored bytes are not replaced by the shown text.
    host.channelNames.at(InputC) = Bytes({'A', 'B', 0xD6});
    list.show();
    EXPECT_EQ(Box("edMatrixChNameInC").text(), "AB?");
    Ok();
    EXPECT_TRUE(host.namesSet.empty());

    list.show();
    // Five characters typed, four kept: the stored name is what fits, and the list shows that when
    // opened again.
    Box("edMatrixChNameInC").setText(QString::fromUtf8("主席台左右"));
    Ok();
    ASSERT_EQ(host.namesSet.size(), 1u);
    EXPECT_EQ(host.namesSet[0].second, ToChannelNameBytes(QString::fromUtf8("主席台左")));
    list.show();
    EXPECT_EQ(Box("edMatrixChNameInC").text(), QString::fromUtf8("主席台左"));
}

TEST_F(ChannelNameList, TheEffectBusBoxLiesUnderInputHsAndTakesNoFocus)
{
    list.show();
    // Waits until the window is exposed before geometry and stacking are read.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    LEdit& effect = Box("edMatrixChNameEff");
    LEdit& inputH = Box("edMatrixChNameInH");
    EXPECT_EQ(effect.geometry(), inputH.geometry());
    EXPECT_EQ(effect.parentWidget(), inputH.parentWidget());
    EXPECT_EQ(effect.focusPolicy(), Qt::NoFocus);
    QWidget* parent = inputH.parentWidget();
    // Both boxes share one rectangle; childAt gives the child on top there, which must be input
    // H's box.
    EXPECT_EQ(parent->childAt(inputH.geometry().center()), &inputH) << "input H's box lies on top";
    EXPECT_FALSE(parent->rect().contains(FormControl<LLabel>(list, "lbChNameListEff").geometry().topLeft()));
    inputH.setFocus();
    // Tab from input H passes over the effect box under it, which takes no focus, and lands on
    // output 1.
    QTest::keyClick(&inputH, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &Box("edMatrixChNameOut1"));
}

TEST(ChannelNameBoxes, TakeEightCharacters)
{
    FakeEditorHost host;
    TfmChannelName dialog(host);
    TfmChNameList list(host);
    for (LEdit* box : {&FormControl<LEdit>(dialog, "edName"), &FormControl<LEdit>(list, "edMatrixChNameInA"),
                       &FormControl<LEdit>(list, "edMatrixChNameOut8")}) {
        box->clear();
        // Nine characters typed key by key; the ninth is refused in the single dialog and at both
        // ends of the list.
        QTest::keyClicks(box, "ABCDEFGHI");
        EXPECT_EQ(box->text(), "ABCDEFGH") << box->objectName().toStdString();
    }
}

TEST(ChannelNameDialogsScreenshot, BothDialogsAndTheListInChinese)
{
    for (const auto& [table, suffix] :
         {std::pair{&LanguageTable::English(), "en"}, std::pair{&LanguageTable::Simplified(), "zh"}}) {
        FakeEditorHost host;
        host.table = table;
        for (int channel = 0; channel < 16; ++channel)
            host.channelNames.at(FakeEditorHost::NameSlot(channel)) = ToChannelNameBytes(
                (channel < 8 ? QStringLiteral("In%1") : QStringLiteral("Out%1")).arg(channel % 8 + 1));
        // One Chinese and one Latin name replace the defaults, so each shot shows both scripts in
        // both languages.
        host.channelNames.at(2) = ToChannelNameBytes(QString::fromUtf8("主席台"));
        host.channelNames.at(9) = ToChannelNameBytes("Stage L");
        TfmChNameList list(host);
        list.show();
        EXPECT_TRUE(list.grab().save(ArtifactPath(QStringLiteral("channel-name-list-%1.png").arg(suffix))));
        TfmChannelName single(host);
        single.SetChannel(9);
        single.SetName(ToChannelNameBytes("Stage L"));
        single.show();
        single.FormActivate();
        EXPECT_TRUE(single.grab().save(ArtifactPath(QStringLiteral("channel-name-%1.png").arg(suffix))));
    }
}

} // namespace
