/*
 * Drives the store list, recall list and their shared name dialog against a fake host that records
 * stored names, recalled indexes and factory resets. Picks arrive through the select-cell handler,
 * real clicks on the table viewport, or arrow keys. The tests check titles, indexes, store or
 * recall mode, the list text both lists keep, how control bytes in names show, which window holds
 * the keyboard, and frame flags. A picture test saves the store list with the dialog over it, and
 * a last test covers the factory-reset confirmation.
 */
#include "dialogs/FakeEditorHost.h"

#include "dialogs/FFactory.h"
#include "dialogs/FRecallPreset.h"
#include "dialogs/FStoreName.h"
#include "dialogs/FStorePreset.h"
#include "platform/LBitmapButton.h"
#include "platform/LEdit.h"
#include "platform/LLabel.h"
#include "protocol/NameBytes.h"
#include "protocol/PresetListText.h"
#include "support/ActivationWatch.h"
#include "support/Artifacts.h"
#include "support/EventLoop.h"
#include "support/WindowInput.h"

#include <QHeaderView>
#include <QPainter>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

QTableWidget& ListOf(const PresetListDialog& list)
{
    return *list.FindComponentAs<QTableWidget>("vledPresetName");
}

// A click on a row of the list, as the window system delivers it.
void ClickRow(const PresetListDialog& list, int row)
{
    QTableWidget& table = ListOf(list);
    // Column 1 is the name column; the click lands at the cell's centre in the viewport, where the
    // table receives mouse presses.
    ClickOn(*table.viewport(), table.visualRect(table.model()->index(row, 1)).center());
}

QStringList RowTexts(const PresetListDialog& list, int row)
{
    return {ListOf(list).item(row, 0)->text(), ListOf(list).item(row, 1)->text()};
}

// The parameter type forces exactly fourteen characters plus the terminator; copy_n takes
// name.size() characters, so control bytes go in unchanged.
PresetNameBytes NameBytes(const char (&text)[15])
{
    PresetNameBytes name;
    std::copy_n(text, name.size(), name.begin());
    return name;
}

// The two lists and the name dialog wired as the editor creates them.
class PresetDialogs : public ::testing::Test {
protected:
    // Both lists share one name dialog, and it knows both, so a store picked in the store list
    // also renames the recall list's row.
    void SetUp() override
    {
        nameDialog.SetLists(storeList, recallList);
        storeList.SetNameDialog(nameDialog);
        recallList.SetNameDialog(nameDialog);
    }
    // Shown and on the screen, so that clicks reach it as they reach a person's list.
    static void Open(PresetListDialog& list)
    {
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    }
    QString Title() const { return nameDialog.FindComponentAs<LLabel>("lTitle")->GetCaption(); }
    LEdit& Name() const { return *nameDialog.FindComponentAs<LEdit>("edName"); }
    void TypeAndConfirm(const QString& text)
    {
        // The text is set directly, without key events, and OK is clicked as a person would.
        Name().setText(text);
        nameDialog.FindComponentAs<LBitmapButton>("btnOK")->Click();
    }

    FakeEditorHost host;
    TfmStorePreset storeList{host};
    TfmRecallPreset recallList{host};
    TfmStoreName nameDialog{host};
};

TEST_F(PresetDialogs, APickedRowTitlesTheNameDialogAndSetsItsPresetAndMode)
{
    struct Case {
        PresetListDialog* list;
        int gridRow;
        const char* title;
        int index;
        bool store;
    };
    // The grid row counts the title row as 0, so store row 1 is U01 at index 0. The recall list
    // starts with F00, so its row 22 is U21 at index 21.
    const Case cases[] = {
        {&storeList, 1, "U01 : ", 0, true},     {&storeList, 21, "U21 : ", 20, true},
        {&recallList, 1, "F00 : ", 0, false},   {&recallList, 21, "U20 : ", 20, false},
        {&recallList, 22, "U21 : ", 21, false},
    };
    for (const Case& c : cases) {
        c.list->vledPresetNameSelectCell(c.gridRow);
        EXPECT_EQ(Title(), c.title) << c.gridRow;
        EXPECT_EQ(nameDialog.GetPresetIndex(), c.index) << c.gridRow;
        EXPECT_EQ(nameDialog.IsStoreMode(), c.store) << c.gridRow;
        EXPECT_EQ(Name().text(), "Default Preset");
        EXPECT_TRUE(nameDialog.isVisible());
    }
}

