// Renaming channels as a person does it, against the simulated processor: a name label of the
// block diagram opens the real name window, and the real name list opens from the menu.

#include "e2e/EditorAgainstSimulator.h"

#include "dialogs/FChNameList.h"
#include "dialogs/FChannelName.h"
#include "platform/LBitmapButton.h"
#include "platform/LEdit.h"
#include "platform/LLabel.h"
#include "protocol/LUnitControl.h"
#include "protocol/NameBytes.h"
#include "support/ModalWindows.h"
#include "support/WindowInput.h"

#include <QAction>

#include <string_view>

namespace {

namespace layout = zpt550sim::layout;

class ChannelNameWindows : public EditorAgainstSimulator {
protected:
    // Takes up to 8 bytes of the name record at the given offset, stopping at the first zero; a
    // name of 8 bytes has no terminator and is taken whole.
    std::string NameInProcessor(std::size_t record) const
    {
        const zpt550sim::UnitImage image = device.Image();
        const auto begin = image.begin() + static_cast<std::ptrdiff_t>(record);
        return {begin, std::find(begin, begin + 8, 0)};
    }
    QString LabelText(const char* name) const { return main->FindComponentAs<LLabel>(name)->GetCaption(); }
    QString Hint(const char* name) const { return main->FindComponentAs<LBitmapButton>(name)->toolTip(); }
    // True once the editor is idle on acknowledgements, online, and its image copy matches the
    // simulator's byte for byte; this tells when a re-read has finished.
    bool ReadBack() const
    {
        const zpt550sim::UnitImage image = device.Image();
        return main->GetAckState() == AckState::AckIdle && main->IsOnline() &&
               std::equal(image.begin(), image.end(), main->UnitControl().GetImage().begin());
    }
};

TEST_F(ChannelNameWindows, NamesTypedInTheRealWindowsReachTheProcessorAndSurviveARead)
{
    ConnectAndReadOut();
    const ModalWindowsWait waiting;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    // The matrix menu button brings the block diagram into view so that the label can be clicked.
    ClickOn(*main->FindComponentAs<LBitmapButton>("rzbMenuMatrix"));
    LLabel& label = *main->FindComponentAs<LLabel>("lbMatrixChNameOut2");
    ASSERT_TRUE(label.isVisible()) << "the block diagram is on view";

    TfmChannelName& nameWindow = *main->Dialogs().fmChannelName;
    // The first step opens the name window by clicking the label, the second types in it, and the
    // third closes it.
    EXPECT_TRUE(ActInModalWindow(
        nameWindow, [&] { ClickOn(label); },
        [&] {
            ASSERT_TRUE(WaitFor([&] { return QGuiApplication::focusWindow() == WindowOf(nameWindow); }));
            // The window opens with the label's current name selected, so typing replaces it.
            EXPECT_EQ(nameWindow.FindComponentAs<LEdit>("edName")->selectedText(), "Out2");
            TypeText("Stage");
            // Another program takes the keyboard and gives it back: the name goes on.
            QWidget anotherProgram;
            anotherProgram.show();
            ASSERT_TRUE(ActivateByWindowManager(anotherProgram));
            ASSERT_TRUE(ActivateByWindowManager(nameWindow));
            TypeText(" L");
            PressKey(Qt::Key_Return);
        },
        [&] { nameWindow.close(); }));
    EXPECT_FALSE(nameWindow.isVisible());
    // The new name appears on the diagram label, as the hint of the output's menu button and in
    // the processor's output record at Output(1).
    EXPECT_EQ(LabelText("lbMatrixChNameOut2"), "Stage L");
    EXPECT_EQ(Hint("rzbMenuOut2"), "Stage L");
    EXPECT_TRUE(WaitFor([&] { return NameInProcessor(layout::Output(1)) == "Stage L"; }));

    TfmChNameList& list = *main->Dialogs().fmChNameList;
    EXPECT_TRUE(ActInModalWindow(
        list, [&] { main->FindComponentAs<QAction>("ChNameList")->trigger(); },
        [&] {
            // The whole box is selected so that typing replaces the old name.
            LEdit& box = *list.FindComponentAs<LEdit>("edMatrixChNameInB");
            ClickOn(box);
            box.selectAll();
            TypeText("Vox");
            ClickOn(*list.FindComponentAs<LBitmapButton>("btnOK"));
        },
        [&] { list.close(); }));
    EXPECT_EQ(LabelText("lbMatrixChNameInB"), "Vox");
    EXPECT_TRUE(WaitFor([&] { return NameInProcessor(layout::Input(1)) == "Vox"; }));

    // The model forgets both names quietly; reading the processor again brings them back.
    main->SetRefreshing(true);
    // With refreshing set, channels 9 and 1 get their earlier names in the model without anything
    // being sent, so only a re-read can bring back the processor's names.
    main->UnitControl().SetChannelName(9, ToChannelNameBytes("Out2"));
    main->UnitControl().SetChannelName(1, ToChannelNameBytes("In2"));
    main->SetRefreshing(false);
    // Reads the processor again; ReadBack then waits until the whole image matches.
    main->ResyncAfterLink();
    ASSERT_TRUE(WaitFor([&] { return ReadBack(); })) << "the re-read";
    // The name read from the processor replaces the one set quietly in the model.
    EXPECT_EQ(NameText(main->GetChannelName(9)), "Stage L");
    EXPECT_EQ(LabelText("lbMatrixChNameOut2"), "Stage L");
    EXPECT_EQ(Hint("rzbMenuInB"), "Vox");
}

} // namespace
