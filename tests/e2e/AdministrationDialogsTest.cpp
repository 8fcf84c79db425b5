// The test-signal dialog, the preamplifier tool and the panel lock against the simulated
// processor on a pty pair.

#include "e2e/EditorAgainstSimulator.h"

#include "dialogs/FHidData.h"
#include "dialogs/FLockPassWord.h"
#include "dialogs/FLockSetup.h"
#include "dialogs/FPhantomPotent.h"
#include "dialogs/FTest.h"
#include "platform/LBitmapButton.h"
#include "platform/LComboBox.h"
#include "platform/LEdit.h"
#include "platform/LRadioButton.h"
#include "platform/LSlider.h"

#include "support/WidgetEvents.h"

#include <QAction>

namespace {

namespace layout = zpt550sim::layout;

// Reads a little-endian 16-bit word with its low byte at offset; bytes 0x05, 0x00 give 5. offset +
// 1 must lie inside the image.
std::uint16_t Word(const zpt550sim::UnitImage& image, std::size_t offset)
{
    return static_cast<std::uint16_t>(image[offset] | image[offset + 1] << 8);
}

class AdministrationDialogs : public EditorAgainstSimulator {
protected:
    // Opens the link as the scan would, with no window expected, until levels flow.
    void Connect()
    {
        // Clears the simulator's received frames so that LevelPolls counts only the polls of this
        // connection.
        device.ClearReceivedFrames();
        main->SetComPortName(path);
        main->OpenSerialLink();
        // Being online is not enough; two level polls show the editor has reached its regular
        // polling.
        ASSERT_TRUE(WaitFor([&] { return main->IsOnline() && LevelPolls() >= 2; }));
    }

    // Reads from the simulator's settings block, so the checks see what the processor holds rather
    // than the editor's model.
    std::uint16_t ProcessorSetting(std::size_t offset) const { return Word(device.Image(), layout::Settings + offset); }
};

TEST_F(AdministrationDialogs, TheTestSignalIsReadOutAndEveryChoiceReachesTheProcessor)
{
    // Seeds the processor with test signal 3 and sine index 5 before the read-out, so the dialog's
    // state can only come from reading them.
    zpt550sim::UnitImage image = device.Image();
    image[layout::Settings + layout::us::TestSignal] = 3;
    image[layout::Settings + layout::us::SineIndex] = 5;
    device.SetImage(image);
    ConnectAndReadOut();

    TfmTest& dialog = *main->Dialogs().fmTest;
    EXPECT_TRUE(dialog.FindComponentAs<LRadioButton>("rbSineWave")->isChecked());
    EXPECT_EQ(dialog.FindComponentAs<LComboBox>("cbSineFreq")->GetItemIndex(), 5);

    dialog.show();
    MouseClick(*dialog.FindComponentAs<LRadioButton>("rbWhiteNoise"));
    // The click changes the type to 2 in the processor, while the sine index keeps the 5 that was
    // read.
    EXPECT_TRUE(WaitFor([&] { return ProcessorSetting(layout::us::TestSignal) == 2; }));
    EXPECT_EQ(ProcessorSetting(layout::us::SineIndex), 5);
    dialog.hide();
}

TEST_F(AdministrationDialogs, ThePreampToolDrivesTheProcessorsInputs)
{
    ConnectAndReadOut();
    TfmPhantomPotent& tool = *main->Dialogs().fmPhantomPotent;
    tool.show();
    // The slider position -13 is expected as 13 in input 2's level byte, and the button click as 1
    // in input 7's phantom byte.
    tool.FindComponentAs<LSlider>("isGainInC")->SetPosition(-13);
    MouseClick(*tool.FindComponentAs<LBitmapButton>("rzbGainPhantomInH"));
    EXPECT_TRUE(WaitFor([&] {
        const zpt550sim::UnitImage image = device.Image();
        return image[layout::Input(2) + layout::in::Level] == 13 && image[layout::Input(7) + layout::in::Phantom] == 1;
    }));
    tool.hide();
}

TEST_F(AdministrationDialogs, ALockedPanelAsksForItsPasswordAtTheNextConnect)
{
    Connect();
    // The traffic log records only while visible, and the password check below relies on its
    // lines.
    main->Dialogs().fmHidData->show();
    // Answers the first modal run, the one the Lock action opens, by clicking OK and waiting for
    // that form to hide before returning.
    modals.Answer([](const ModalRequest& request) {
        MouseClick(*request.form->FindComponentAs<LBitmapButton>("btnOK"));
        WaitFor([&] { return !request.form->isVisible(); });
        return int(mrNone);
    });
    main->FindComponentAs<QAction>("Lock")->trigger();
    ASSERT_TRUE(WaitFor([&] { return !main->HasLink(); })) << "locking drops the link";
    EXPECT_TRUE(device.IsPanelLocked());
    // Picks out the log lines carrying the lock request, which contain the byte 2F.
    const QStringList sentLock = main->Dialogs().fmHidData->Lines().filter(" 2F ");
    ASSERT_FALSE(sentLock.isEmpty());
    EXPECT_FALSE(sentLock.join('\n').contains("37 31 36 32")) << "the password never shows in the log";

    // Replaces the entry's selection with the digits and presses Return to submit; the key codes
    // are only right for digit characters.
    auto typed = [](const ModalRequest& request, const char* password) {
        auto* entry = request.form->FindComponentAs<LEdit>("edName");
        entry->selectAll();
        for (const char* c = password; *c; ++c)
            KeyPress(*entry, Qt::Key_0 + (*c - '0'), QString(QChar(*c)));
        KeyPress(*entry, Qt::Key_Return);
    };
    // At the next connect the prompt first gets 1234, which is refused, then the progress window
    // is answered, then 7162 is typed.
    modals.Answer([&](const ModalRequest& request) {
        EXPECT_EQ(request.formName, "fmLockPassWord");
        // Queued before typing, so the error box after the refused try finds an answer waiting.
        modals.Answer(mrOk);
        typed(request, "1234");
        // Waits until that queued answer has been used, which means the refusal has been shown.
        WaitFor([&] { return modals.Pending() == 0; });
        // The read-out goes on, with its progress window, once the processor has taken the password.
        AnswerTheProgressWindow();
        typed(request, "7162");
        WaitFor([&] { return !request.form->isVisible(); });
        return int(mrNone);
    });
    Connect();
    const std::vector<ModalRequest>& requests = modals.Requests();
    // Requests keeps every modal run, so the refusal's message is searched for among all of them.
    EXPECT_TRUE(std::any_of(requests.begin(), requests.end(),
                            [](const ModalRequest& r) { return r.text == "Password Error!!"; }));
    main->Dialogs().fmHidData->hide();
}

} // namespace
