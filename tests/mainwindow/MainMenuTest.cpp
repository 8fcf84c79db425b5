/*
 * Checks the main window's menus against a fixed table, then drives single items: which modal form
 * each one opens, and how the Working Status items check and store their value. The table is
 * compared entry by entry with each menu widget's action list, so order, separators, visibility
 * and captions all count. Forms are caught by queuing a Cancel answer on the modal recorder before
 * an item is triggered, so no dialog blocks the test. Every test first calls StartInDemoMode, so
 * the window is checked as it stands after start-up.
 */
#include "support/EditorFixture.h"

#include "mainwindow/ControlCaption.h"
#include "protocol/LUnitControl.h"
#include "support/QtPrinting.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

// One expected menu entry: the object name of the action, or of its submenu, followed by its
// English caption and whether it is visible.
struct MenuRow {
    const char* item;
    const char* caption; // English; null for a separator, empty where the table does not caption it
    bool visible;
};

struct MenuTable {
    const char* menu; // MainMenu for the menu bar itself
    std::vector<MenuRow> rows;
};

// Every menu of the window with its items in order, as the window stands after start-up. The
// Connect menu's caption follows the connection and is left to the connect tests.
const MenuTable Menus[] = {
    {"MainMenu",
     {{"File", "File", true},
      {"Link", "Link", true},
      {"Copy", "Copy", true},
      {"Lock", "Lock", true},
      {"WorkingStatus", "Working Status", true},
      {"SettingID", "Setting ID", false},
      {"NetworkSetup", "Setting ID/IP", true},
      {"TestTone", "Test Tone", true},
      {"ChNameList", "Channel Name", true},
      {"SubCtrl", "Sub Control", true},
      {"GroupCtrl", "Group Control", true},
      {"LanguageSel", "语言", true},
      {"Help", "Help", true},
      {"BlockDiagram", "Diagram", false},
      {"Connect", "", false},
      {"About", "About", true}}},
    {"File",
     {{"Open", "Open", true},
      {"Save", "Save", true},
      {"N1", nullptr, true},
      {"Upload", "Upload", true},
      {"Download", "Download", true},
      {"N2", nullptr, true},
      {"FactoryDefault", "Factory Default", true},
      {"N3", nullptr, true},
      {"Exit", "Exit", true}}},
    {"WorkingStatus", {{"Memorize", "Memorize", true}, {"Forget", "Forget", true}, {"U01", "U01", true}}},
    {"LanguageSel",
     {{"ChineseSimplified", "中文", true},
      {"ChineseTraditional", "Troditional Chinese", false},
      {"English", "English", true}}},
    {"Help",
     {{"Rs232Code", "RS232 Code Table", true},
      {"N4", nullptr, false},
      {"MemoShow", "", false},
      {"HidData", "", false},
      {"PhantomPotent", "", false}}},
    {"BlockDiagram", {{"LockSetup", "Lock", false}}},
    {"Connect", {{"Connected", "Connect", true}, {"N6", nullptr, false}, {"ConnectHelp", "Connect Help", false}}},
};

// An entry that opens a submenu has menu() set, and it is matched by the submenu's object name;
// rows such as "File" in MainMenu therefore name the submenu, not its action.
QString ItemName(const QAction* item)
{
    return item->menu() ? item->menu()->objectName() : item->objectName();
}

class MainMenu : public EditorFixture {
protected:
    // The name must belong to a QAction of the window, because the lookup result is dereferenced
    // without a check.
    QAction& Item(const char* name) const { return *main->FindComponentAs<QAction>(name); }
    QList<QAction*> ItemsOf(const char* menu) const
    {
        // A menu, or the menu bar for "MainMenu", is a QWidget whose actions() lists its entries
        // in display order, separators included; the table rows follow that order.
        return qobject_cast<QWidget*>(main->FindComponent(menu))->actions();
    }

