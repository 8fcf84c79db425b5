// The ways out of every dialog whose buttons are its ways out: the window manager's close and
// Escape take the path of its Cancel or Exit button, Enter presses the focused button or else
// the default one; the window manager's minimise is no way out.

#include "dialogs/FakeEditorHost.h"

#include "dialogs/FAbout.h"
#include "dialogs/FChNameList.h"
#include "dialogs/FChannelName.h"
#include "dialogs/FCopy.h"
#include "dialogs/FExit.h"
#include "dialogs/FFactory.h"
#include "dialogs/FIdSelect.h"
#include "dialogs/FInformation.h"
#include "dialogs/FLinkSel.h"
#include "dialogs/FLockPassWord.h"
#include "dialogs/FLockSetup.h"
#include "dialogs/FNetWorkScan.h"
#include "dialogs/FNetworkSetup.h"
#include "dialogs/FPeqRst.h"
#include "dialogs/FRecallPreset.h"
#include "dialogs/FStoreName.h"
#include "dialogs/FStorePreset.h"
#include "dialogs/FTest.h"
#include "platform/LBitmapButton.h"
#include "platform/LEdit.h"
#include "platform/ModalScript.h"

#include "support/EventLoop.h"
#include "support/ModalWindows.h"
#include "support/WindowInput.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

