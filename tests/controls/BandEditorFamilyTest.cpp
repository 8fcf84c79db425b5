/*
 * Runs every band editor kind through the same checks: initial texts and values, typed entries,
 * text that reads back to the same position, the owner's setters, change notifications,
 * current-row highlighting, colours, layout and tab order. Each case builds a fresh editor with
 * Make, so no state carries over from one case to the next. The Box, Type and Value helpers reach
 * a row's frequency, Q or gain field by Field, and the event helpers drive focus, key presses and
 * mouse clicks. Expected texts and numbers are tabled per kind, so a kind's differing rule shows
 * up as a differing table entry.
 */
#include "BandEditorFields.h"

#include "controls/BandEditorPalette.h"
#include "controls/BandEntry.h"
#include "controls/LPeqBandEditor.h"
#include "platform/LBitmapButton.h"
#include "platform/LCheckBox.h"
#include "platform/LComboBox.h"
#include "platform/LEdit.h"
#include "platform/LLabel.h"
#include "platform/LUpDown.h"
#include "protocol/EditorConstants.h"
#include "protocol/ValueCoding.h"

#include "support/QtPrinting.h"
#include "support/WidgetEvents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <vector>

// The band editors hosts may place, each made through the palette and checked against the same
// tables: what differs between them is in the tables, not in the test code.

namespace {

// Creates the editor by class name through the palette and repaints it before returning. A failed
// creation is recorded without stopping the test, and the null pointer is returned as is, so the
// caller fails where it first uses it.
std::unique_ptr<LPeqBandEditor> Make(const char* className)
{
    std::unique_ptr<LPeqBandEditor> editor(CreateBandEditor(className, nullptr));
    EXPECT_NE(editor, nullptr) << className;
    if (editor)
        editor->RePaint();
    return editor;
}

// The frequency v steps of FreqStepRatio away from 1 kHz; a fractional v lets a case land between
// two positions, as near-half cases need.
double HertzOfSteps(double v)
{
    return 1000 * std::pow(EditorConstants::FreqStepRatio, v);
}

// The kinds with bypass buttons and a highlighted row.
const char* const ButtonKinds[] = {"TMyPEQGain", "TMyPEQHpLp", "TMyPEQType8"};

// Returns the bypass button when the row has one and the check box otherwise, so layout and tab
// checks work for both widget styles.
QWidget* BypassOf(LPeqBandEditor& editor, int row)
{
    if (LBitmapButton* button = editor.BypassButton(row))
        return button;
    return editor.BypassCheckBox(row);
}

} // namespace

// The 50-row kinds start with frequency texts "0" on row 0 and "7" on row 7, yet GetFreqValue
// reads 1000 on every row. The initial frequency text is therefore not printed from the stored
// value. The 15-row kind shows "1.00KHz". Every kind is 490 by 420.
TEST(BandEditorFamily, NewEditorsShowTheirInitialTexts)
{
    struct Case {
        const char* kind;
        int rows;
        const char* frequencyOfRow7;
        const char* gain;
        TColor numberColorOfLastRow;
    };
    const std::vector<Case> cases = {
        {"TMyPEQGain", 50, "7", "0dB", EditorConstants::BandMarkerColors[49 % 42]},
        {"TMyPEQHpLp", 15, "1.00KHz", "0dB", clBlack},
        {"TMyPEQType8", 50, "7", "0.0dB", EditorConstants::BandMarkerColors[49 % 42]},
    };
    for (const Case& c : cases) {
        const auto editor = Make(c.kind);
        EXPECT_EQ(editor->GetChannelNumber(), c.rows) << c.kind;
        EXPECT_EQ(editor->width(), 490) << c.kind;
        EXPECT_EQ(editor->height(), 420) << c.kind;
        EXPECT_EQ(editor->FrequencyBox(7)->text(), c.frequencyOfRow7) << c.kind;
        EXPECT_EQ(editor->FrequencyBox(0)->text(), c.rows == 50 ? "0" : "1.00KHz") << c.kind;
        for (int row = 0; row < c.rows; ++row) {
            EXPECT_EQ(editor->QBox(row)->text(), "0.40") << c.kind;
            EXPECT_EQ(editor->GainBox(row)->text(), c.gain) << c.kind;
            // Every row of every kind starts on type index 1, in both the list and the stored
            // type.
            EXPECT_EQ(editor->TypeList(row)->GetItemIndex(), 1) << c.kind << " starts on the second type";
            EXPECT_EQ(editor->GetTypeValue(row), 1) << c.kind;
            EXPECT_DOUBLE_EQ(editor->GetFreqValue(row), 1000) << c.kind;
            EXPECT_DOUBLE_EQ(editor->GetQValue(row), 0.4) << c.kind;
            EXPECT_EQ(editor->GetGainValue(row), 0) << c.kind;
            EXPECT_FALSE(editor->GetBypassValue(row)) << c.kind;
        }
        // The 50-row kinds colour the last row's number from the marker colour table at index 49 %
        // 42, that is 7; the 15-row kind shows it in black. Row 0 is red in every kind.
        EXPECT_EQ(editor->NumberLabel(c.rows - 1)->GetFontColor(), c.numberColorOfLastRow) << c.kind;
        EXPECT_EQ(editor->NumberLabel(0)->GetFontColor(), clRed) << c.kind;
        // Every kind here has bypass buttons, so the button of row 0 can be dereferenced directly.
        EXPECT_EQ(editor->BypassButton(0)->GetCaption(), "   BYPASS   ") << c.kind;
    }
}

