// Storing and recalling a preset as a person does it: the real store and recall lists and the
// name window, shown modally with a running event loop and driven by clicks and keys, against
// the simulated processor.

#include "e2e/EditorAgainstSimulator.h"

#include "dialogs/FProcess.h"
#include "dialogs/FRecallPreset.h"
#include "dialogs/FStoreName.h"
#include "dialogs/FStorePreset.h"
#include "mainwindow/ControlCaption.h"
#include "platform/LBitmapButton.h"
#include "platform/LEdit.h"
#include "protocol/LUnitControl.h"
#include "protocol/NameBytes.h"
#include "support/ModalWindows.h"
#include "support/WindowInput.h"

#include <QTableWidget>

#include <functional>
#include <string>

namespace {

class PresetWindows : public EditorAgainstSimulator {
protected:
    // Clicks the main window's button and acts as the user while the list it opens runs
    // modally; a list the user leaves open is cancelled, so a failing step cannot hang the test.
    void UseList(const char* button, PresetListDialog& list, const std::function<void()>& user)
    {
        EXPECT_TRUE(ActInModalWindow(
            list, [&] { ClickOn(*main->FindComponentAs<QWidget>(button)); }, user, [&] { list.bnCancelClick(); }))
            << button << " opened no list";
    }

    void ClickRow(const PresetListDialog& list, int row)
    {
        auto& table = *list.FindComponentAs<QTableWidget>("vledPresetName");
        ClickOn(*table.viewport(), table.visualRect(table.model()->index(row, 1)).center());
    }

    // The name window is up and has the keyboard.
    bool NameWindowTakesTheKeyboard() const
    {
        return WaitFor([&] { return QGuiApplication::focusWindow() == WindowOf(NameWindow()); });
    }

    TfmStoreName& NameWindow() const { return *main->Dialogs().fmStoreName; }
    LEdit& NameEdit() const { return *NameWindow().FindComponentAs<LEdit>("edName"); }
    void ClickNameWindowButton(const char* name) const
    {
        ClickOn(*NameWindow().FindComponentAs<LBitmapButton>(name));
    }

    std::string SlotName(int preset) const
    {
        const zpt550sim::Bytes slot = device.PresetSlot(preset);
        return {slot.begin() + zpt550sim::StreamNameOffset, slot.begin() + zpt550sim::StreamNameOffset + 14};
    }

    bool OperationDone() const
    {
        return main->GetAckState() == AckState::AckIdle && !main->Dialogs().fmProcess->isVisible() &&
               !main->Dialogs().fmProcess->IsRunning();
    }
};

TEST_F(PresetWindows, StoreAndRecallCompleteThroughTheRealWindows)
{
    ConnectAndReadOut();
    const ModalWindowsWait waiting;
    TfmStorePreset& storeList = *main->Dialogs().fmStorePreset;

    UseList("bStore", storeList, [&] {
        ASSERT_TRUE(storeList.IsModal());
        ClickRow(storeList, 4);
        ASSERT_TRUE(NameWindowTakesTheKeyboard()) << "over the modal list";
        EXPECT_EQ(NameEdit().selectedText(), NameEdit().text());
        TypeText("x");
        EXPECT_EQ(NameEdit().text(), "x") << "the keys reach the name";
        ClickRow(storeList, 6);
        ASSERT_TRUE(NameWindowTakesTheKeyboard()) << "the list takes another pick while the name window is open";
        EXPECT_EQ(NameWindow().GetPresetIndex(), 6);
        EXPECT_EQ(NameEdit().selectedText(), NameEdit().text());
        ClickNameWindowButton("bnCancel");
        ASSERT_TRUE(WaitFor([&] { return !NameWindow().isVisible(); }));
        ASSERT_TRUE(storeList.isVisible());

        ClickRow(storeList, 4);
        ASSERT_TRUE(NameWindowTakesTheKeyboard()) << "the same row picks again";
        TypeText("Ha");
        // Another program takes the keyboard; a click on the name window's frame gives it back,
        // and the name goes on where it was.
        QWidget anotherProgram;
        anotherProgram.show();
        ASSERT_TRUE(ActivateByWindowManager(anotherProgram));
        ASSERT_TRUE(ActivateByWindowManager(NameWindow()));
        TypeText("ll");
        EXPECT_EQ(NameEdit().text(), "Hall");
        // The window manager minimises both windows and restores them: the store goes on.
        EXPECT_TRUE(MinimiseByWindowManager(storeList));
        EXPECT_TRUE(MinimiseByWindowManager(NameWindow()));
        EXPECT_EQ(storeList.GetModalResult(), mrNone) << "the list's run goes on";
        ASSERT_TRUE(NameWindow().isVisible());
        EXPECT_TRUE(RestoreByWindowManager(storeList));
        EXPECT_TRUE(RestoreByWindowManager(NameWindow()));
        EXPECT_EQ(NameEdit().text(), "Hall");
        ClickOn(NameEdit());
        ASSERT_TRUE(NameWindowTakesTheKeyboard());
        PressKey(Qt::Key_Return);
    });
    ASSERT_TRUE(WaitFor([&] { return OperationDone() && device.IsPresetStored(5); }));
    EXPECT_EQ(SlotName(5), "Hall          ");
    EXPECT_EQ(device.CurrentPreset(), 5);
    EXPECT_EQ(GetControlCaption(main->FindComponent("lbPstNum")), "U05");
    EXPECT_FALSE(storeList.isVisible());
    EXPECT_NE(main->Dialogs().fmRecallPreset->PresetListText().find("U05=  Hall          \r\n"), std::string::npos);

    TfmRecallPreset& recallList = *main->Dialogs().fmRecallPreset;
    UseList("bRecall", recallList, [&] {
        ASSERT_TRUE(recallList.IsModal());
        ClickRow(recallList, 7);
        ASSERT_TRUE(NameWindowTakesTheKeyboard());
        EXPECT_EQ(NameEdit().text(), "Lecture");
        EXPECT_FALSE(NameEdit().isEnabled());
        ClickNameWindowButton("btnOK");
    });
    ASSERT_TRUE(WaitFor([&] { return OperationDone() && device.CurrentPreset() == 7; }));
    ASSERT_TRUE(WaitFor([&] { return main->UnitControl().GetPresetName() == ToPresetNameBytes("Lecture"); }))
        << "the recalled preset is read back";
    EXPECT_EQ(main->GetCurrentPreset(), 7);
    EXPECT_EQ(GetControlCaption(main->FindComponent("lbPstName")), "Lecture       ");
    EXPECT_TRUE(main->IsOnline());
}

} // namespace
