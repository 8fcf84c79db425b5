/*
 * Tests TMyPEQAllpass, an editor with one row per band; each row holds frequency, Q and gain
 * boxes, a type list and a bypass button. The band values outlive the row controls. The fixture
 * gives the editor five rows and counts each OnChange report, checking that the sender is the
 * editor; Box and Type reach a row's box and type into it. The tests follow typed entries through
 * clamping and rounding to the stored value, and cover the owner's setters, which row is current
 * and highlighted, bypass recolouring, the row count's range, and rows that are built only when
 * the editor is first shown.
 */
#include "BandEditorFields.h"

#include "controls/MyPEQAllpass.h"
#include "platform/ComponentRegistry.h"
#include "platform/LBitmapButton.h"
#include "platform/LComboBox.h"
#include "platform/LEdit.h"
#include "protocol/ValueCoding.h"

#include "support/WidgetEvents.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

namespace {

// A five-row editor as the input pages use it, counting the changes it reports.
class FiveBandEditor : public ::testing::Test {
protected:
    void SetUp() override
    {
        editor.SetChannelNumber(5);
        editor.resize(452, 260);
        editor.RePaint();
        editor.OnChange = [this](QObject* sender) {
            EXPECT_EQ(sender, &editor);
            ++changes;
        };
    }

    LEdit* Box(int row, Field field) { return ::Box(editor, row, field); }

    void Type(int row, Field field, const QString& text, CommitBy commit = CommitBy::Enter)
    {
        ::Type(editor, row, field, text, commit);
    }

    // Rows whose three boxes are lit in the highlight colour.
    std::set<int> HighlightedRows()
    {
        std::set<int> rows;
        for (int row = 0; row < editor.GetChannelNumber(); ++row) {
            // A row counts as highlighted only when all three of its boxes agree, and any mismatch
            // fails the test.
            const bool lit = Box(row, Field::Frequency)->GetFontColor() == TMyPEQAllpass::HighlightColor;
            EXPECT_EQ(lit, Box(row, Field::Q)->GetFontColor() == TMyPEQAllpass::HighlightColor);
            EXPECT_EQ(lit, Box(row, Field::Gain)->GetFontColor() == TMyPEQAllpass::HighlightColor);
            if (lit)
                rows.insert(row);
        }
        return rows;
    }

    TMyPEQAllpass editor;
    int changes = 0;
};

} // namespace

TEST_F(FiveBandEditor, TypedEntryIsCommittedOnEnterOrWhenLeavingTheBox)
{
    struct Case {
        Field field;
        const char* text;
        CommitBy commit;
        const char* shown;
        std::function<double(const TMyPEQAllpass&)> read;
        double value;
    };
    const auto frequency = [](const TMyPEQAllpass& e) { return e.GetFreqValue(3); };
    const auto gain = [](const TMyPEQAllpass& e) { return e.GetGainValue(3); };
    const auto q = [](const TMyPEQAllpass& e) { return e.GetQValue(3); };
    // Each entry is typed into row 3 and checked for its shown text and stored value. For example,
    // 30000 is clamped to 20.16KHz, gain 3.25 is kept to one decimal as 3.2, -15 stops at -12.0dB,
    // and Q 200 is clamped to 128 while 0.3 is raised to 0.40.
    const std::vector<Case> cases = {
        {Field::Frequency, "2.5k", CommitBy::Enter, "2.52KHz", frequency, DecodeFrequency(210)},
        {Field::Frequency, "30000", CommitBy::Leaving, "20.16KHz", frequency, DecodeFrequency(300)},
        {Field::Gain, "3.25dB", CommitBy::Enter, "3.2dB", gain, 32 * 0.1},
        {Field::Gain, "-15", CommitBy::Leaving, "-12.0dB", gain, -120 * 0.1},
        {Field::Q, "200", CommitBy::Enter, "128.00", q, 128},
        {Field::Q, "0.3", CommitBy::Leaving, "0.40", q, 0.4},
    };
    for (const Case& c : cases) {
        changes = 0;
        // Row 1 is made current first, so committing in row 3 must move the current row.
        editor.SetNowIndex(1);
        Type(3, c.field, c.text, c.commit);
        EXPECT_EQ(Box(3, c.field)->text(), c.shown) << c.text;
        EXPECT_DOUBLE_EQ(c.read(editor), c.value) << c.text;
        // Committing by Enter and by leaving the box each report exactly once.
        EXPECT_EQ(changes, 1) << c.text;
        EXPECT_EQ(editor.GetNowIndex(), 3) << c.text;
    }
}