// Each case sets row 4 to a known state, makes row 1 current, and types one text into a field of
// row 4. It expects the shown text, the stored value, exactly one change report and row 4 becoming
// current. A refused text keeps both the old text and the old value, moves the cursor to the end,
// and still counts as one change.
TEST(BandEditorFamily, TypedEntries)
{
    struct Case {
        const char* kind;
        Field field;
        const char* text;
        const char* shown;
        double value;
    };
    const char* refused = nullptr; // the text of the value set before, 1 kHz, Q 1.26, 3 dB
    // Gain rules differ by kind. TMyPEQGain keeps 0.1 dB truncated ("3.25dB" gives 3.2) and holds
    // to ±12 dB. TMyPEQHpLp and TMyPEQ keep 0.5 dB steps truncated toward zero (0.7 gives 0.5,
    // -3.7 gives -3.5, -.4 gives 0) and drop a trailing ".0". TMyPEQType8 always shows one
    // decimal. "2,5k" reaches 2.00 kHz in some kinds but is refused by TMyPEQ. Q above 128 is held
    // to 128, and 30000 Hz to code 300.
    const std::vector<Case> cases = {
        {"TMyPEQGain", Field::Frequency, "1.5kHz", "1.52KHz", DecodeFrequency(188)},
        {"TMyPEQGain", Field::Frequency, "2,5k", "2.00KHz", DecodeFrequency(200)},
        {"TMyPEQGain", Field::Frequency, "0", refused, 1000},
        {"TMyPEQGain", Field::Frequency, "1.5 kHz", refused, 1000},
        {"TMyPEQGain", Field::Q, "200", "128.00", 128},
        {"TMyPEQGain", Field::Q, "1.26", "1.26", 1.26},
        {"TMyPEQGain", Field::Gain, "3.25dB", "3.2dB", 3.2},
        {"TMyPEQGain", Field::Gain, "-15", "-12dB", -12},
        {"TMyPEQGain", Field::Gain, "3.", refused, 3},
        {"TMyPEQGain", Field::Gain, "--1", refused, 3},
        {"TMyPEQHpLp", Field::Frequency, "2,5k", "2.00KHz", DecodeFrequency(200)},
        {"TMyPEQHpLp", Field::Gain, "12.9", "12dB", 12},
        {"TMyPEQHpLp", Field::Gain, "-12.5", "-12dB", -12},
        {"TMyPEQHpLp", Field::Gain, "0.7", "0.5dB", 0.5},
        {"TMyPEQHpLp", Field::Gain, "3.4", "3dB", 3},
        {"TMyPEQHpLp", Field::Gain, "3.57", "3.5dB", 3.5},
        {"TMyPEQHpLp", Field::Gain, "-3.7", "-3.5dB", -3.5},
        {"TMyPEQHpLp", Field::Gain, "-.4", "0dB", 0},
        {"TMyPEQHpLp", Field::Gain, "3.,5", refused, 3},
        {"TMyPEQType8", Field::Gain, "3.25dB", "3.2dB", 3.2},
        {"TMyPEQType8", Field::Gain, "-15", "-12.0dB", -12},
        {"TMyPEQType8", Field::Q, "0.3", "0.40", 0.4},
        {"TMyPEQType8", Field::Frequency, "30000", "20.16KHz", DecodeFrequency(300)},
        {"TMyPEQ", Field::Frequency, "1.5kHz", "1.52KHz", DecodeFrequency(188)},
        {"TMyPEQ", Field::Frequency, "2,5k", refused, 1000},
        {"TMyPEQ", Field::Q, "1,2", refused, static_cast<float>(1.26)},
        {"TMyPEQ", Field::Q, "200", "128.00", 128},
        {"TMyPEQ", Field::Gain, "3.7", "3.5dB", 3.5},
        {"TMyPEQ", Field::Gain, "-3.4", "-3dB", -3},
        {"TMyPEQ", Field::Gain, "-12.5", "-12dB", -12},
        {"TMyPEQ", Field::Gain, "3,5", refused, 3},
    };
    for (const Case& c : cases) {
        const auto editor = Make(c.kind);
        int changes = 0;
        editor->OnChange = [&](QObject*) { ++changes; };
        // Row 4 starts at 1 kHz, Q code 20 and 3 dB, so a refused entry can be recognised by these
        // values staying put.
        editor->SetEqParamValue(4, 1000, 20, 3, 0, false);
        const QString kept = Box(*editor, 4, c.field)->text();
        // The setter's own reports are cleared, so only the typed entry is counted.
        changes = 0;
        // Another row is made current first, so the test can see the entry making row 4 current.
        editor->SetNowIndex(1);
        Type(*editor, 4, c.field, c.text);
        LEdit* box = Box(*editor, 4, c.field);
        EXPECT_EQ(box->text(), c.shown ? QString(c.shown) : kept) << c.kind << " " << c.text;
        EXPECT_NEAR(Value(*editor, 4, c.field), c.value, 1e-9) << c.kind << " " << c.text;
        if (!c.shown) {
            EXPECT_EQ(box->cursorPosition(), box->text().size()) << c.kind << " " << c.text;
        }
        EXPECT_EQ(changes, 1) << c.kind << " " << c.text;
        EXPECT_EQ(editor->GetNowIndex(), 4) << c.kind << " " << c.text;
    }
}