namespace {

using MakeForm = std::function<std::unique_ptr<EditorForm>(FakeEditorHost&)>;

template <typename Form>
MakeForm Make(std::function<void(Form&)> prepare = {})
{
    return [prepare](FakeEditorHost& host) {
        auto form = std::make_unique<Form>(host);
        if (prepare)
            prepare(*form);
        return std::unique_ptr<EditorForm>(std::move(form));
    };
}

struct Case {
    const char* dialog;
    MakeForm make;
    // The button whose path Escape and the window manager's close take.
    const char* cancel;
    // What Enter presses with the focus where the dialog puts it; null when Enter there
    // belongs to a box and no button is pressed.
    const char* enter;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.dialog;
}

// Everything a way out can do to the editor, in one text so that two ways compare whole.
std::string Outcome(const FakeEditorHost& host, const EditorForm& form)
{
    std::ostringstream text;
    text << "visible " << form.isVisible() << ", result " << form.GetModalResult() << ", sent";
    for (const std::uint8_t code : host.SentCodes())
        text << ' ' << int(code);
    text << ", exit confirmed " << (host.exitConfirmed ? int(*host.exitConfirmed) : -1) << ", main closed "
         << host.closeRequests << ", offline " << host.offlineRequests << ", link controls "
         << host.linkControlsEnabled << ", disconnects " << host.disconnectRequests << ", scans "
         << host.addressConnects << ", stored " << host.stored.size() << ", recalled " << host.recalled.size()
         << ", factory resets " << host.factoryResets << ", EQ resets " << host.eqResets.size() << ", names "
         << host.namesSet.size() << ", messages " << host.information.size() << ", model calls "
         << host.moduleCalls.size();
    return text.str();
}

class DialogWaysOut : public ::testing::TestWithParam<Case> {
protected:
    // A fresh editor and dialog, the dialog running modally as the editor runs it and holding the
    // keyboard; the way acts on it from the dialog's own run, and what it did is returned.
    std::string Leave(const std::function<void(EditorForm&)>& way)
    {
        FakeEditorHost host;
        std::unique_ptr<EditorForm> form = GetParam().make(host);
        const ModalWindowsWait waiting;
        std::string outcome;
        QTimer::singleShot(0, form.get(), [&] {
            // What the dialog opens in turn is answered, not waited for.
            const ModalScript answers;
            EXPECT_TRUE(WaitFor([&] { return form->isActiveWindow(); }));
            way(*form);
            outcome = Outcome(host, *form);
            // A way that leaves the dialog open, or a failing one, ends the run here.
            form->hide();
        });
        ShowModal(*form);
        return outcome;
    }
    static void Click(EditorForm& form, const char* button)
    {
        ASSERT_NE(form.FindComponentAs<LBitmapButton>(button), nullptr) << button;
        form.FindComponentAs<LBitmapButton>(button)->Click();
    }
};

TEST_P(DialogWaysOut, TheWindowManagersCloseAndEscapeTakeTheCancelButtonsPath)
{
    const std::string cancelled = Leave([](EditorForm& form) { Click(form, GetParam().cancel); });
    EXPECT_NE(cancelled.find("visible 0"), std::string::npos) << cancelled;
    EXPECT_EQ(Leave([](EditorForm& form) { CloseByWindowManager(form); }), cancelled);
    EXPECT_EQ(Leave([](EditorForm& form) { QTest::keyClick(WindowOf(form), Qt::Key_Escape); }), cancelled);
}

TEST_P(DialogWaysOut, EnterPressesTheFocusedButtonOrTheDefaultOne)
{
    const char* enter = GetParam().enter;
    const std::string expected = Leave([enter](EditorForm& form) {
        if (enter)
            Click(form, enter);
    });
    EXPECT_EQ(Leave([](EditorForm& form) { QTest::keyClick(WindowOf(form), Qt::Key_Return); }), expected);
    EXPECT_EQ(Leave([](EditorForm& form) { QTest::keyClick(WindowOf(form), Qt::Key_Enter, Qt::KeypadModifier); }),
              expected);

    const std::string cancelled = Leave([](EditorForm& form) { Click(form, GetParam().cancel); });
    EXPECT_EQ(Leave([](EditorForm& form) {
                  form.FindComponentAs<QWidget>(GetParam().cancel)->setFocus();
                  QTest::keyClick(WindowOf(form), Qt::Key_Return);
              }),
              cancelled)
        << "the focused button";
}

// What the user typed: a restored dialog must not have loaded itself again over it.
void TypeInEveryBox(EditorForm& form)
{
    for (LEdit* box : form.findChildren<LEdit*>())
        if (box->isVisible() && box->isEnabled() && !box->isReadOnly())
            box->setText(box->text() + '1');
}

// Where the dialog stands and what it shows.
std::string Shown(const EditorForm& form)
{
    std::ostringstream text;
    text << form.pos().x() << ',' << form.pos().y() << ' ' << form.windowTitle().toStdString();
    for (const LEdit* box : form.findChildren<LEdit*>())
        text << " [" << box->text().toStdString() << ']';
    return text.str();
}

TEST_P(DialogWaysOut, MinimisedAndRestoredTheDialogIsAsItWasUntilItIsLeft)
{
    const std::string cancelled = Leave([](EditorForm& form) {
        TypeInEveryBox(form);
        Click(form, GetParam().cancel);
    });
    EXPECT_EQ(Leave([](EditorForm& form) {
                  TypeInEveryBox(form);
                  // Where the user dragged it, away from where it opened.
                  form.move(form.pos() + QPoint(40, 30));
                  const std::string before = Shown(form);
                  EXPECT_TRUE(MinimiseByWindowManager(form));
                  EXPECT_TRUE(form.IsModal()) << "minimised, the dialog's run goes on";
                  EXPECT_EQ(form.GetModalResult(), mrNone);
                  EXPECT_TRUE(RestoreByWindowManager(form));
                  EXPECT_EQ(Shown(form), before);
                  Click(form, GetParam().cancel);
              }),
              cancelled);
}

const Case Cases[] = {
    {"exit confirmation", Make<TfmExit>(), "btnCancel", "btnOK"},
    {"information", Make<TfmInformation>(), "btnOK", "btnOK"},
    {"about", Make<TfmAbout>(), "btnOK", "btnOK"},
    {"EQ reset", Make<TfmPeqRst>([](TfmPeqRst& form) { form.SetChannel(10); }), "btnCancel", "btnOK"},
    {"factory reset", Make<TfmFactory>(), "bnCancel", "btnOK"},
    {"unlock prompt", Make<TfmLockPassWord>(), "bnCancel", "btnOK"},
    {"lock setup", Make<TfmLockSetup>(), "btnExit", "btnOK"},
    {"scan", Make<TfmNetwork>(), "btnExit", "btnOK"},
    {"store list", Make<TfmStorePreset>(), "bnCancel", nullptr},
    {"recall list", Make<TfmRecallPreset>(), "bnCancel", nullptr},
    {"preset name", Make<TfmStoreName>([](TfmStoreName& form) { form.SetStoreMode(true); }), "bnCancel", "btnOK"},
    {"channel name", Make<TfmChannelName>(), "bnCancel", "btnOK"},
    {"channel name list", Make<TfmChNameList>(), "btnCancel", "btnOK"},
    {"device ID", Make<TfmIdSelect>(), "bnExit", nullptr},
    {"ID and address", Make<TfmNetworkSetup>(), "bnExit", nullptr},
    {"channel link", Make<TfmLinkSel>(), "bnExit", "bnSet"},
    {"channel copy", Make<TfmCopy>(), "bnExit", nullptr},
    {"test signal", Make<TfmTest>(), "bnExit", nullptr},
};

INSTANTIATE_TEST_SUITE_P(EveryDialog, DialogWaysOut, ::testing::ValuesIn(Cases), [](const auto& info) {
    std::string name = info.param.dialog;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
});

} // namespace
