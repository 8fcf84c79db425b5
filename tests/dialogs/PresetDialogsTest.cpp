#include "dialogs/FakeEditorHost.h"

#include "dialogs/FFactory.h"
#include "dialogs/FRecallPreset.h"
#include "dialogs/FStoreName.h"
#include "dialogs/FStorePreset.h"
#include "platform/LBitmapButton.h"
#include "platform/LEdit.h"
#include "platform/LLabel.h"
#include "protocol/NameBytes.h"

#include <gtest/gtest.h>

namespace {

// The two lists and the name dialog wired as the editor creates them.
class PresetDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        nameDialog.SetLists(storeList, recallList);
        storeList.SetNameDialog(nameDialog);
        recallList.SetNameDialog(nameDialog);
    }
    QString Title() const { return nameDialog.FindComponentAs<LLabel>("lTitle")->GetCaption(); }
    LEdit& Name() const { return *nameDialog.FindComponentAs<LEdit>("edName"); }
    void TypeAndConfirm(const QString& text)
    {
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

    storeList.vledPresetNameSelectCell(3);
    EXPECT_EQ(Name().text(), "Hall");
    TypeAndConfirm("Fourteen chars");
    EXPECT_EQ(recallList.PresetListText().substr(3 * 27 + 11, 14), "Fourteen chars");
    TypeAndConfirm(QStringLiteral("100% 会议室 long name"));
    EXPECT_EQ(host.stored.back().second, ToPresetNameBytes(QStringLiteral("100% 会议室 long name")));
}

TEST_F(PresetDialogs, RecallAsksForThePresetNumberAndRenamesNothing)
{
    const std::string before = recallList.PresetListText();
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

} // namespace

namespace {

TEST(FactoryResetConfirmation, OkResetsAndCancelSendsNothing)
{
    FakeEditorHost host;
    TfmFactory confirmation(host);
    confirmation.show();
    EXPECT_EQ(confirmation.FindComponentAs<LLabel>("lbMessage")->GetCaption(), "Are you Sure to Return Factory Default?");
    confirmation.FindComponentAs<LBitmapButton>("bnCancel")->Click();
    EXPECT_EQ(host.factoryResets, 0);
    EXPECT_FALSE(confirmation.isVisible());
    confirmation.show();
    confirmation.FindComponentAs<LBitmapButton>("btnOK")->Click();
    EXPECT_EQ(host.factoryResets, 1);
    EXPECT_FALSE(confirmation.isVisible());
}

} // namespace