// Focus leaving a box whose text was not edited reports nothing, leaves the current row at 0, and
// keeps both text and value. That holds even where parsing the text would give a different value.
// Pressing Return on the same unedited text does count as an entry: each of the three boxes
// reports one change and makes row 2 current, but the values still stay as they were.
TEST(BandEditorFamily, ABoxLeftUntouchedChangesAndReportsNothing)
{
    for (const char* kind : {"TMyPEQAllpass", "TMyPEQGain", "TMyPEQHpLp", "TMyPEQType8", "TMyPEQ"}) {
        SCOPED_TRACE(kind);
        const auto editor = Make(kind);
        // Texts an entry would read as other values: a frequency beyond the entry's range, and a
        // gain shown rounded over a position kept truncated.
        editor->SetFreqValue(2, 50000);
        editor->SetQValue(2, 30);
        editor->SetGainValue(2, 1.27);
        const auto values = [&] {
            return std::array<double, 3>{editor->GetFreqValue(2), editor->GetQValue(2), editor->GetGainValue(2)};
        };
        const std::array<double, 3> before = values();
        int changes = 0;
        editor->OnChange = [&](QObject*) { ++changes; };
        for (const Field field : {Field::Frequency, Field::Q, Field::Gain}) {
            const QString shown = Box(*editor, 2, field)->text();
            FocusOut(*Box(*editor, 2, field));
            EXPECT_EQ(changes, 0);
            EXPECT_EQ(editor->GetNowIndex(), 0);
            EXPECT_EQ(Box(*editor, 2, field)->text(), shown);
        }
        EXPECT_EQ(values(), before);
        // Entered as it stands, the text keeps its value too.
        for (const Field field : {Field::Frequency, Field::Q, Field::Gain})
            KeyPress(*Box(*editor, 2, field), Qt::Key_Return);
        // Return counts as an entry even without an edit, one change per box.
        EXPECT_EQ(changes, 3);
        EXPECT_EQ(editor->GetNowIndex(), 2);
        EXPECT_EQ(values(), before);
    }
}

// For every position in each field's range, the owner's setter writes row 1 and the test reads the
// resulting value and text. It then moves the row to the other end of the range and types the text
// back. The value must come back exactly, so no shown text may round onto a neighbouring position.
TEST(BandEditorFamily, EveryShownTextTypedBackGivesItsPosition)
{
    struct Kind {
        const char* name;
        int gainStepsPerDb;
    };
    struct Range {
        Field field;
        int first;
        int last;
    };
    for (const Kind& kind : {Kind{"TMyPEQAllpass", 10}, Kind{"TMyPEQGain", 10}, Kind{"TMyPEQHpLp", 2},
                             Kind{"TMyPEQType8", 10}, Kind{"TMyPEQ", 2}}) {
        const auto editor = Make(kind.name);
        // The owner's setters write a row as the main window writes it from the model.
        const auto set = [&](Field field, int position) {
            if (field == Field::Frequency)
                editor->SetFreqValue(1, FrequencyOfPosition(position));
            else if (field == Field::Q)
                editor->SetQValue(1, position);
            else
                editor->SetGainValue(1, position / static_cast<double>(kind.gainStepsPerDb));
        };
        // The gain range is ±12 dB in the kind's steps: 10 steps per dB gives -120 to 120, and 2
        // gives -24 to 24.
        const int gainSteps = 12 * kind.gainStepsPerDb;
        for (const Range& range : {Range{Field::Frequency, -170, 130}, Range{Field::Q, 0, 100},
                                   Range{Field::Gain, -gainSteps, gainSteps}}) {
            for (int position = range.first; position <= range.last; ++position) {
                set(range.field, position);
                const double value = Value(*editor, 1, range.field);
                const QString shown = Box(*editor, 1, range.field)->text();
                set(range.field, position == range.first ? range.last : range.first);
                Type(*editor, 1, range.field, shown);
                EXPECT_EQ(Value(*editor, 1, range.field), value)
                    << kind.name << " " << shown.toStdString() << " at " << position;
            }
        }
    }
}