TEST_F(FiveBandEditor, RefusedEntryShowsTheKeptValueWithTheCaretAtTheEnd)
{
    // These are the values that refused entries fall back to.
    editor.SetEqParamValue(2, 1000, 20, 3.0, 0, false);
    struct Case {
        Field field;
        const char* text;
        const char* shown;
    };
    for (const Case& c : {Case{Field::Frequency, "Hz", "1.00KHz"}, Case{Field::Frequency, "1 kHz", "1.00KHz"},
                          Case{Field::Gain, "3.", "3.0dB"}, Case{Field::Gain, "--1", "3.0dB"}, Case{Field::Q, "0", "1.26"}}) {
        changes = 0;
        Type(2, c.field, c.text);
        LEdit* box = Box(2, c.field);
        EXPECT_EQ(box->text(), c.shown) << c.text;
        // The caret is put back at the end of the restored text.
        EXPECT_EQ(box->cursorPosition(), box->text().size()) << c.text;
        EXPECT_EQ(changes, 1) << "a refused entry is still reported: " << c.text;
    }
    EXPECT_DOUBLE_EQ(editor.GetFreqValue(2), 1000);
    EXPECT_DOUBLE_EQ(editor.GetGainValue(2), 3.0);
    EXPECT_DOUBLE_EQ(editor.GetQValue(2), 1.26);
}

TEST_F(FiveBandEditor, OwnerSettersStoreRoundedPositionsAndReportOnce)
{
    // One call sets every part of row 0 and reports once; gain 3.25 is stored as 3.2 and shown as
    // 3.2dB.
    editor.SetEqParamValue(0, 1000, 20, 3.25, 2, true);
    EXPECT_EQ(changes, 1);
    EXPECT_DOUBLE_EQ(editor.GetFreqValue(0), 1000);
    EXPECT_EQ(editor.FrequencyBox(0)->text(), "1.00KHz");
    EXPECT_DOUBLE_EQ(editor.GetGainValue(0), 3.2);
    EXPECT_EQ(editor.GainBox(0)->text(), "3.2dB");
    EXPECT_EQ(editor.QBox(0)->text(), "1.26");
    EXPECT_EQ(editor.GetTypeValue(0), 2);
    EXPECT_EQ(editor.TypeList(0)->GetItemIndex(), 2);
    EXPECT_TRUE(editor.GetBypassValue(0));

    editor.SetEqParamValue(1, 1000, 0, -4.3, 9, false);
    EXPECT_DOUBLE_EQ(editor.GetGainValue(1), -43 * 0.1);
    EXPECT_EQ(editor.GetTypeValue(1), 0) << "a type outside the list keeps the band's type";

    // Gain -3.26 is stored as -3.2 while its box shows -3.3dB. Frequency 0 and Q 100 come up as
    // 19.7Hz and 128.00.
    editor.SetGainValue(1, -3.26);
    EXPECT_DOUBLE_EQ(editor.GetGainValue(1), -32 * 0.1);
    EXPECT_EQ(editor.GainBox(1)->text(), "-3.3dB");
    editor.SetFreqValue(1, 0);
    EXPECT_EQ(editor.FrequencyBox(1)->text(), "19.7Hz");
    editor.SetQValue(1, 100);
    EXPECT_EQ(editor.QBox(1)->text(), "128.00");
    editor.SetTypeValue(1, 6);
    editor.SetBypassValue(1, true);
    // The two SetEqParamValue calls and the five single setters each report once, which gives 7.
    EXPECT_EQ(changes, 7);

    editor.SetGainValue(-1, 3);
    editor.SetGainValue(50, 3);
    // Reading a row outside the editor gives 0.
    EXPECT_EQ(editor.GetGainValue(50), 0);
    EXPECT_EQ(changes, 7) << "rows outside the editor are ignored";
}