TEST_F(PresetDialogs, RowsOutsideTheListOpenNothing)
{
    // Row 0 is the title row and 22 lies past the store list's 21 presets.
    storeList.vledPresetNameSelectCell(0);
    storeList.vledPresetNameSelectCell(22);
    EXPECT_FALSE(nameDialog.isVisible());
}

TEST_F(PresetDialogs, StoringRenamesBothListsAndShowsTheNameWithoutItsBlanks)
{
    storeList.vledPresetNameSelectCell(3);
    TypeAndConfirm("Hall");
    ASSERT_EQ(host.stored.size(), 1u);
    EXPECT_EQ(host.stored[0].first, 2);
    EXPECT_EQ(host.stored[0].second, ToPresetNameBytes("Hall"));
    EXPECT_EQ(storeList.PresetListText().substr(2 * 27, 27), "     U03=  Hall          \r\n");
    EXPECT_EQ(recallList.PresetListText().substr(3 * 27, 27), "     U03=  Hall          \r\n");
    EXPECT_FALSE(nameDialog.isVisible());

    // Picked again, the row's stored name comes back without its padding.
    storeList.vledPresetNameSelectCell(3);
    EXPECT_EQ(Name().text(), "Hall");
    TypeAndConfirm("Fourteen chars");
    EXPECT_EQ(recallList.PresetListText().substr(3 * 27 + 11, 14), "Fourteen chars");
    // A name longer than fourteen characters, with non-Latin letters, reaches the host as
    // ToPresetNameBytes converts it.
    TypeAndConfirm(QStringLiteral("100% 会议室 long name"));
    EXPECT_EQ(host.stored.back().second, ToPresetNameBytes(QStringLiteral("100% 会议室 long name")));
}

TEST_F(PresetDialogs, RecallAsksForThePresetNumberAndRenamesNothing)
{
    const std::string before = recallList.PresetListText();
    // In recall mode the typed name is ignored: rows 1 and 8 recall indexes 0 and 7, and the list
    // text stays as it was.
    recallList.vledPresetNameSelectCell(1);
    TypeAndConfirm("Ignored");
    recallList.vledPresetNameSelectCell(8);
    nameDialog.FindComponentAs<LBitmapButton>("btnOK")->Click();
    EXPECT_EQ(host.recalled, (std::vector<int>{0, 7}));
    EXPECT_TRUE(host.stored.empty());
    EXPECT_EQ(recallList.PresetListText(), before);
}

TEST_F(PresetDialogs, CancelSendsNothing)
{
    storeList.vledPresetNameSelectCell(5);
    nameDialog.FindComponentAs<LBitmapButton>("bnCancel")->Click();
    EXPECT_FALSE(nameDialog.isVisible());
    EXPECT_TRUE(host.stored.empty());
    EXPECT_TRUE(host.recalled.empty());
}

TEST_F(PresetDialogs, TheListsShowKeyAndNameInTwoColumnsUnderTheTitleRow)
{
    struct Case {
        PresetListDialog* list;
        int rows;
        const char* first;
        const char* last;
    };
    // The store list has 21 rows, U01 to U21; the recall list has 22, with F00 first.
    for (const Case& c : {Case{&storeList, 21, "     U01", "     U21"}, Case{&recallList, 22, "     F00", "     U21"}}) {
        c.list->show();
        const QTableWidget& table = ListOf(*c.list);
        ASSERT_EQ(table.rowCount(), c.rows);
        EXPECT_EQ(table.horizontalHeaderItem(0)->text(), "  Number");
        EXPECT_EQ(table.horizontalHeaderItem(1)->text(), "    Name");
        EXPECT_EQ(RowTexts(*c.list, 0), (QStringList{c.first, "  Default Preset"}));
        EXPECT_EQ(RowTexts(*c.list, c.rows - 1), (QStringList{c.last, "  Default Preset"}));
        c.list->hide();
    }
    // The header text comes from the host's language table when the list is shown, so changing the
    // table before showing changes the header.
    host.table = &LanguageTable::Simplified();
    storeList.show();
    EXPECT_EQ(ListOf(storeList).horizontalHeaderItem(1)->text(), LanguageTable::Simplified().Text("SID_NAME"));
}