// Each kind prints the setter's argument by its own rule and stores the gain by another, with
// exactly one change per call. TMyPEQGain prints the argument as given; its gain setter truncates
// (1.25 stores 1.2), while its row setter rounds (2.47 stores 2.5, -2.47 stores -2.5). TMyPEQHpLp
// and TMyPEQ store 0.5 dB steps toward zero and print the argument narrowed to float at 15
// significant digits. TMyPEQType8 prints one rounded decimal but stores toward zero (1.27 shows
// "1.3dB" and stores 1.2).
TEST(BandEditorFamily, OwnerGainSettersPrintTheirArgumentAndStoreTheirRule)
{
    struct Case {
        const char* kind;
        const char* what;
        std::function<void(LPeqBandEditor&)> set;
        double gain;
        const char* gainText;
    };
    const auto gain = [](double db) { return [db](LPeqBandEditor& e) { e.SetGainValue(2, db); }; };
    const auto whole = [](double db) { return [db](LPeqBandEditor& e) { e.SetEqParamValue(2, 1000, 20, db, 0, false); }; };
    const std::vector<Case> cases = {
        {"TMyPEQGain", "gain 1.25", gain(1.25), 1.2, "1.25dB"},
        {"TMyPEQGain", "row 2.47", whole(2.47), 2.5, "2.47dB"},
        {"TMyPEQGain", "row 2.45", whole(2.45), 2.4, "2.45dB"},
        {"TMyPEQGain", "row -2.47", whole(-2.47), -2.5, "-2.47dB"},
        {"TMyPEQHpLp", "gain 1.3", gain(1.3), 1, "1.29999995231628dB"},
        {"TMyPEQHpLp", "gain 1.5", gain(1.5), 1.5, "1.5dB"},
        {"TMyPEQHpLp", "row 2.47", whole(2.47), 2, "2.47000002861023dB"},
        {"TMyPEQHpLp", "row -2.9", whole(-2.9), -2.5, "-2.90000009536743dB"},
        {"TMyPEQType8", "gain 1.27", gain(1.27), 1.2, "1.3dB"},
        {"TMyPEQType8", "row 2.47", whole(2.47), 2.5, "2.5dB"},
        {"TMyPEQType8", "row -2.47", whole(-2.47), -2.4, "-2.5dB"},
        {"TMyPEQ", "gain 1.3", gain(1.3), 1, "1.29999995231628dB"},
        {"TMyPEQ", "gain -0.7", gain(-0.7), -0.5, "-0.699999988079071dB"},
    };
    for (const Case& c : cases) {
        const auto editor = Make(c.kind);
        int changes = 0;
        editor->OnChange = [&](QObject*) { ++changes; };
        c.set(*editor);
        EXPECT_NEAR(editor->GetGainValue(2), c.gain, 1e-9) << c.kind << " " << c.what;
        EXPECT_EQ(editor->GainBox(2)->text(), c.gainText) << c.kind << " " << c.what;
        EXPECT_EQ(changes, 1) << c.kind << " " << c.what;
    }
}

// Both setters map any hertz to a position and store that position's frequency,
// FrequencyOfPosition. Values a little short of a whole step, such as v 9.97, go to the next
// position in every kind. Near-half values split by kind: v 123.55 and v 12.56 go up in TMyPEQGain
// and TMyPEQHpLp but down in the other three. v 36.64 goes up and v 36.54 goes down everywhere.
TEST(BandEditorFamily, FrequencyPositionOfTheOwnersHertzInEveryKind)
{
    const char* const kinds[] = {"TMyPEQAllpass", "TMyPEQGain", "TMyPEQHpLp", "TMyPEQType8", "TMyPEQ"};
    struct Case {
        const char* what;
        double hertz;
        std::array<int, 5> positions; // by kind, in the order above
        const char* text;             // what every kind shows, where they agree
    };
    const std::vector<Case> cases = {
        {"1259.05 Hz, v 9.97", 1259.05, {10, 10, 10, 10, 10}, "1.26KHz"},
        {"794.25 Hz, v -9.97", 794.25, {-10, -10, -10, -10, -10}, "793.7Hz"},
        {"10009.7 Hz, v 99.7", 10009.7, {100, 100, 100, 100, 100}, "10.08KHz"},
        {"99.90 Hz, v -99.7", 99.90, {-100, -100, -100, -100, -100}, "99.2Hz"},
        {"1 kHz", 1000, {0, 0, 0, 0, 0}, "1.00KHz"},
        {"v 123.55", HertzOfSteps(123.55), {123, 124, 124, 123, 123}, nullptr},
        {"v 36.64", HertzOfSteps(36.64), {37, 37, 37, 37, 37}, nullptr},
        {"v 36.54", HertzOfSteps(36.54), {36, 36, 36, 36, 36}, nullptr},
        {"v 12.56", HertzOfSteps(12.56), {12, 13, 13, 12, 12}, nullptr},
        {"v -12.6", HertzOfSteps(-12.6), {-13, -13, -13, -13, -13}, nullptr},
        {"v -5.7", HertzOfSteps(-5.7), {-6, -6, -6, -6, -6}, nullptr},
    };
    for (std::size_t k = 0; k < std::size(kinds); ++k) {
        const auto editor = Make(kinds[k]);
        // The plainest editor has no whole-row setter.
        const bool wholeRow = k != std::size(kinds) - 1;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kinds[k]) + " " + c.what);
            const double hertz = FrequencyOfPosition(c.positions[k]);
            // Where the kinds land on different positions, the expected text is the one
            // BandFrequencyText prints for that kind's position.
            const QString text = c.text ? QString(c.text) : BandFrequencyText(hertz);
            editor->SetFreqValue(3, c.hertz);
            EXPECT_DOUBLE_EQ(editor->GetFreqValue(3), hertz);
            EXPECT_EQ(editor->FrequencyBox(3)->text(), text);
            if (!wholeRow)
                continue;
            editor->SetEqParamValue(4, c.hertz, 20, 0, 0, false);
            EXPECT_DOUBLE_EQ(editor->GetFreqValue(4), hertz);
            EXPECT_EQ(editor->FrequencyBox(4)->text(), text);
        }
    }
}

