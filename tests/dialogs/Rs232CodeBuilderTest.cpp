/*
 * Drives the two RS232 code-builder windows, the Chinese TfmRs232Cmd and the English
 * TfmRs232CmdEnglish, the way a user would, and checks the 18-character hex code each writes into
 * its read-only code box. Scenarios are lists of Steps replayed by Perform, which turns each step
 * into a list pick (move the list, then emit activated) or a real mouse click on one of the eight
 * input check boxes. The same scenario must yield the same code and the same visible lists in both
 * windows. Visibility is read per row through Rs232CodeTypes::RowOf, and each checked row is
 * expected to show exactly one list, while the FakeEditorHost behind the windows must record
 * nothing sent.
 */
#include "dialogs/FakeEditorHost.h"

#include "dialogs/FRs232Cmd.h"
#include "dialogs/FRs232CmdEnglish.h"
#include "platform/LCheckBox.h"
#include "platform/LComboBox.h"
#include "platform/LEdit.h"
#include "platform/LLabel.h"

#include "support/Artifacts.h"
#include "support/EventLoop.h"
#include "support/WidgetEvents.h"

#include <QApplication>
#include <QClipboard>

#include <gtest/gtest.h>

#include <memory>

using Rs232CodeTypes::Selector;

namespace {

// Selector::InputGrid stands for a click on box number index; an empty field stands at index -1.
struct Step {
    Selector selector;
    int index;
};

struct Shown {
    Selector selector;
    int index;
};

// One row of the table below: steps replayed on a new window, the exact code expected afterward,
// and for each Shown entry the list that must be the only one visible in its row, with the item it
// must have selected. An empty shown vector checks the code only.
struct Scenario {
    const char* name;
    std::vector<Step> steps;
    const char* code;
    std::vector<Shown> shown;
};

// Builds one window of each language on the same host, Chinese first, so the scenario test checks
// every scenario twice against one host.
std::vector<std::unique_ptr<Rs232CodeBuilder>> BothBuilders(FakeEditorHost& host)
{
    std::vector<std::unique_ptr<Rs232CodeBuilder>> builders;
    builders.push_back(std::make_unique<TfmRs232Cmd>(host));
    builders.push_back(std::make_unique<TfmRs232CmdEnglish>(host));
    return builders;
}

// Grid boxes are named ckb2In1 to ckb2In8, so the zero-based index used by the steps, which is
// also the box's bit in InputMask (box 3 gives 0x08), is shifted up by one to form the name.
LCheckBox* InputBox(const Rs232CodeBuilder& builder, int index)
{
    return builder.FindComponentAs<LCheckBox>(QStringLiteral("ckb2In%1").arg(index + 1));
}

// What the user's pick in a list does: the list moves, then its handler runs.
void Pick(Rs232CodeBuilder& builder, Selector selector, int index)
{
    LComboBox* list = builder.List(selector);
    // activated is emitted by hand after the move, so the window's handler sees the list already
    // at its new item, as it would after a real choice.
    list->SetItemIndex(index);
    emit list->activated(index);
}

void Perform(Rs232CodeBuilder& builder, const std::vector<Step>& steps)
{
    for (const Step& step : steps) {
        // Grid steps are real mouse clicks so the box's own toggle and signals run; every other
        // selector is handled as a list pick.
        if (step.selector == Selector::InputGrid)
            MouseClick(*InputBox(builder, step.index));
        else
            Pick(builder, step.selector, step.index);
    }
}

// The lists a row shows (row 0 the type and ID).
std::vector<Selector> VisibleInRow(const Rs232CodeBuilder& builder, int row)
{
    std::vector<Selector> visible;
    // Walks every selector value from cb1NullSel up to, but not including, InputGrid, so the grid
    // is never reported; this relies on the list selectors filling that contiguous range of the
    // enum.
    for (int s = int(Selector::cb1NullSel); s < int(Selector::InputGrid); ++s) {
        const auto selector = Selector(s);
        // isVisibleTo(&builder) judges visibility relative to the window, so the check holds
        // whether or not the window itself has been shown.
        if (Rs232CodeTypes::RowOf(selector) == row && builder.List(selector)->isVisibleTo(&builder))
            visible.push_back(selector);
    }
    return visible;
}

bool GridShown(const Rs232CodeBuilder& builder)
{
    // The first lookup guards the cast and the visibility call against a missing component; a
    // window without gbMatrix counts as not showing the grid.
    return builder.FindComponent("gbMatrix") && qobject_cast<QWidget*>(builder.FindComponent("gbMatrix"))->isVisibleTo(&builder);
}

// Worked readings: picking ID index 249 turns characters 4-5 from 01 to FA, which is 250; volume
// index 280 fills the last two value bytes as 0118, the hexadecimal of 280, and index 400 as 0190;
// grid boxes 0 and 7 set bits 0 and 7, giving 81, and a second click on box 7 clears its bit,
// leaving 01.
const Scenario Scenarios[] = {
        {"new window", {}, "7B7D01400000007D7B", {{Selector::cb1FactoryUserSel, 0}, {Selector::cb2F00Sel, 0}, {Selector::cb3NullSel, -1}}},
        {"ID 250", {{Selector::cbId, 249}}, "7B7DFA400000007D7B", {}},
        {"ID 250 kept through a type change", {{Selector::cbId, 249}, {Selector::cbType, 5}}, "7B7DFA450000007D7B", {}},
        {"ID 250 kept through the grid type", {{Selector::cbId, 249}, {Selector::cbType, 5}, {Selector::cbType, 33}}, "7B7DFA690000007D7B", {}},
        {"user preset U21",
         {{Selector::cb1FactoryUserSel, 1}, {Selector::cb2PresetSel, 20}},
         "7B7D01400114007D7B",
         {{Selector::cb2PresetSel, 20}}},
        {"user preset then factory again",
         {{Selector::cb1FactoryUserSel, 1}, {Selector::cb2PresetSel, 20}, {Selector::cb1FactoryUserSel, 0}},
         "7B7D01400000007D7B",
         {{Selector::cb2F00Sel, 0}}},
        {"input volume +0.0dB",
         {{Selector::cbType, 4}, {Selector::cb1InChannelSel, 2}, {Selector::cb2Volume, 280}},
         "7B7D01440201187D7B",
         {{Selector::cb1InChannelSel, 2}, {Selector::cb2Volume, 280}, {Selector::cb3NullSel, -1}}},
        {"input volume +12.0dB", {{Selector::cbType, 4}, {Selector::cb1InChannelSel, 2}, {Selector::cb2Volume, 400}}, "7B7D01440201907D7B", {}},
        {"input volume -60.0dB",
         {{Selector::cbType, 4}, {Selector::cb1InChannelSel, 2}, {Selector::cb2Volume, 280}, {Selector::cb2Volume, 0}},
         "7B7D01440200007D7B",
         {}},
        {"input volume -20.0dB", {{Selector::cbType, 4}, {Selector::cb1InChannelSel, 2}, {Selector::cb2Volume, 80}}, "7B7D01440200507D7B", {}},
        {"gain control output 5 decrease",
         {{Selector::cbType, 1}, {Selector::cb1InOutSel, 1}, {Selector::cb2OutChSel, 4}, {Selector::cb3IncDecSel, 1}},
         "7B7D01410104017D7B",
         {{Selector::cb2OutChSel, 4}, {Selector::cb3IncDecSel, 1}}},
        {"gain control back to input",
         {{Selector::cbType, 1}, {Selector::cb1InOutSel, 1}, {Selector::cb2OutChSel, 4}, {Selector::cb3IncDecSel, 1}, {Selector::cb1InOutSel, 0}},
         "7B7D01410000007D7B",
         {{Selector::cb1InOutSel, 0}, {Selector::cb2InChSel, 0}, {Selector::cb3IncDecSel, 0}}},
        {"matrix control: a new output sends the input back",
         {{Selector::cbType, 14}, {Selector::cb2InChSel, 3}, {Selector::cb1OutChannelSel, 2}},
         "7B7D014E0200007D7B",
         {{Selector::cb2InChSel, 0}}},
        {"get matrix: a new output keeps the input",
         {{Selector::cbType, 15}, {Selector::cb2InChSel, 3}, {Selector::cb1OutChannelSel, 2}},
         "7B7D014F0203007D7B",
         {{Selector::cb2InChSel, 3}}},
        {"group matrix In1 and In8", {{Selector::cbType, 33}, {Selector::InputGrid, 0}, {Selector::InputGrid, 7}}, "7B7D01690000817D7B", {}},
        {"group matrix In8 cleared",
         {{Selector::cbType, 33}, {Selector::InputGrid, 0}, {Selector::InputGrid, 7}, {Selector::InputGrid, 7}},
         "7B7D01690000017D7B",
         {}},
        {"group matrix, group and inputs",
         {{Selector::cbType, 33}, {Selector::cb1GroupSel, 6}, {Selector::InputGrid, 2}},
         "7B7D01690600047D7B",
         {{Selector::cb1GroupSel, 6}}},
        {"aux on off keeps V1 02",
         {{Selector::cbType, 20}, {Selector::cb2CameraMixEff, 4}, {Selector::cb3OnOffSel, 1}, {Selector::cb1Show02lSel, 0}},
         "7B7D01550204017D7B",
         {{Selector::cb1Show02lSel, 0}}},
        {"aux gain: the grey aux field writes 02", {{Selector::cbType, 16}, {Selector::cb3IncDecSel, 1}, {Selector::cb1AuxEffSel, 0}}, "7B7D01510200017D7B", {}},
        {"level of the aux",
         {{Selector::cbType, 13}, {Selector::cb1InOutAuxSel, 1}, {Selector::cb2OutChSel, 3}, {Selector::cb1InOutAuxSel, 2}},
         "7B7D014D0200007D7B",
         {{Selector::cb2NullSel, -1}}},
        {"sub gain: output puts decrease back to increase",
         {{Selector::cbType, 7}, {Selector::cb2IncDecSel, 1}, {Selector::cb1InOutSel, 1}},
         "7B7D01470100007D7B",
         {{Selector::cb2IncDecSel, 0}}},
        {"sub volume keeps its gain list", {{Selector::cbType, 6}, {Selector::cb1InOutSel, 1}, {Selector::cb2Gain, 100}}, "7B7D01460164007D7B", {{Selector::cb2Gain, 100}}},
        {"feedback suppression level", {{Selector::cbType, 22}, {Selector::cb2InChSel, 7}, {Selector::cb3LevelSel, 4}}, "7B7D01570007047D7B", {{Selector::cb1NullSel, -1}}},
        {"a type change puts every list back",
         {{Selector::cbType, 1}, {Selector::cb1InOutSel, 1}, {Selector::cb2OutChSel, 4}, {Selector::cbType, 2}},
         "7B7D01420000007D7B",
         {{Selector::cb1InOutSel, 0}, {Selector::cb2InChSel, 0}, {Selector::cb3MuteSel, 0}}},
};

} // namespace