TEST_F(PresetDialogs, EveryClickOnARowIsAPickAlsoOfTheRowPickedBefore)
{
    Open(storeList);
    ClickRow(storeList, 2);
    ASSERT_TRUE(nameDialog.isVisible());
    EXPECT_EQ(Title(), "U03 : ");
    nameDialog.FindComponentAs<LBitmapButton>("bnCancel")->Click();
    EXPECT_FALSE(nameDialog.isVisible());
    EXPECT_TRUE(storeList.isVisible()) << "the list stays for another pick";

    // Clicking the row already picked still opens the dialog, and a click on another row retitles
    // the dialog while it stays open.
    ClickRow(storeList, 2);
    EXPECT_TRUE(nameDialog.isVisible()) << "the same row again";
    ClickRow(storeList, 6);
    EXPECT_TRUE(nameDialog.isVisible());
    EXPECT_EQ(Title(), "U07 : ") << "the open name dialog turns to the new row";
    EXPECT_EQ(nameDialog.GetPresetIndex(), 6);

    ListOf(storeList).setFocus();
    // Down from row 6 moves to row 7, U08, and Return picks it.
    QTest::keyClick(&ListOf(storeList), Qt::Key_Down);
    QTest::keyClick(&ListOf(storeList), Qt::Key_Return);
    EXPECT_EQ(Title(), "U08 : ") << "Enter picks the row the keys moved to";

    storeList.bnCancelClick();
    EXPECT_FALSE(storeList.isVisible());
    EXPECT_FALSE(nameDialog.isVisible()) << "the name dialog goes with its list";
    EXPECT_TRUE(host.stored.empty());
}

// A name may hold any byte (a unit file brings names from anywhere); none may move a row, or a
// pick would store over, or recall, the next preset.
TEST_F(PresetDialogs, ControlBytesInNamesMoveNoRowAndShowAsBlanks)
{
    struct Case {
        int preset;
        PresetNameBytes name;
        const char* shown;
    };
    // Preset 6 holds only CR LF pairs, so its whole name turns to blanks and the box shows empty
    // text. A leading tab shows as one blank.
    const Case cases[] = {
        {3, NameBytes("Line\rFeed     "), "Line Feed"},
        {4, NameBytes("Two\nLines\r\n   "), "Two Lines"},
        {5, NameBytes("\tTabbed\t      "), " Tabbed"},
        {6, NameBytes("\r\n\r\n\r\n\r\n\r\n\r\n\r\n"), ""},
    };
    for (const Case& c : cases) {
        // The store list has no F00 row, so preset n is its row n-1 but the recall list's row n.
        storeList.SetPresetName(c.preset - 1, c.name);
        recallList.SetPresetName(c.preset, c.name);
    }
    Open(storeList);
    Open(recallList);
    ASSERT_EQ(ListOf(storeList).rowCount(), 21);
    ASSERT_EQ(ListOf(recallList).rowCount(), 22);
    for (const Case& c : cases) {
        const QString key = QStringLiteral("     U%1").arg(c.preset, 2, 10, QLatin1Char('0'));
        // The table shows two blanks and then the name padded to 14, while the box shows it with
        // the trailing blanks removed.
        const QString shown = QStringLiteral("  ") + QString::fromLatin1(c.shown).leftJustified(14);
        EXPECT_EQ(RowTexts(storeList, c.preset - 1), (QStringList{key, shown}));
        EXPECT_EQ(RowTexts(recallList, c.preset), (QStringList{key, shown}));
        // PresetNameOfRow reads the raw bytes back out of the list text, so the blanks appear in
        // the shown text, not in the list text.
        EXPECT_EQ(PresetNameOfRow(storeList.PresetListText(), c.preset - 1), c.name) << "the bytes stay as they came";

        ClickRow(storeList, c.preset - 1);
        EXPECT_EQ(Title(), key.trimmed() + " : ");
        EXPECT_EQ(nameDialog.GetPresetIndex(), c.preset - 1);
        EXPECT_EQ(Name().text(), QString::fromLatin1(c.shown));
        ClickRow(recallList, c.preset);
        EXPECT_EQ(Title(), key.trimmed() + " : ");
        EXPECT_EQ(nameDialog.GetPresetIndex(), c.preset);
    }
    // Row 6 is U07, just below the last case; a CR or LF that broke a line would have shifted it.
    EXPECT_EQ(RowTexts(storeList, 6), (QStringList{"     U07", "  Default Preset"})) << "the row below is untouched";
}