TEST_F(FiveBandEditor, NowIndexSequences)
{
    struct Step {
        int row;
        int nowIndex;
        std::set<int> highlighted;
    };
    const std::vector<std::vector<Step>> sequences = {
        // After construction the current and previous row are both 0, so 0 lights nothing; once a
        // row was unlit with -1, choosing it again lights nothing until another row was chosen.
        {{0, 0, {}}, {2, 2, {2}}, {2, 2, {2}}, {-1, 2, {}}, {2, 2, {}}, {1, 1, {1}}},
        {{3, 3, {3}}, {3, 3, {3}}, {1, 1, {1}}, {1, 1, {1}}},
        // 15 stands for "no band": it becomes current but lights nothing.
        {{4, 4, {4}}, {15, 15, {}}, {15, 15, {}}, {0, 0, {0}}},
    };
    // Each sequence starts from a fresh editor, so its current and previous rows begin at 0.
    for (std::size_t s = 0; s < sequences.size(); ++s) {
        TMyPEQAllpass fresh;
        fresh.SetChannelNumber(5);
        fresh.RePaint();
        for (const Step& step : sequences[s]) {
            fresh.SetNowIndex(step.row);
            EXPECT_EQ(fresh.GetNowIndex(), step.nowIndex) << "sequence " << s << " row " << step.row;
            std::set<int> lit;
            for (int row = 0; row < 5; ++row) {
                if (fresh.FrequencyBox(row)->GetFontColor() == TMyPEQAllpass::HighlightColor)
                    lit.insert(row);
            }
            EXPECT_EQ(lit, step.highlighted) << "sequence " << s << " row " << step.row;
        }
    }
}

TEST_F(FiveBandEditor, ClickingARowMakesItCurrentBeforeTheOwnerHears)
{
    editor.SetNowIndex(1);
    int seenNow = -2;
    // The handler runs after the click has moved the current row, so it sees 3, and setting that
    // same row again keeps it lit.
    editor.OnEditMouseDown = [&](QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers, QPoint) {
        EXPECT_EQ(sender, &editor);
        EXPECT_EQ(button, Qt::LeftButton);
        seenNow = editor.GetNowIndex();
        editor.SetNowIndex(editor.GetNowIndex());
    };
    MouseClick(*editor.GainBox(3));
    EXPECT_EQ(seenNow, 3);
    EXPECT_EQ(HighlightedRows(), std::set<int>{3});
    // A click only changes the current row, and that is not reported as a change.
    EXPECT_EQ(changes, 0);
}

TEST_F(FiveBandEditor, BypassClickTogglesAndRecoloursThroughChange)
{
    editor.SetBypassBackColor(clSilver);
    editor.OnChange = nullptr;
    // With no OnChange handler, bypassing row 2 stores the value but leaves its button silver.
    editor.SetBypassValue(2, true);
    MouseClick(*editor.BypassButton(0));
    EXPECT_TRUE(editor.GetBypassValue(0));
    EXPECT_EQ(editor.BypassButton(0)->GetColor(), TMyPEQAllpass::BypassedColor);
    EXPECT_EQ(editor.BypassButton(2)->GetColor(), clSilver) << "without a handler Change recolours nothing";
    // A bypass click does not make its row current.
    EXPECT_EQ(editor.GetNowIndex(), 0);

    // Once a handler is set, the change it reports recolours every row's button, row 2's included.
    editor.OnChange = [this](QObject*) { ++changes; };
    MouseClick(*editor.BypassButton(0));
    EXPECT_FALSE(editor.GetBypassValue(0));
    EXPECT_EQ(editor.BypassButton(0)->GetColor(), clSilver);
    EXPECT_EQ(editor.BypassButton(2)->GetColor(), TMyPEQAllpass::BypassedColor);
    EXPECT_EQ(changes, 1);
}