TEST(Rs232CodeBuilder, ScenariosGiveTheSameCodeAndListsInBothWindows)
{
    for (const Scenario& scenario : Scenarios) {
        // A fresh host per scenario, shared by its two windows, so the final sent check covers
        // both windows of that scenario and nothing earlier.
        FakeEditorHost host;
        for (auto& builder : BothBuilders(host)) {
            // Each window starts new, so steps replay from its initial state; the trace names the
            // scenario and the window's object name to tell the two runs apart.
            SCOPED_TRACE(std::string(scenario.name) + " in " + builder->objectName().toStdString());
            Perform(*builder, scenario.steps);
            EXPECT_EQ(builder->CodeText(), scenario.code);
            for (const Shown& shown : scenario.shown) {
                // Each Shown entry is checked in two parts: its list is the only one visible in
                // its row, and that list sits at the expected item.
                EXPECT_EQ(VisibleInRow(*builder, Rs232CodeTypes::RowOf(shown.selector)), std::vector<Selector>{shown.selector});
                EXPECT_EQ(builder->List(shown.selector)->GetItemIndex(), shown.index);
            }
        }
        EXPECT_TRUE(host.sent.empty()) << "the builder never sends";
    }
}

TEST(Rs232CodeBuilder, EveryTypeShowsOneListPerRowAndAWellFramedCode)
{
    FakeEditorHost host;
    TfmRs232CmdEnglish builder(host);
    // Types are picked one after another in the same window without a reset, so each pass also
    // covers a switch away from the previous type.
    for (int index = 0; index < Rs232CodeTypes::TypeCount; ++index) {
        SCOPED_TRACE(index);
        const Rs232CodeTypes::CodeType& type = Rs232CodeTypes::Type(index);
        Pick(builder, Selector::cbType, index);
        const QString code = builder.CodeText();
        // With the ID left at its first item the code starts 7B7D01 and ends 7D7B; characters 6-7
        // hold the command in hexadecimal, and characters 8-13 hold v1Start as two decimal digits
        // followed by 0000, so a type change must reset the later value fields.
        ASSERT_EQ(code.size(), 18);
        EXPECT_TRUE(code.startsWith("7B7D01") && code.endsWith("7D7B"));
        EXPECT_EQ(code.mid(6, 2).toInt(nullptr, 16), type.command);
        EXPECT_EQ(code.mid(8, 6), QStringLiteral("%1").arg(type.v1Start, 2, 10, QLatin1Char('0')) + "0000");
        EXPECT_EQ(VisibleInRow(builder, 1), std::vector<Selector>{type.v1});
        // A grid type replaces rows 2 and 3 with gbMatrix, so neither row may show any list.
        if (type.v3 == Selector::InputGrid) {
            EXPECT_TRUE(GridShown(builder));
            EXPECT_TRUE(VisibleInRow(builder, 2).empty());
            EXPECT_TRUE(VisibleInRow(builder, 3).empty());
            continue;
        }
        EXPECT_FALSE(GridShown(builder));
        // When type.v2 does not belong to row 2, row 2 must show only its null placeholder
        // cb2NullSel; row 3 is treated the same way with cb3NullSel.
        const Selector row2 = Rs232CodeTypes::RowOf(type.v2) == 2 ? type.v2 : Selector::cb2NullSel;
        EXPECT_EQ(VisibleInRow(builder, 2), std::vector<Selector>{row2});
        const Selector row3 = Rs232CodeTypes::RowOf(type.v3) == 3 ? type.v3 : Selector::cb3NullSel;
        EXPECT_EQ(VisibleInRow(builder, 3), std::vector<Selector>{row3});
    }
}