TEST_F(PresetDialogs, TheNameDialogTakesTheKeyboardEachTimeItTurnsToARow)
{
    Open(storeList);
    ClickRow(storeList, 2);
    // Activation comes from the window system, so the test waits for it before checking focus and
    // selection.
    ASSERT_TRUE(WaitFor([&] { return nameDialog.isActiveWindow(); }));
    EXPECT_EQ(QGuiApplication::focusWindow(), WindowOf(nameDialog));
    EXPECT_TRUE(Name().hasFocus());
    EXPECT_EQ(Name().selectedText(), "Default Preset");
    TypeText("Stage");
    EXPECT_EQ(Name().text(), "Stage") << "typing replaces the name";

    ClickRow(storeList, 4);
    ASSERT_TRUE(WaitFor([&] { return nameDialog.isActiveWindow(); }));
    EXPECT_EQ(Name().selectedText(), "Default Preset");
    TypeText("Hall");
    // Return in the box confirms the store of index 4 and closes the store list as well.
    PressKey(Qt::Key_Return);
    ASSERT_EQ(host.stored.size(), 1u);
    EXPECT_EQ(host.stored[0].first, 4);
    EXPECT_EQ(host.stored[0].second, ToPresetNameBytes("Hall"));
    EXPECT_FALSE(storeList.isVisible());

    Open(recallList);
    ClickRow(recallList, 5);
    ASSERT_TRUE(WaitFor([&] { return nameDialog.isActiveWindow(); }));
    // Recall row 5 is U05, the preset just stored as Hall, and the box is disabled in recall mode.
    EXPECT_EQ(Name().text(), "Hall");
    EXPECT_FALSE(Name().isEnabled()) << "a recalled preset's name is only shown";
}

TEST_F(PresetDialogs, TheArrowKeysMoveTheRowAndPickItAsAClickDoes)
{
    Open(storeList);
    QTableWidget& table = ListOf(storeList);
    // From row 3, each arrow moves one row and picks it; the dialog is cancelled before the next
    // key so each pick opens it again.
    table.setCurrentCell(3, 1);
    struct Step {
        Qt::Key key;
        int row;
    };
    for (const auto& [key, row] : {Step{Qt::Key_Down, 4}, Step{Qt::Key_Up, 3}, Step{Qt::Key_Up, 2}}) {
        QTest::keyClick(&table, key);
        ASSERT_TRUE(nameDialog.isVisible()) << "picked";
        EXPECT_EQ(table.currentRow(), row);
        EXPECT_EQ(nameDialog.GetPresetIndex(), row);
        EXPECT_EQ(Title(), QStringLiteral("U%1 : ").arg(row + 1, 2, 10, QLatin1Char('0')));
        nameDialog.bnCancelClick();
    }
    table.setCurrentCell(0, 1);
    // Up on the first row leaves the pick at index 0, and no arrow stores anything.
    QTest::keyClick(&table, Qt::Key_Up);
    EXPECT_EQ(nameDialog.GetPresetIndex(), 0) << "the first row stays the first";
    EXPECT_TRUE(host.stored.empty());
}