TEST_F(FiveBandEditor, ChannelNumberIsHeldInRangeAndRowsAreControlsOnlyWhileInUse)
{
    struct Case {
        int set;
        int kept;
        int changes;
    };
    // Counts are held between 1 and 50, and only a count that differs from the current one is
    // reported: 80 keeps 50, 0 gives 1, and -3 gives 1 again with no report.
    for (const Case& c : {Case{5, 5, 0}, Case{7, 7, 1}, Case{80, 50, 1}, Case{0, 1, 1}, Case{-3, 1, 0}}) {
        changes = 0;
        editor.SetChannelNumber(c.set);
        EXPECT_EQ(editor.GetChannelNumber(), c.kept) << c.set;
        EXPECT_EQ(changes, c.changes) << c.set;
        // Each row up to the count has boxes, and the first row past it has none.
        EXPECT_NE(editor.FrequencyBox(c.kept - 1), nullptr) << c.set;
        EXPECT_EQ(editor.FrequencyBox(c.kept), nullptr) << c.set;
    }
}

TEST_F(FiveBandEditor, OwnerMayDropRowsWhileTheirEntryIsBeingCommitted)
{
    // The handler drops rows 2 to 4 while row 4's entry is still being committed.
    editor.OnChange = [this](QObject*) { editor.SetChannelNumber(2); };
    Type(4, Field::Gain, "6");
    EXPECT_EQ(editor.GetChannelNumber(), 2);
    EXPECT_DOUBLE_EQ(editor.GetGainValue(4), 6.0) << "values outlive their row's controls";
    editor.OnChange = nullptr;
    editor.SetChannelNumber(5);
    // Bringing the row back rebuilds its box from the stored gain.
    EXPECT_EQ(editor.GainBox(4)->text(), "6.0dB");
}

TEST_F(FiveBandEditor, BandTypesSurviveRelayoutAndLanguageChanges)
{
    editor.SetTypeValue(1, 3);
    editor.resize(536, 300);
    editor.RePaint();
    EXPECT_EQ(editor.GetTypeValue(1), 3);
    EXPECT_EQ(editor.TypeList(1)->GetItemIndex(), 3);

    // New captions are only stored here; ChangeLanguage applies them.
    editor.SetEqTypeString("低切", 3);
    editor.SetBypassString("旁路");
    EXPECT_EQ(editor.TypeList(1)->currentText(), " Low Cut    ") << "captions wait for ChangeLanguage";
    const int before = changes;
    editor.ChangeLanguage();
    EXPECT_EQ(editor.TypeList(1)->currentText(), "低切");
    EXPECT_EQ(editor.TypeList(1)->count(), 7);
    EXPECT_EQ(editor.BypassButton(4)->GetCaption(), "旁路");
    // Relabelling reports no change.
    EXPECT_EQ(changes, before);
}

TEST_F(FiveBandEditor, TypeListChoiceAndWheel)
{
    editor.SetNowIndex(0);
    // Key Down moves row 2's list from index 0 to 1, makes row 2 current and reports once.
    KeyPress(*editor.TypeList(2), Qt::Key_Down);
    EXPECT_EQ(editor.GetTypeValue(2), 1);
    EXPECT_EQ(editor.GetNowIndex(), 2);
    EXPECT_EQ(changes, 1);

    QObject* wheelSender = nullptr;
    editor.OnPeqTypeMouseWheel = [&](QObject* sender, Qt::KeyboardModifiers, int, QPoint, bool& handled) {
        wheelSender = sender;
        handled = true;
    };
    // A handled wheel turn reaches the owner with the list as sender, tagged with its row. It
    // changes neither the type nor the change count.
    WheelTurn(*editor.TypeList(2), -120);
    EXPECT_EQ(wheelSender, editor.TypeList(2));
    EXPECT_EQ(GetTag(wheelSender), 2);
    EXPECT_EQ(editor.GetTypeValue(2), 1);
    EXPECT_EQ(changes, 1);
}