TEST(Rs232CodeBuilder, ChoosingATypeClearsTheGridWithoutWritingAnIntermediateCode)
{
    FakeEditorHost host;
    TfmRs232Cmd builder(host);
    Perform(builder, {{Selector::cbType, 33}, {Selector::InputGrid, 0}, {Selector::InputGrid, 7}});
    ASSERT_EQ(builder.InputMask(), 0x81);
    auto* code = builder.FindComponentAs<LEdit>("edRemoteCtrl");
    QStringList written;
    // The listener is connected only after the set-up steps, so it records just the texts written
    // by picking type 33 a second time.
    QObject::connect(code, &QLineEdit::textChanged, [&](const QString& text) { written << text; });

    Pick(builder, Selector::cbType, 33);

    // Exactly one write, already carrying mask 00: no code with the old 81 mask is written on the
    // way to the cleared one.
    EXPECT_EQ(written, QStringList{"7B7D01690000007D7B"});
    EXPECT_EQ(builder.InputMask(), 0);
    // The boxes must be cleared along with the mask, so the grid and InputMask agree.
    for (int box = 0; box < 8; ++box)
        EXPECT_FALSE(InputBox(builder, box)->GetChecked()) << box;
}

TEST(Rs232CodeBuilder, InputMaskSurvivesOtherTypesAndTheWindowKeepsItsStateWhenHidden)
{
    FakeEditorHost host;
    TfmRs232CmdEnglish builder(host);
    // Box 3 is set under type 21, then type 2 is picked; the mask stays 0x08 although type 2's
    // code does not carry it, as the final code 7B7D01420100007D7B shows.
    Perform(builder, {{Selector::cbType, 21}, {Selector::InputGrid, 3}, {Selector::cbType, 2}});
    EXPECT_EQ(builder.InputMask(), 0x08);
    builder.show();
    Perform(builder, {{Selector::cb1InOutSel, 1}});
    // Closing and showing again must keep the code and the positions of both lists.
    builder.close();
    builder.show();
    EXPECT_EQ(builder.CodeText(), "7B7D01420100007D7B");
    EXPECT_EQ(builder.List(Selector::cbType)->GetItemIndex(), 2);
    EXPECT_EQ(builder.List(Selector::cb1InOutSel)->GetItemIndex(), 1);
}