TEST_F(PresetDialogs, AClickOnTheListLeavesTheNameDialogInFrontWithTheKeys)
{
    Open(storeList);
    ClickRow(storeList, 2);
    ASSERT_TRUE(WaitFor([&] { return nameDialog.isActiveWindow(); }));
    EXPECT_TRUE(Name().inputMethodHints().testFlag(Qt::ImhPreferLatin)) << "the input method starts closed";
    EXPECT_TRUE(Name().testAttribute(Qt::WA_InputMethodEnabled)) << "and can be opened for a Chinese name";

    // The window manager activates the list for a click anywhere on it.
    const ActivationWatch listActivated("fmStorePreset");
    // The watch records the list's activation by name. The test waits for that, then for the
    // keyboard to be back on the name dialog with the list inactive.
    storeList.activateWindow();
    ClickOn(*storeList.FindComponentAs<QWidget>("lPresetSelect"));
    ASSERT_TRUE(WaitFor([&] { return listActivated.Seen(); }));
    ASSERT_TRUE(WaitFor([&] { return nameDialog.isActiveWindow() && !storeList.isActiveWindow(); }));
    TypeText("Hall");
    EXPECT_EQ(Name().text(), "Hall") << "the keys reach the name";
}

TEST_F(PresetDialogs, CancelAndOkAreTheOnlyWaysOut)
{
    for (const QWidget* form : std::initializer_list<const QWidget*>{&storeList, &recallList, &nameDialog}) {
        EXPECT_FALSE(form->windowFlags().testFlag(Qt::WindowCloseButtonHint)) << form->objectName().toStdString();
        EXPECT_TRUE(form->windowFlags().testFlag(Qt::CustomizeWindowHint)) << form->objectName().toStdString();
    }
}

// Windows drawn where they stand on the screen, each framed, the later ones over the earlier.
QPixmap Stacked(std::initializer_list<QWidget*> windows)
{
    // The picture covers every window grown by one pixel on each side, in screen coordinates; a
    // 200 by 100 window at (10, 20) adds the area from (9, 19), 202 by 102.
    QRect area;
    for (const QWidget* window : windows)
        area |= QRect(window->mapToGlobal(QPoint()), window->size()).adjusted(-1, -1, 1, 1);
    QPixmap picture(area.size());
    picture.fill(Qt::black);
    QPainter painter(&picture);
    for (QWidget* window : windows) {
        const QPoint at = window->mapToGlobal(QPoint()) - area.topLeft();
        painter.setPen(Qt::gray);
        // The grey frame goes down first and the window's grab over it, so each later window
        // covers the earlier frames and contents.
        painter.drawRect(QRect(at, window->size()).adjusted(-1, -1, 0, 0));
        painter.drawPixmap(at, window->grab());
    }
    return picture;
}

// The store list with the name dialog over it, as one picture, in both languages.
TEST_F(PresetDialogs, Screenshots)
{
    // Row 2, U03, gets a name so the picture shows a picked row with a name other than the
    // default.
    storeList.SetPresetName(2, NameBytes("Hall          "));
    for (const auto& [table, file] : {std::pair{&LanguageTable::English(), "store-preset-name.png"},
                                      std::pair{&LanguageTable::Simplified(), "store-preset-name-chinese.png"}}) {
        host.table = table;
        Open(storeList);
        ClickRow(storeList, 2);
        ASSERT_TRUE(WaitFor([&] { return nameDialog.isActiveWindow(); }));
        EXPECT_TRUE(Stacked({&storeList, &nameDialog}).save(ArtifactPath(file)));
        // Cancelling the list hides both windows before the other language is opened.
        storeList.bnCancelClick();
    }
}

} // namespace

namespace {

TEST(FactoryResetConfirmation, OkResetsAndCancelSendsNothing)
{
    FakeEditorHost host;
    TfmFactory confirmation(host);
    confirmation.show();
    EXPECT_EQ(confirmation.FindComponentAs<LLabel>("lbMessage")->GetCaption(), "Are you Sure to Return Factory Default?");
    // Cancel hides the confirmation without a reset; shown again, OK sends exactly one reset and
    // hides it.
    confirmation.FindComponentAs<LBitmapButton>("bnCancel")->Click();
    EXPECT_EQ(host.factoryResets, 0);
    EXPECT_FALSE(confirmation.isVisible());
    confirmation.show();
    confirmation.FindComponentAs<LBitmapButton>("btnOK")->Click();
    EXPECT_EQ(host.factoryResets, 1);
    EXPECT_FALSE(confirmation.isVisible());
}

} // namespace