TEST_F(FiveBandEditor, EditBackColorReachesEveryBoxAndList)
{
    editor.SetEditBackColor(clWhite);
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(editor.FrequencyBox(row)->GetColor(), clWhite);
        EXPECT_EQ(editor.GainBox(row)->GetColor(), clWhite);
        EXPECT_EQ(editor.TypeList(row)->GetColor(), clWhite);
    }
    // Rows added later by raising the count take the stored edit colour too.
    editor.SetChannelNumber(7);
    EXPECT_EQ(editor.QBox(6)->GetColor(), clWhite) << "rows that come into use later too";
}

TEST_F(FiveBandEditor, AnEditorNotYetShownMakesItsRowsWhenItShowsWithEverythingSetMeanwhile)
{
    editor.SetEditBackColor(clWhite);
    editor.SetBypassBackColor(clSilver);
    editor.SetEqParamValue(2, 2000, 30, 6, 3, true);
    editor.SetEqTypeString("低切", 3);
    editor.ChangeLanguage();
    editor.SetNowIndex(1);
    // Everything here is set while no row controls exist, so showing the editor must apply all of
    // it.
    editor.SetChannelNumber(6);
    EXPECT_TRUE(editor.findChildren<LEdit*>().isEmpty()) << "an editor never shown has no boxes yet";

    editor.show();
    // Six rows with three boxes each make 18 boxes.
    ASSERT_EQ(editor.findChildren<LEdit*>().size(), 18);
    EXPECT_EQ(editor.GainBox(2)->text(), "6.0dB");
    EXPECT_EQ(editor.FrequencyBox(2)->text(), "2.00KHz");
    EXPECT_EQ(editor.TypeList(2)->currentText(), "低切");
    EXPECT_EQ(editor.BypassButton(2)->GetColor(), TMyPEQAllpass::BypassedColor);
    EXPECT_EQ(editor.BypassButton(0)->GetColor(), clSilver);
    EXPECT_EQ(editor.QBox(5)->GetColor(), clWhite);
    EXPECT_EQ(HighlightedRows(), std::set<int>{1});
    EXPECT_GT(editor.FrequencyBox(5)->y(), editor.FrequencyBox(4)->y()) << "the rows are laid out";
}

TEST(BandEditorRows, RowsMadeAtTheFirstShowingKeepTheirPlaceInTheWindowsTabOrder)
{
    QWidget window;
    auto* before = new LEdit(&window);
    auto* editor = new TMyPEQAllpass(&window);
    auto* after = new LEdit(&window);
    editor->SetChannelNumber(2);
    window.show();
    std::vector<QWidget*> order;
    // The walk stops when it returns to before or after 40 widgets, so a chain that never closes
    // cannot loop forever.
    for (QWidget* widget = before->nextInFocusChain(); widget != before && order.size() < 40;
         widget = widget->nextInFocusChain()) {
        if (widget->focusPolicy() & Qt::TabFocus)
            order.push_back(widget);
    }
    ASSERT_FALSE(order.empty());
    // The rows made at show time sit between before and after: row 0's frequency box comes first,
    // and row 1's bypass button comes just before after.
    EXPECT_EQ(order.front(), editor->FrequencyBox(0));
    EXPECT_EQ(order.back(), after);
    EXPECT_EQ(order[order.size() - 2], editor->BypassButton(1));
}