TEST(Rs232CodeBuilder, CaptionsSizeAndCodeBoxOfBothWindows)
{
    FakeEditorHost host;
    const struct {
        std::unique_ptr<Rs232CodeBuilder> builder;
        const char* caption;
        const char* type0;
        const char* remote;
    } windows[] = {{std::make_unique<TfmRs232Cmd>(host), "232通讯协议代码", "调用预设矩阵", "通讯代码"},
                   {std::make_unique<TfmRs232CmdEnglish>(host), "RS232 Remote Control Code", "Load Preset Matrix",
                    "Remote Control Code"}};
    for (const auto& window : windows) {
        const Rs232CodeBuilder& builder = *window.builder;
        EXPECT_EQ(builder.windowTitle(), window.caption);
        EXPECT_EQ(builder.size(), QSize(392, 405));
        EXPECT_EQ(builder.List(Selector::cbType)->currentText(), window.type0);
        EXPECT_EQ(builder.FindComponentAs<LLabel>("lbRemoteCtrl")->GetCaption(), window.remote);
        // 250 entries, so index 249, the last, is the ID 250 picked in the scenarios.
        EXPECT_EQ(builder.List(Selector::cbId)->count(), 250);
        const auto* code = builder.FindComponentAs<LEdit>("edRemoteCtrl");
        // The code box can be selected and copied but not edited or reached with Tab; the window
        // offers a close button but no maximize button.
        EXPECT_TRUE(code->isReadOnly());
        EXPECT_FALSE(code->focusPolicy() & Qt::TabFocus);
        EXPECT_EQ(code->GetColor(), TColor(0xFFFFDF));
        EXPECT_FALSE(builder.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_TRUE(builder.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    }
}

// The code face is a font file read only for this box: every window is made at start-up, so the
// box takes the face when its window is first shown, not when it is made.
TEST(Rs232CodeBuilder, CodeBoxTakesItsFaceWhenTheWindowIsShown)
{
    FakeEditorHost host;
    TfmRs232CmdEnglish builder(host);
    const auto* code = builder.FindComponentAs<LEdit>("edRemoteCtrl");
    EXPECT_NE(code->font().family(), "Noto Sans Mono CJK SC") << "made, never shown";
    builder.show();
    // WaitFor polls until the window reports visible; only then must the box carry the code face
    // at 14 points with the monospace style hint.
    ASSERT_TRUE(WaitFor([&] { return builder.isVisible(); }));
    EXPECT_EQ(code->font().family(), "Noto Sans Mono CJK SC");
    EXPECT_EQ(code->font().pointSize(), 14);
    EXPECT_EQ(code->font().styleHint(), QFont::Monospace);
}

// The whole flow as a user makes it: keys in the type list, clicks on the grid, then the code
// copied from its box by a double-click and Ctrl+C.
TEST(Rs232CodeBuilder, UserComposesACodeWithKeysAndClicksAndCopiesIt)
{
    FakeEditorHost host;
    TfmRs232CmdEnglish builder(host);
    builder.show();
    ASSERT_TRUE(WaitFor([&] { return builder.isVisible(); }));
    LComboBox* types = builder.List(Selector::cbType);
    types->setFocus();
    // Each Down press moves the focused list one item, so 33 presses from the first item reach
    // index 33, the grid type titled Group Matrix Control.
    for (int press = 0; press < 33; ++press)
        KeyPress(*types, Qt::Key_Down);
    ASSERT_EQ(types->currentText(), "Group Matrix Control");
    MouseClick(*InputBox(builder, 0));
    MouseClick(*InputBox(builder, 7));
    // Spin(20) lets queued events run before the code box is inspected.
    Spin(20);

    auto* code = builder.FindComponentAs<LEdit>("edRemoteCtrl");
    const QPointF at = QRectF(code->rect()).center();
    // Press, release, double-click, release is the order a real double-click produces; a
    // double-click selects one word, and the code has no separators, so the whole code is
    // selected.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, code->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(code, &event);
    }
    EXPECT_EQ(code->selectedText(), "7B7D01690000817D7B") << "the code is one word";
    // The clipboard is cleared first so the later check proves Ctrl+C put the code there.
    QApplication::clipboard()->clear();
    QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, QStringLiteral("c"));
    QCoreApplication::sendEvent(code, &copy);
    EXPECT_EQ(QApplication::clipboard()->text(), "7B7D01690000817D7B");
    EXPECT_EQ(code->text(), "7B7D01690000817D7B") << "read-only: keys change nothing";
}

TEST(Rs232CodeBuilder, Screenshots)
{
    FakeEditorHost host;
    for (auto& builder : BothBuilders(host)) {
        builder->show();
        ASSERT_TRUE(WaitFor([&] { return builder->isVisible(); }));
        // Each window is saved twice under its object name: at type 0 as first shown, then with
        // type 33, group item 5 and boxes 0 and 5 set.
        builder->grab().save(ArtifactPath(builder->objectName() + "-type0.png"));
        Perform(*builder, {{Selector::cbType, 33}, {Selector::cb1GroupSel, 5}, {Selector::InputGrid, 0}, {Selector::InputGrid, 5}});
        Spin(20);
        builder->grab().save(ArtifactPath(builder->objectName() + "-type33.png"));
        builder->hide();
    }
}
