// The name dialogs select the whole name when they become the editor's active window, so that
// typing replaces it. When the editor comes back from another program, or a dialog from
// minimised, the box keeps its text, caret and selection. Every activation here is the window
// system's own; another program is a window outside the editor's forms.

#include "dialogs/FakeEditorHost.h"

#include "dialogs/FChannelName.h"
#include "dialogs/FRecallPreset.h"
#include "dialogs/FStoreName.h"
#include "dialogs/FStorePreset.h"
#include "platform/LEdit.h"
#include "protocol/NameBytes.h"
#include "support/EventLoop.h"
#include "support/WindowInput.h"

#include <QTableWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

constexpr int InputC = 2;

class NameBoxActivation : public ::testing::Test {
protected:
    void SetUp() override
    {
        nameDialog.SetLists(storeList, recallList);
        storeList.SetNameDialog(nameDialog);
        recallList.SetNameDialog(nameDialog);
        anotherProgram.resize(200, 100);
        anotherForm.resize(200, 100);
        anotherProgram.show();
        anotherForm.show();
    }

public:
    // The store list's row of U03 picked with a click: the name dialog opens over it.
    EditorForm& OpenStoreName()
    {
        storeList.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&storeList));
        auto& table = *storeList.FindComponentAs<QTableWidget>("vledPresetName");
        ClickOn(*table.viewport(), table.visualRect(table.model()->index(2, 1)).center());
        return nameDialog;
    }

    EditorForm& OpenChannelName()
    {
        channelName.SetChannel(InputC);
        channelName.SetName(ToChannelNameBytes("Vox"));
        channelName.show();
        return channelName;
    }

protected:
    // The dialog open with the keyboard and its name selected; "Room A" typed over the name and
    // its last letter selected.
    static void TypeInto(EditorForm& dialog)
    {
        LEdit& box = *dialog.FindComponentAs<LEdit>("edName");
        ASSERT_TRUE(WaitFor([&] { return QGuiApplication::focusWindow() == WindowOf(dialog); }));
        ASSERT_EQ(box.selectedText(), box.text()) << "shown, the dialog selects the whole name";
        TypeText("Room");
        PressKey(Qt::Key_End);
        TypeText(" A");
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Left, Qt::ShiftModifier);
        ASSERT_EQ(box.selectedText(), "A");
    }

    // Closed, with the list under it; the window system gives the keyboard to another window.
    void Close(EditorForm& dialog)
    {
        dialog.hide();
        storeList.hide();
        EXPECT_TRUE(ActivateByWindowManager(anotherProgram));
    }

    // What the box holds: text, caret and selection.
    static std::string Box(const EditorForm& dialog)
    {
        const LEdit& box = *dialog.FindComponentAs<LEdit>("edName");
        return box.text().toStdString() + " caret " + std::to_string(box.cursorPosition()) + " selected \"" +
               box.selectedText().toStdString() + '"';
    }

    FakeEditorHost host;
    TfmStorePreset storeList{host};
    TfmRecallPreset recallList{host};
    TfmStoreName nameDialog{host};
    TfmChannelName channelName{host};
    QWidget anotherProgram;
    LForm anotherForm;
};

struct NameDialog {
    const char* name;
    EditorForm& (NameBoxActivation::*open)();
};

const NameDialog NameDialogs[] = {
    {"store name", &NameBoxActivation::OpenStoreName},
    {"channel name", &NameBoxActivation::OpenChannelName},
};

struct WayBack {
    const char* name;
    std::function<void(QWidget& anotherProgram, QWidget& anotherForm, EditorForm& dialog)> go;
};

TEST_F(NameBoxActivation, ComingBackToTheEditorKeepsWhatWasTyped)
{
    const WayBack ways[] = {
        {"from another program",
         [](QWidget& program, QWidget&, EditorForm& dialog) {
             EXPECT_TRUE(ActivateByWindowManager(program));
             EXPECT_TRUE(ActivateByWindowManager(dialog));
         }},
        {"minimised while another program had the keyboard, restored",
         [](QWidget& program, QWidget&, EditorForm& dialog) {
             EXPECT_TRUE(MinimiseByWindowManager(dialog));
             EXPECT_TRUE(ActivateByWindowManager(program));
             EXPECT_TRUE(RestoreByWindowManager(dialog));
             EXPECT_TRUE(ActivateByWindowManager(dialog));
         }},
        {"minimised while another of the editor's windows had the keyboard, restored",
         [](QWidget&, QWidget& form, EditorForm& dialog) {
             EXPECT_TRUE(MinimiseByWindowManager(dialog));
             EXPECT_TRUE(ActivateByWindowManager(form));
             EXPECT_TRUE(RestoreByWindowManager(dialog));
             EXPECT_TRUE(ActivateByWindowManager(dialog));
         }},
    };
    for (const NameDialog& nameDialogCase : NameDialogs) {
        for (const WayBack& way : ways) {
            SCOPED_TRACE(std::string(nameDialogCase.name) + ", " + way.name);
            EditorForm& dialog = (this->*nameDialogCase.open)();
            TypeInto(dialog);
            const std::string typed = Box(dialog);
            way.go(anotherProgram, anotherForm, dialog);
            EXPECT_EQ(Box(dialog), typed);
            TypeText("B");
            EXPECT_EQ(dialog.FindComponentAs<LEdit>("edName")->text(), "Room B") << "the keys went on where they were";
            Close(dialog);
        }
    }
}

TEST_F(NameBoxActivation, ReachedFromAnotherOfTheEditorsWindowsTheNameIsSelected)
{
    for (const NameDialog& nameDialogCase : NameDialogs) {
        SCOPED_TRACE(nameDialogCase.name);
        EditorForm& dialog = (this->*nameDialogCase.open)();
        TypeInto(dialog);
        EXPECT_TRUE(ActivateByWindowManager(anotherForm));
        EXPECT_TRUE(ActivateByWindowManager(dialog));
        EXPECT_EQ(Box(dialog), "Room A caret 6 selected \"Room A\"") << "typing replaces the name";
        Close(dialog);
    }
}

// The store list hands the keyboard on to the name dialog open over it: back from another
// program through the list, the name is as it was; from another of the editor's windows, selected.
TEST_F(NameBoxActivation, TheStoreListHandsTheKeyboardOnAsItCame)
{
    EditorForm& dialog = OpenStoreName();
    TypeInto(dialog);
    const std::string typed = Box(dialog);

    EXPECT_TRUE(ActivateByWindowManager(anotherProgram));
    storeList.activateWindow();
    ASSERT_TRUE(WaitFor([&] { return QGuiApplication::focusWindow() == WindowOf(dialog); }));
    EXPECT_EQ(Box(dialog), typed) << "back from another program";

    EXPECT_TRUE(ActivateByWindowManager(anotherForm));
    storeList.activateWindow();
    ASSERT_TRUE(WaitFor([&] { return QGuiApplication::focusWindow() == WindowOf(dialog); }));
    EXPECT_EQ(Box(dialog), "Room A caret 6 selected \"Room A\"") << "from another of the editor's windows";
}

} // namespace