// TMyPEQType8 offers nine types, index 8 being " Allpass 2  ". Its row setter applies the Q code,
// gain and type together: code 20 shows "1.26" and type 4 shows " HPF -12dB  ".
TEST(BandEditorFamily, NineTypesOfTheType8Editor)
{
    const auto editor = Make("TMyPEQType8");
    editor->SetTypeValue(0, 8);
    EXPECT_EQ(editor->TypeList(0)->currentText(), " Allpass 2  ");
    EXPECT_EQ(editor->GetTypeValue(0), 8);
    editor->SetEqParamValue(1, 1000, 20, 0, 4, false);
    EXPECT_EQ(editor->FrequencyBox(1)->text(), "1.00KHz");
    EXPECT_EQ(editor->QBox(1)->text(), "1.26");
    EXPECT_EQ(editor->GainBox(1)->text(), "0.0dB");
    EXPECT_EQ(editor->TypeList(1)->currentText(), " HPF -12dB  ");
}

// A count above the kind's row total is held to it, and a count below 1 is held to 1. Rows exist
// up to the kept count and no further. TMyPEQGain and TMyPEQType8 report a change only when the
// count actually changes (80 on 50 rows reports nothing). TMyPEQHpLp and TMyPEQ never report one.
TEST(BandEditorFamily, ChannelNumberIsHeldToTheRows)
{
    struct Case {
        const char* kind;
        int set;
        int kept;
        int changes;
    };
    const std::vector<Case> cases = {
        {"TMyPEQGain", 80, 50, 0}, {"TMyPEQGain", 10, 10, 1}, {"TMyPEQGain", 0, 1, 1},  {"TMyPEQGain", -4, 1, 1},
        {"TMyPEQHpLp", 20, 15, 0}, {"TMyPEQHpLp", 5, 5, 0},   {"TMyPEQHpLp", 0, 1, 0},  {"TMyPEQType8", 80, 50, 0},
        {"TMyPEQType8", 12, 12, 1}, {"TMyPEQ", 20, 15, 0},     {"TMyPEQ", 5, 5, 0},
    };
    for (const Case& c : cases) {
        const auto editor = Make(c.kind);
        int changes = 0;
        editor->OnChange = [&](QObject*) { ++changes; };
        editor->SetChannelNumber(c.set);
        EXPECT_EQ(editor->GetChannelNumber(), c.kept) << c.kind << " " << c.set;
        EXPECT_EQ(changes, c.changes) << c.kind << " " << c.set;
        EXPECT_NE(editor->FrequencyBox(c.kept - 1), nullptr) << c.kind << " " << c.set;
        EXPECT_EQ(editor->FrequencyBox(c.kept), nullptr) << c.kind << " " << c.set;
    }
}

// Walks a sequence of current-row settings on 10 rows, reading the highlight from the gain boxes'
// font colour. Row -1 leaves the index at 2 but clears the highlight. Row 15 is stored although
// there is no such row, so nothing is lit. Setting the same row again keeps its highlight.
TEST(BandEditorFamily, NowIndexSequences)
{
    struct Step {
        int row;
        int nowIndex;
        std::set<int> highlighted;
    };
    const std::vector<Step> steps = {{0, 0, {}},   {2, 2, {2}},   {-1, 2, {}},  {3, 3, {3}},
                                     {15, 15, {}}, {15, 15, {}},  {9, 9, {9}},  {9, 9, {9}}};
    for (const char* kind : ButtonKinds) {
        const auto editor = Make(kind);
        editor->SetChannelNumber(10);
        for (const Step& step : steps) {
            editor->SetNowIndex(step.row);
            EXPECT_EQ(editor->GetNowIndex(), step.nowIndex) << kind << " " << step.row;
            std::set<int> lit;
            for (int row = 0; row < 10; ++row) {
                if (editor->GainBox(row)->GetFontColor() == LPeqBandEditor::HighlightColor)
                    lit.insert(row);
            }
            EXPECT_EQ(lit, step.highlighted) << kind << " " << step.row;
        }
    }
}

// SetQValue reports once, except in TMyPEQ, which reports nothing. Bypass on a new state reports
// once, or twice in TMyPEQ, where it also makes the row current. This holds both before and after
// the editor is first shown. Afterwards, repeating the same bypass state and then setting type,
// frequency and gain reports four changes in every kind.
TEST(BandEditorFamily, ChangeCountsOfTheSetters)
{
    struct Case {
        const char* kind;
        int q;      // SetQValue
        int bypass; // SetBypassValue to a new state; setting the same state again reports once
        bool bypassMakesTheRowCurrent;
    };
    const std::vector<Case> cases = {
        {"TMyPEQGain", 1, 1, false}, {"TMyPEQHpLp", 1, 1, false}, {"TMyPEQType8", 1, 1, false}, {"TMyPEQ", 0, 2, true},
    };
    for (const Case& c : cases) {
        // The rows are made when the editor first shows: the owner hears the same before.
        for (const bool shown : {false, true}) {
            SCOPED_TRACE(std::string(c.kind) + (shown ? " shown" : " not shown yet"));
            const auto editor = Make(c.kind);
            if (shown)
                editor->show();
            int changes = 0;
            editor->OnChange = [&](QObject*) { ++changes; };
            editor->SetBypassValue(3, true);
            EXPECT_EQ(changes, c.bypass);
            EXPECT_EQ(editor->GetNowIndex(), c.bypassMakesTheRowCurrent ? 3 : 0);
            EXPECT_TRUE(editor->GetBypassValue(3));
            // Only kinds with a bypass check box have one to check; the others are covered by
            // GetBypassValue.
            if (LCheckBox* check = editor->BypassCheckBox(3)) {
                EXPECT_TRUE(check->GetChecked());
            }
        }
        const auto editor = Make(c.kind);
        int changes = 0;
        editor->OnChange = [&](QObject*) { ++changes; };
        // Q is set here by code 30, and the box must show what BandQText prints for that code.
        editor->SetQValue(0, 30);
        EXPECT_EQ(changes, c.q) << c.kind;
        EXPECT_EQ(editor->QBox(0)->text(), BandQText(30)) << c.kind;
        changes = 0;
        editor->SetBypassValue(0, true);
        EXPECT_EQ(changes, c.bypass) << c.kind;
        EXPECT_TRUE(editor->GetBypassValue(0)) << c.kind;
        changes = 0;
        editor->SetBypassValue(0, true);
        editor->SetTypeValue(0, 2);
        editor->SetFreqValue(0, 500);
        editor->SetGainValue(0, 1);
        EXPECT_EQ(changes, 4) << c.kind;
    }
}

