/*
 * Tests the two language tables and the language menu of the main window. The table tests query
 * LanguageTable directly: a key is matched whatever its case, the first matching line wins, and an
 * unknown key returns the table's first line. The menu tests start the editor in demo mode, change
 * language through the ChineseSimplified click handler or by triggering the English action, and
 * read captions back with GetControlCaption. AddEveryCaptionedControl gives every caption-plan
 * step a control under its name, so a language change visits each step of the plan.
 */
#include "support/EditorFixture.h"

#include "controls/MyPEQAllpass.h"
#include "mainwindow/CaptionPlan.h"
#include "mainwindow/ControlCaption.h"
#include "mainwindow/LanguageTable.h"
#include "platform/LComboBox.h"
#include "platform/LLabel.h"
#include "platform/LLampButton.h"

#include <QAction>

namespace {

const LanguageTable& English()
{
    return LanguageTable::English();
}

const LanguageTable& Chinese()
{
    return LanguageTable::Simplified();
}

TEST(LanguageTables, FindTheFirstOccurrenceOfAKeyWhateverItsCase)
{
    EXPECT_EQ(English().Text("sid_file"), "File");
    // The first SID_EXIT line in the table decides the result, so a second line with the same key
    // further down is never returned.
    EXPECT_EQ(English().Text("SID_EXIT"), "Exit") << "the later SID_EXIT is never reached";
    EXPECT_EQ(Chinese().Text("SID_EXIT"), "取消");
    // An unknown key gives the table's first line, not an empty string;
    // BothHoldEveryKeyTheWindowsLookUp detects missing keys by comparing against that line.
    EXPECT_EQ(English().Text("SID_NO_SUCH_KEY"), "//---------------------- Menu ------------------------");
    EXPECT_EQ(English().Text("SID_EQ_PARAM_TITLE"),
              "  PEQ       Frequency                Q                     Gain                  Type                 Bypass")
        << "a text line is taken whole, blanks included";
    // A key on the very last line has no text line after it, so the lookup gives an empty string
    // instead of reading past the end.
    EXPECT_EQ(LanguageTable::FromText("SID_A\r\nA\r\nSID_LAST").Text("SID_LAST"), "");
}

// Each language name is written in its own script, whichever table holds it: the Chinese table
// names the language menu in English, and the English table holds the Chinese names for
// SID_LANGUAGE and SID_CHINESE_SIMPLIFIED.
TEST(LanguageTables, TheChineseTableNamesTheLanguageMenuInEnglishAndKeepsTheGivenRows)
{
    const std::pair<const char*, const char*> rows[] = {
        {"SID_LANGUAGE", "Language"},
        {"SID_CHINESE_SIMPLIFIED", "中文"},
        {"SID_ENGLISH", "English"},
        {"SID_ONLINE", "已连机"},
        {"SID_OFFLINE", "未连机"},
        {"SID_NO_DEVICE", "未发现USB硬件，确认进入演示模式。"},
        {"SID_EQ_TYPE3", "高切滤波"},
        {"SID_EQ_TYPE4", "低切滤波"},
        {"SID_HPF", "低切"},
        {"SID_LPF", "高切"},
    };
    for (const auto& [key, text] : rows)
        EXPECT_EQ(Chinese().Text(key), QString::fromUtf8(text)) << key;
    EXPECT_EQ(English().Text("SID_LANGUAGE"), "语言");
    EXPECT_EQ(English().Text("SID_CHINESE_SIMPLIFIED"), "中文");
}

TEST(LanguageTables, BothHoldEveryKeyTheWindowsLookUp)
{
    // Every SID_ line of the English table is looked up in the Chinese table; a result equal to
    // the Chinese table's first line means the key is absent there.
    for (const QString& line : English().Lines()) {
        if (line.startsWith("SID_")) {
            EXPECT_NE(Chinese().Text(line), Chinese().Lines().first()) << line.toStdString();
        }
    }
    // A caption step names up to two keys; a null otherKey is skipped, and every key that is
    // present must resolve in the English table.
    for (const CaptionStep& step : MainWindowCaptionPlan()) {
        for (const char* key : {step.key, step.otherKey}) {
            if (key) {
                EXPECT_NE(English().Text(key), English().Lines().first()) << key;
            }
        }
    }
}

class LanguageMenu : public EditorFixture {
protected:
    QString Caption(const QString& name) const { return GetControlCaption(main->FindComponent(name)); }
    QAction& Item(const char* name) const { return *main->FindComponentAs<QAction>(name); }