    // The form a menu item shows modally, answered with Cancel.
    QString FormOpenedBy(const char* item)
    {
        // Cancel is queued before the trigger so that the modal returns at once. The form name
        // comes from the last request, and an item that opens nothing yields an empty string.
        modals.Answer(mrCancel);
        Item(item).trigger();
        return modals.Requests().empty() ? QString() : modals.Requests().back().formName;
    }
};

TEST_F(MainMenu, HoldsEveryItemInOrderWithItsCaptionAndVisibility)
{
    StartInDemoMode();
    for (const MenuTable& menu : Menus) {
        const QList<QAction*> items = ItemsOf(menu.menu);
        // ASSERT stops the test when the counts differ, so indexing rows by i below stays in
        // range.
        ASSERT_EQ(items.size(), static_cast<qsizetype>(menu.rows.size())) << menu.menu;
        for (qsizetype i = 0; i < items.size(); ++i) {
            const MenuRow& row = menu.rows[static_cast<std::size_t>(i)];
            const QAction& item = *items[i];
            EXPECT_EQ(ItemName(&item), row.item) << menu.menu << " item " << i;
            EXPECT_EQ(item.isVisible(), row.visible) << row.item;
            // A null caption marks a separator: "N1" in File must be one, and "Open" must not.
            EXPECT_EQ(item.isSeparator(), row.caption == nullptr) << row.item;
            // Rows with an empty caption skip the caption check, such as Connect, whose caption
            // follows the connection.
            if (row.caption && *row.caption) {
                // The expected text is decoded from UTF-8 so that the Chinese captions compare
                // correctly.
                EXPECT_EQ(GetControlCaption(main->FindComponent(row.item)), QString::fromUtf8(row.caption)) << row.item;
            }
        }
    }
}

TEST_F(MainMenu, ItemsOpenTheirWindows)
{
    StartInDemoMode();
    // Each item is paired with the object name of the form it must open.
    const std::pair<const char*, const char*> opens[] = {
        {"Link", "fmLinkSel"},
        {"Copy", "fmCopy"},
        {"Lock", "fmLockSetup"},
        {"NetworkSetup", "fmNetworkSetup"},
        {"TestTone", "fmTest"},
        {"ChNameList", "fmChNameList"},
        {"SubCtrl", "fmSubCtrl"},
        {"GroupCtrl", "fmGroupCtrl"},
        {"About", "fmAbout"},
        {"Exit", "fmExit"},
        {"Rs232Code", "fmRs232CmdEnglish"},
        {"FactoryDefault", "fmInformation"},
    };
    for (const auto& [item, form] : opens)
        EXPECT_EQ(FormOpenedBy(item), form) << item;
    EXPECT_EQ(modals.Unexpected(), 0);

    // After the switch to Simplified Chinese, the same item opens fmRs232Cmd instead of
    // fmRs232CmdEnglish.
    main->ChineseSimplifiedClick(&Item("ChineseSimplified"));
    EXPECT_EQ(FormOpenedBy("Rs232Code"), "fmRs232Cmd") << "any language but English gets the Chinese builder";
}

TEST_F(MainMenu, WorkingStatusChecksOneItemAndStoresItOffline)
{
    StartInDemoMode();
    EXPECT_TRUE(Item("Forget").isChecked()) << "the default";
    // The three items behave as one exclusive group: checking U01 clears Forget and Memorize.
    Item("U01").trigger();
    EXPECT_TRUE(Item("U01").isChecked());
    EXPECT_FALSE(Item("Forget").isChecked());
    EXPECT_FALSE(Item("Memorize").isChecked());
    // U01 is stored as work status 2 and Memorize as 0, straight into the unit control without a
    // link.
    EXPECT_EQ(main->UnitControl().GetWorkStatus(), 2);

    Item("Memorize").trigger();
    EXPECT_TRUE(Item("Memorize").isChecked());
    EXPECT_FALSE(Item("U01").isChecked());
    EXPECT_EQ(main->UnitControl().GetWorkStatus(), 0);
}

} // namespace