// The bypass button of row 2 is dereferenced for every case, so only kinds with buttons, or with a
// button on that row, can be listed; TMyPEQ is left out.
TEST(BandEditorFamily, BackColorsOfANewEditor)
{
    struct Case {
        const char* kind;
        TColor initial;
    };
    // The main window's editor starts black, so a first black changes nothing; the others start
    // at the window colour, so a first black reaches the rows.
    for (const Case& c : {Case{"TMyPEQAllpass", clBlack}, Case{"TMyPEQGain", clWindow}, Case{"TMyPEQHpLp", clWindow},
                          Case{"TMyPEQType8", clWindow}}) {
        SCOPED_TRACE(c.kind);
        const auto editor = Make(c.kind);
        EXPECT_EQ(editor->GetEditBackColor(), c.initial);
        EXPECT_EQ(editor->GetBypassBackColor(), c.initial);
        editor->SetChannelNumber(3);
        editor->SetEditBackColor(clBlack);
        editor->SetBypassBackColor(clBlack);
        const bool applied = c.initial != clBlack;
        EXPECT_EQ(editor->QBox(2)->GetColor() == clBlack, applied);
        EXPECT_EQ(editor->TypeList(2)->GetColor() == clBlack, applied);
        EXPECT_EQ(editor->BypassButton(2)->GetColor() == clBlack, applied);
    }
}

// A mouse click on row 0 sets bypass and gives the button the bypassed colour. Setting row 2's
// bypass before any OnChange handler exists stores the state but leaves the button silver. Once a
// handler is set, setting row 1 also recolours row 2, while row 1, not bypassed, stays silver.
TEST(BandEditorFamily, BypassColourWithAndWithoutAHandler)
{
    for (const char* kind : ButtonKinds) {
        const auto editor = Make(kind);
        editor->SetBypassBackColor(clSilver);
        editor->SetBypassValue(2, true);
        MouseClick(*editor->BypassButton(0));
        EXPECT_TRUE(editor->GetBypassValue(0)) << kind;
        EXPECT_EQ(editor->BypassButton(0)->GetColor(), LPeqBandEditor::BypassedColor) << kind;
        EXPECT_EQ(editor->BypassButton(2)->GetColor(), clSilver) << kind << ": no handler, no recolouring";
        EXPECT_TRUE(editor->GetBypassValue(2)) << kind;

        editor->OnChange = [](QObject*) {};
        editor->SetBypassValue(1, false);
        EXPECT_EQ(editor->BypassButton(2)->GetColor(), LPeqBandEditor::BypassedColor) << kind;
        EXPECT_EQ(editor->BypassButton(1)->GetColor(), clSilver) << kind;
    }
}

// A resize and repaint keep each row's chosen type. The list holds lastType + 1 entries, so the
// kinds offer 5, 5, 9 and 3 types. Replacing the text of the last type and calling ChangeLanguage
// shows the new text at once and keeps the other rows' choices.
TEST(BandEditorFamily, TypesSurviveResizeAndLanguageChanges)
{
    struct Case {
        const char* kind;
        int lastType;
    };
    for (const Case& c : {Case{"TMyPEQGain", 4}, Case{"TMyPEQHpLp", 4}, Case{"TMyPEQType8", 8}, Case{"TMyPEQ", 2}}) {
        const auto editor = Make(c.kind);
        editor->SetChannelNumber(6);
        editor->SetTypeValue(5, c.lastType);
        editor->resize(560, 300);
        editor->RePaint();
        EXPECT_EQ(editor->GetTypeValue(5), c.lastType) << c.kind;
        EXPECT_EQ(editor->GetTypeValue(4), 1) << c.kind;
        editor->SetEqTypeString("全通", c.lastType);
        editor->SetBypassString("旁路");
        editor->ChangeLanguage();
        EXPECT_EQ(editor->TypeList(5)->currentText(), "全通") << c.kind;
        EXPECT_EQ(editor->TypeList(5)->count(), c.lastType + 1) << c.kind;
        EXPECT_EQ(editor->TypeList(4)->GetItemIndex(), 1) << c.kind;
        // The caption comes from whichever bypass widget the kind has: a button, or the check box
        // in TMyPEQ.
        const QString caption = editor->BypassButton(5) ? editor->BypassButton(5)->GetCaption()
                                                        : editor->BypassCheckBox(5)->GetCaption();
        EXPECT_EQ(caption, "旁路") << c.kind;
    }
}