    // Stand-ins for the page controls the frame does not hold yet, so a language change can
    // run through every caption of the window.
    void AddEveryCaptionedControl()
    {
        // Every control created here is parented to one page under the main window, so
        // FindComponent reaches it by object name and Qt deletes it along with the window.
        auto* page = new QWidget(main.get());
        // Counts the rzb buttons created, so each one gets a group index of its own, starting at
        // 1.
        int toggles = 0;
        for (const CaptionStep& step : MainWindowCaptionPlan()) {
            // Steps whose control the window already holds are left alone; only names that are
            // absent get a new control.
            if (main->FindComponent(step.control))
                continue;
            QWidget* control = nullptr;
            // A BandTypes step gets a PEQ editor that is given a channel, sized and repainted
            // here, because the test later reads its TypeList(0) after the language change.
            if (step.rule == CaptionStep::Rule::BandTypes) {
                auto* editor = new TMyPEQAllpass(page);
                editor->SetChannelNumber(5);
                editor->resize(452, 260);
                editor->RePaint();
                control = editor;
            } else if (step.control.startsWith("vrb")) {
                control = new LLampButton(page);
            } else if (step.control.startsWith("rzb")) {
                auto* toggle = new LBitmapButton(page);
                toggle->SetGroupIndex(++toggles);
                toggle->SetAllowAllUp(true);
                control = toggle;
            } else {
                control = new LLabel(page);
            }
            // The object name is the only link between a created control and its caption step.
            control->setObjectName(step.control);
        }
    }
};

TEST_F(LanguageMenu, ChoosingChineseMovesTheCheckAndRecaptionsTheWindow)
{
    StartInDemoMode();
    // Calling the handler with the ChineseSimplified action as the sender selects Simplified
    // Chinese, which GetLanguage reports as "ChineseGB".
    main->ChineseSimplifiedClick(&Item("ChineseSimplified"));
    EXPECT_EQ(main->GetLanguage(), "ChineseGB");
    EXPECT_TRUE(Item("ChineseSimplified").isChecked());
    EXPECT_FALSE(Item("English").isChecked());
    EXPECT_EQ(Caption("File"), "文件");
    // LanguageSel stays in English, matching the Chinese table's SID_LANGUAGE row.
    EXPECT_EQ(Caption("LanguageSel"), "Language");
    EXPECT_EQ(Caption("rzbMenuLink"), "未连机");
    EXPECT_EQ(main->GetSidText("SID_EXIT"), "取消");

    // Triggering the English action proves that the check mark and the captions move back as well
    // as forward.
    Item("English").trigger();
    EXPECT_EQ(main->GetLanguage(), "English");
    EXPECT_TRUE(Item("English").isChecked());
    EXPECT_FALSE(Item("ChineseSimplified").isChecked());
    EXPECT_EQ(Caption("File"), "File");
}

TEST_F(LanguageMenu, ChoosingTheCheckedItemAgainChangesNothing)
{
    StartInDemoMode();
    // The hand-set caption survives only if triggering the already checked English item skips the
    // recaptioning.
    SetControlCaption(main->FindComponent("File"), "untouched");
    Item("English").trigger();
    EXPECT_TRUE(Item("English").isChecked()) << "a click on a checked item leaves its mark";
    EXPECT_EQ(Caption("File"), "untouched");
}

TEST_F(LanguageMenu, ALanguageWithoutATableReadsTheEnglishOne)
{
    StartInDemoMode();
    main->ChineseSimplifiedClick(&Item("ChineseSimplified"));
    // The same handler is called with the ChineseTraditional action: GetLanguage becomes
    // "ChineseBIG5", while both text lookups and captions give the English words.
    main->ChineseSimplifiedClick(&Item("ChineseTraditional"));
    EXPECT_EQ(main->GetLanguage(), "ChineseBIG5");
    EXPECT_TRUE(Item("ChineseTraditional").isChecked());
    EXPECT_EQ(main->GetSidText("SID_FILE"), "File");
    EXPECT_EQ(Caption("File"), "File");
}

TEST_F(LanguageMenu, RunsThroughEveryCaptionOfTheWindowWithItsRules)
{
    StartInDemoMode();
    AddEveryCaptionedControl();
    // The two toggles are pressed first, so the rules that choose a caption by button state give
    // "Inverse" and "On" rather than their up-state texts.
    main->FindComponentAs<LBitmapButton>("rzbPhaseBackupInC")->SetDown(true);
    main->FindComponentAs<LBitmapButton>("rzbOnOffEff")->SetDown(true);
    // Going to Chinese and back runs every step twice; only the English results are checked.
    main->ChineseSimplifiedClick(&Item("ChineseSimplified"));
    Item("English").trigger();

    EXPECT_EQ(Caption("rzbPhaseBackupInC"), "Inverse");
    EXPECT_EQ(Caption("rzbPhaseBackupInB"), "Normal");
    EXPECT_EQ(Caption("rzbLineBackupInA"), "Line");
    EXPECT_EQ(Caption("rzbOnOffEff"), "On");
    EXPECT_EQ(Caption("rzbAecOnOffEff"), "Off");
    // Gate and compressor titles join the channel name and the effect name with two blanks between
    // them.
    EXPECT_EQ(Caption("lbGateName"), "In 1  Gate");
    EXPECT_EQ(Caption("lbCompName"), "Out 1  Compressor");
    EXPECT_EQ(Caption("rzbFbtLevel4InA"), "Level 4");
    EXPECT_EQ(Caption("lbLowCutFreqOut1"), "HighPass");
    auto& editor = *main->FindComponentAs<TMyPEQAllpass>("peqPeqOut8");
    ASSERT_NE(editor.TypeList(0), nullptr);
    EXPECT_EQ(editor.TypeList(0)->itemText(3), "Low Pass");
}

// One row per control: its object name, the key its caption comes from, and the English text it
// shows at start-up.
struct CaptionRow {
    const char* control;
    const char* key;
    const char* english;
};

// Representative controls of the shared input and output pages, the response strips and the
// effect bus, with the texts they carry as the window is built (buttons up, offline).
const CaptionRow PageCaptions[] = {
    {"lbGainInA", "SID_GAIN", "Gain"},
    {"rzbMuteInA", "SID_MUTE", "Mute"},
    {"rzbPhaseInA", "SID_PHASE_OFF", "Normal"},
    {"rzbLineInA", "SID_POTENT_LINE", "Line"},
    {"rzbPhantomInA", "SID_PHANTOM", "+48V"},
    {"lbEqFreqInA", "SID_EQ_FREQ", "Freq"},
    {"lbLowCutFreqInA", "SID_HPF", "HighPass"},
    {"rzbHighCutBypassInA", "SID_HLP_BYPASS", "Bypass"},
    {"lbFbtInA", "SID_MIC_FBQ", "FBQ"},
    {"rzbFbtLevel0InA", "SID_MIC_FBT0", "Close"},
    {"rzbFbtLevel3InA", "SID_MIC_FBT3", "Level 3"},
    {"lbGainOut1", "SID_GAIN", "Gain"},
    {"rzbPhaseOut1", "SID_PHASE_OFF", "Normal"},
    {"lbHighCutFreqOut1", "SID_LPF", "LowPass"},
    {"lbLowCutSlopOut1", "SID_HLP_SLOP", "Slope"},
    {"vrbEqBypassInC", "SID_BYPASS_EQ", "EQ Bypass"},
    {"vrbEqResetOut4", "SID_RESET_EQ", "EQ Reset"},
    {"vrbEqShowAllInA", "SID_SHOW_ALL_EQ", "SHOW ALL EQ"},
    {"rbShowGainInB", "SID_SHOW_GAIN", "Gain"},
    {"rbShowPhaseOut8", "SID_SHOW_PHASE", "Phase"},
    {"vrbEqBypassEff", "SID_BYPASS_EQ", "EQ Bypass"},
    {"rbShowPhaseEff", "SID_SHOW_PHASE", "Phase"},
    {"lbEqGainEff", "SID_EQ_GAIN", "Gain"},
    {"lbEqEff", "SID_EFF_EQ_TITLE", "  PEQ      Frequency            Q                Gain             Type             Bypass"},
};

// Each row is checked in English at start-up, then against its key in the Chinese table, then in
// English again; the PEQ type combos of an input editor and of the bus editor are checked
// alongside.
TEST_F(LanguageMenu, CaptionsEveryControlOfThePagesInBothLanguages)
{
    StartInDemoMode();
    for (const CaptionRow& row : PageCaptions)
        EXPECT_EQ(Caption(row.control), QString::fromUtf8(row.english)) << row.control;

    main->ChineseSimplifiedClick(&Item("ChineseSimplified"));
    for (const CaptionRow& row : PageCaptions)
        EXPECT_EQ(Caption(row.control), Chinese().Text(row.key)) << row.control;
    EXPECT_EQ(Caption("rbShowGainEff"), "幅度");
    EXPECT_EQ(main->FindComponentAs<TMyPEQAllpass>("peqPeqInD")->TypeList(0)->itemText(3), "高切滤波");

    Item("English").trigger();
    for (const CaptionRow& row : PageCaptions)
        EXPECT_EQ(Caption(row.control), QString::fromUtf8(row.english)) << row.control;
    EXPECT_EQ(main->FindComponentAs<TMyPEQAllpass>("peqPeqEff")->TypeList(0)->itemText(3), "Low Pass");
}

TEST_F(LanguageMenu, AMissingControlSkipsOnlyItsOwnStep)
{
    StartInDemoMode();
    // Deleting two controls leaves gaps in the caption plan; the run must skip only those steps
    // and still caption their neighbours and the later pages.
    delete main->FindComponent("lbEqFreqInA");
    delete main->FindComponent("vrbEqResetInA");
    main->ChineseSimplifiedClick(&Item("ChineseSimplified"));
    EXPECT_EQ(Caption("vrbEqShowAllInA"), "显示全部参数") << "the step before the gap";
    EXPECT_EQ(Caption("vrbEqBypassInA"), "均衡旁通") << "the step after the gap";
    EXPECT_EQ(Caption("lbEqBwInA"), Chinese().Text("SID_EQ_BW"));
    EXPECT_EQ(Caption("lbHighCutFreqOut1"), "高切") << "a later page";
}

} // namespace