// Pins the layout each kind gets from its constructor. The 50-row kinds pack rows 7 pixels high,
// the 15-row kind uses boxes 22 high, and TMyPEQ starts at 490 by 220 with narrower columns. For
// the kinds with bypass buttons, the number label sits one pixel below the top of its frequency
// box.
TEST(BandEditorFamily, RowsAtTheConstructedSize)
{
    struct Case {
        const char* kind;
        QSize size;
        int row;
        QRect frequency;
        int q;
        int gain;
        int type;
        int typeWidth;
        int bypass;
        int bypassWidth;
        QPoint number;
    };
    const std::vector<Case> cases = {
        {"TMyPEQGain", {490, 420}, 1, QRect(40, 29, 84, 7), 132, 224, 316, 92, 414, 70, {12, 30}},
        {"TMyPEQHpLp", {490, 420}, 1, QRect(40, 47, 84, 22), 132, 224, 316, 92, 414, 70, {12, 48}},
        {"TMyPEQType8", {490, 420}, 49, QRect(40, 365, 84, 7), 132, 224, 316, 92, 414, 70, {12, 366}},
        {"TMyPEQ", {490, 220}, 1, QRect(40, 39, 81, 10), 133, 226, 319, 81, 412, 61, {8, 39}},
    };
    for (const Case& c : cases) {
        const auto editor = Make(c.kind);
        EXPECT_EQ(editor->size(), c.size) << c.kind;
        EXPECT_EQ(editor->FrequencyBox(c.row)->geometry(), c.frequency) << c.kind;
        EXPECT_EQ(editor->QBox(c.row)->x(), c.q) << c.kind;
        EXPECT_EQ(editor->GainBox(c.row)->x(), c.gain) << c.kind;
        EXPECT_EQ(editor->TypeList(c.row)->x(), c.type) << c.kind;
        EXPECT_EQ(editor->TypeList(c.row)->width(), c.typeWidth) << c.kind;
        EXPECT_EQ(BypassOf(*editor, c.row)->x(), c.bypass) << c.kind;
        EXPECT_EQ(BypassOf(*editor, c.row)->width(), c.bypassWidth) << c.kind;
        EXPECT_EQ(editor->NumberLabel(c.row)->pos(), c.number) << c.kind;
    }
}

// The plain editor has five header labels at y 15, check boxes captioned "ByPass" instead of
// buttons, and three types, with index 1 shown as "Low Shelf". The spins use positions, not texts.
// Frequency runs from -170 to 130, position 0 being 1 kHz. Q runs from 0 to 100, and the starting
// position 20 shows "1.26". Gain runs from -24 to 24 in 0.5 dB steps, that is ±12 dB.
TEST(BandEditorFamily, PlainEditorHeaderSpinsAndCheckBoxes)
{
    const auto editor = Make("TMyPEQ");
    std::vector<QString> captions;
    for (LLabel* label : editor->HeaderLabels()) {
        captions.push_back(label->GetCaption());
        EXPECT_EQ(label->y(), 15);
        EXPECT_FALSE(label->isHidden());
    }
    EXPECT_EQ(captions, (std::vector<QString>{"EQ", "Frequency", "Q", "Gain", "Type"}));
    EXPECT_EQ(editor->HeaderLabels()[1]->x(), 45);
    EXPECT_EQ(editor->HeaderLabels()[4]->x(), 324);
    for (int row = 0; row < 15; ++row) {
        EXPECT_EQ(editor->FrequencyBox(row)->text(), "1.00KHz");
        EXPECT_EQ(editor->QBox(row)->text(), "1.26");
        EXPECT_EQ(editor->GainBox(row)->text(), "0dB");
        EXPECT_EQ(editor->GetQValue(row), static_cast<float>(1.26));
        EXPECT_EQ(editor->GetTypeValue(row), 1);
        EXPECT_EQ(editor->BypassButton(row), nullptr);
        EXPECT_EQ(editor->BypassCheckBox(row)->GetCaption(), "ByPass");
    }
    EXPECT_EQ(editor->TypeList(0)->count(), 3);
    EXPECT_EQ(editor->TypeList(0)->currentText(), "Low Shelf");

    struct Spin {
        LUpDown* spin;
        int min, max, position;
    };
    for (const Spin& s : {Spin{editor->FrequencySpin(3), -170, 130, 0}, Spin{editor->QSpin(3), 0, 100, 20},
                          Spin{editor->GainSpin(3), -24, 24, 0}}) {
        ASSERT_NE(s.spin, nullptr);
        EXPECT_EQ(s.spin->GetMin(), s.min);
        EXPECT_EQ(s.spin->GetMax(), s.max);
        EXPECT_EQ(s.spin->GetPosition(), s.position);
    }
    const QRect frequency = editor->FrequencyBox(1)->geometry();
    // The frequency spin sits inside the right end of its box: 21 pixels left of the right edge, 2
    // below the top, 20 by 9 pixels.
    EXPECT_EQ(editor->FrequencySpin(1)->geometry(), QRect(frequency.right() - 21, frequency.top() + 2, 20, 9));
}

TEST(BandEditorFamily, PlainEditorSpinClicksAndCheckBox)
{
    const auto editor = Make("TMyPEQ");
    editor->resize(490, 420);
    editor->RePaint();
    int changes = 0;
    editor->OnChange = [&](QObject*) { ++changes; };
    const auto click = [](LUpDown* spin, bool up) {
        // A click near the top edge steps up and a click near the bottom edge steps down.
        MouseClick(*spin, QPointF(spin->width() / 2.0, up ? 1 : spin->height() - 1));
    };
    struct Case {
        const char* what;
        std::function<void()> act;
        Field field;
        const char* shown;
        double value;
    };
    // Each click moves one position and makes row 2 current. Frequency goes from 0 to 1
    // ("1.02KHz"), Q from 20 to 19 ("1.19"), and gain from 0 to -1 ("-0.5dB"). A gain already at
    // 12 dB stays at "12dB" after an up click, because position 24 is the top of the range.
    const std::vector<Case> cases = {
        {"frequency up", [&] { click(editor->FrequencySpin(2), true); }, Field::Frequency,
         "1.02KHz", FrequencyOfPosition(1)},
        {"Q down", [&] { click(editor->QSpin(2), false); }, Field::Q, "1.19", static_cast<float>(1.19)},
        {"gain down", [&] { click(editor->GainSpin(2), false); }, Field::Gain, "-0.5dB", -0.5},
        {"typed gain, then up", [&] {
             editor->SetGainValue(2, 12);
             click(editor->GainSpin(2), true);
         }, Field::Gain, "12dB", 12},
    };
    for (const Case& c : cases) {
        changes = 0;
        editor->SetNowIndex(0);
        c.act();
        EXPECT_EQ(Box(*editor, 2, c.field)->text(), c.shown) << c.what;
        EXPECT_NEAR(Value(*editor, 2, c.field), c.value, 1e-9) << c.what;
        EXPECT_GE(changes, 1) << c.what;
        EXPECT_EQ(editor->GetNowIndex(), 2) << c.what;
    }
    EXPECT_EQ(editor->GainSpin(2)->GetPosition(), 24) << "held to the range";

    Type(*editor, 4, Field::Frequency, "500");
    // Typing a value moves the spin too: 500 Hz is one octave below 1 kHz, and at 30 positions per
    // octave that is position -30.
    EXPECT_EQ(editor->FrequencySpin(4)->GetPosition(), -30) << "the spin follows typed values";

    changes = 0;
    // A click on the check box sets bypass, reports once and makes row 6 current.
    MouseClick(*editor->BypassCheckBox(6));
    EXPECT_TRUE(editor->GetBypassValue(6));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(editor->GetNowIndex(), 6);
}

// Each palette entry creates an editor whose Qt class name equals the name it is registered under,
// and the five names are the whole set. Lookup by name ignores case, and an unknown name gives
// null.
TEST(BandEditorFamily, PaletteCreatesEveryEditorByClassName)
{
    EXPECT_STRNE(BandEditorPalettePage, "");
    std::set<QString> names;
    for (const BandEditorClass& editorClass : BandEditorClasses()) {
        std::unique_ptr<LPeqBandEditor> editor(editorClass.create(nullptr));
        EXPECT_EQ(QString(editor->metaObject()->className()), editorClass.name);
        names.insert(editorClass.name);
    }
    EXPECT_EQ(names, (std::set<QString>{"TMyPEQAllpass", "TMyPEQGain", "TMyPEQHpLp", "TMyPEQType8", "TMyPEQ"}));
    std::unique_ptr<LPeqBandEditor> lower(CreateBandEditor("tmypeqgain", nullptr));
    ASSERT_NE(lower, nullptr);
    EXPECT_STREQ(lower->metaObject()->className(), "TMyPEQGain");
    EXPECT_EQ(CreateBandEditor("TMyPEQFoo", nullptr), nullptr);
}

// Walks the focus chain from row 0's frequency box and keeps the widgets that take tab focus. It
// expects frequency, Q, gain and type in that order within a row. Both the type list and the
// bypass widget must come before the next row's frequency box.
TEST(BandEditorFamily, TabMovesAlongARowThenDown)
{
    for (const char* kind : {"TMyPEQGain", "TMyPEQHpLp", "TMyPEQType8", "TMyPEQ"}) {
        const auto editor = Make(kind);
        editor->SetChannelNumber(3);
        std::vector<QWidget*> order;
        QWidget* widget = editor->FrequencyBox(0);
        do {
            if (widget->focusPolicy() & Qt::TabFocus)
                order.push_back(widget);
            widget = widget->nextInFocusChain();
        } while (widget != editor->FrequencyBox(0) && order.size() < 40);
        // A widget missing from the order gets order.size() as its index, so it sorts after every
        // widget that was found.
        const auto at = [&](QWidget* w) { return std::find(order.begin(), order.end(), w) - order.begin(); };
        for (int row = 0; row < 3; ++row) {
            EXPECT_LT(at(editor->FrequencyBox(row)), at(editor->QBox(row))) << kind << " row " << row;
            EXPECT_LT(at(editor->QBox(row)), at(editor->GainBox(row))) << kind << " row " << row;
            EXPECT_LT(at(editor->GainBox(row)), at(editor->TypeList(row))) << kind << " row " << row;
            if (row < 2) {
                EXPECT_LT(at(editor->TypeList(row)), at(editor->FrequencyBox(row + 1))) << kind << " row " << row;
                EXPECT_LT(at(BypassOf(*editor, row)), at(editor->FrequencyBox(row + 1))) << kind << " row " << row;
            }
        }
    }
}
