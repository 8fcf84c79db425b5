#include "platform/LBitmapButton.h"
#include "platform/ModalScript.h"

#include "support/WindowInput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// A small dialog: its show handler captions it, its OK button ends it with mrOk.
class ConfirmForm : public LForm {
public:
    ConfirmForm()
    {
        setObjectName("fmExit");
        ok->setObjectName("btnOK");
        ok->OnClick = [this](QObject*) { SetModalResult(mrOk); };
    }
    int shows = 0;
    LBitmapButton* ok = new LBitmapButton(this);

protected:
    void showEvent(QShowEvent* event) override
    {
        LForm::showEvent(event);
        ++shows;
        setWindowTitle("Information");
    }
};

} // namespace

TEST(ModalScript, AnswersFormsAndMessagesInOrderAndRecordsThem)
{
    ModalScript script;
    ConfirmForm form;
    script.Answer([](const ModalRequest& request) {
              request.form->FindComponentAs<LBitmapButton>("BTNOK")->Click();
              return int(mrNone);
          })
        .Answer(mrNo)
        .Answer(mrCancel);

    EXPECT_EQ(ShowModal(form), mrOk);
    EXPECT_EQ(form.shows, 1);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(ShowMessage(nullptr, "Password Error!!", "Lock", MessageButtons::YesNo), mrNo);
    EXPECT_EQ(ShowModal(form), mrCancel);
    EXPECT_EQ(ShowMessage(nullptr, "Check Time Out!", "Lock"), mrCancel) << "nothing left to answer";

    ASSERT_EQ(script.Requests().size(), 4u);
    EXPECT_EQ(script.Requests()[0].formName, "fmExit");
    EXPECT_EQ(script.Requests()[0].caption, "Information");
    EXPECT_EQ(script.Requests()[1].form, nullptr);
    EXPECT_EQ(script.Requests()[1].text, "Password Error!!");
    EXPECT_EQ(script.Requests()[1].buttons, MessageButtons::YesNo);
    EXPECT_EQ(script.Unexpected(), 1);
}

TEST(ModalScript, RestoresThePreviousAnswererWhenItEnds)
{
    ModalScript outer;
    outer.Answer(mrYes);
    {
        ModalScript inner;
        inner.Answer(mrNo);
        EXPECT_EQ(ShowMessage(nullptr, "a", "b"), mrNo);
    }
    EXPECT_EQ(ShowMessage(nullptr, "a", "b"), mrYes);
    EXPECT_EQ(outer.Unexpected(), 0);
}

TEST(ModalLoop, EndsWithTheModalResultOrCancelWhenHidden)
{
    ConfirmForm form;
    QTimer::singleShot(0, &form, [&] {
        EXPECT_TRUE(form.IsModal());
        form.ok->Click();
    });
    EXPECT_EQ(ShowModal(form), mrOk);
    EXPECT_FALSE(form.IsModal());
    EXPECT_FALSE(form.isVisible());

    QTimer::singleShot(0, &form, [&] { form.close(); });
    EXPECT_EQ(ShowModal(form), mrCancel);
}

// The window manager minimises a window by hiding it; the window is still open. A modal run goes
// on through it (each step returns to the run's loop), and the window comes back as it was.
TEST(ModalLoop, AMinimisedFormStaysModalAndComesBackWhereItWas)
{
    ConfirmForm form;
    QPoint shownAt;
    QTimer::singleShot(0, &form, [&] {
        shownAt = form.pos();
        EXPECT_TRUE(MinimiseByWindowManager(form));
        QTimer::singleShot(0, &form, [&] {
            EXPECT_TRUE(form.IsModal());
            EXPECT_EQ(QApplication::activeModalWidget(), &form) << "the other windows stay blocked";
            EXPECT_TRUE(RestoreByWindowManager(form));
            QTimer::singleShot(0, &form, [&] {
                EXPECT_TRUE(form.isVisible());
                EXPECT_EQ(form.pos(), shownAt);
                form.ok->Click();
            });
        });
    });
    EXPECT_EQ(ShowModal(form), mrOk);
}

// A form its owner hides while it is minimised comes back restored the next time it is shown.
TEST(ModalLoop, AFormHiddenWhileMinimisedIsShownRestoredNextTime)
{
    ConfirmForm form;
    QTimer::singleShot(0, &form, [&] {
        EXPECT_TRUE(MinimiseByWindowManager(form));
        form.hide();
    });
    EXPECT_EQ(ShowModal(form), mrCancel);
    bool minimisedWhenShown = true;
    QTimer::singleShot(0, &form, [&] {
        minimisedWhenShown = form.isMinimized();
        form.ok->Click();
    });
    EXPECT_EQ(ShowModal(form), mrOk);
    EXPECT_FALSE(minimisedWhenShown);
}

// The window manager may minimise the window the form blocks as well; restored (its taskbar
// entry), that window brings the form back in front of it.
TEST(ModalLoop, RestoringAWindowItBlocksBringsAMinimisedFormBack)
{
    LForm owner;
    owner.show();
    ConfirmForm form;
    bool cameBack = false;
    QTimer::singleShot(0, &form, [&] {
        EXPECT_TRUE(MinimiseByWindowManager(form));
        EXPECT_TRUE(MinimiseByWindowManager(owner));
        QTimer::singleShot(0, &form, [&] {
            EXPECT_TRUE(RestoreByWindowManager(owner));
            cameBack = WaitFor([&] { return !form.isMinimized() && form.isActiveWindow(); });
            form.ok->Click();
        });
    });
    EXPECT_EQ(ShowModal(form), mrOk);
    EXPECT_TRUE(cameBack);
}

// A window manager that minimises windows one by one minimises a dialog, the dialog opened over
// it and the main window under both. Restored, the main window brings both back, the top one with
// the keyboard; when that one ends while the one under it is minimised again, that one comes back.
TEST(ModalLoop, AChainOfMinimisedModalFormsComesBackWhole)
{
    LForm mainWindow;
    mainWindow.show();
    ConfirmForm lower;
    ConfirmForm upper;
    bool chainCameBack = false;
    bool lowerCameBack = false;
    QTimer::singleShot(0, &lower, [&] {
        QTimer::singleShot(0, &upper, [&] {
            EXPECT_EQ(upper.windowHandle()->transientParent(), lower.windowHandle()) << "opened over the dialog";
            for (QWidget* window : std::initializer_list<QWidget*>{&upper, &lower, &mainWindow})
                EXPECT_TRUE(MinimiseByWindowManager(*window));
            QTimer::singleShot(0, &upper, [&] {
                EXPECT_TRUE(RestoreByWindowManager(mainWindow));
                chainCameBack = WaitFor([&] {
                    return !lower.isMinimized() && !upper.isMinimized() && upper.isActiveWindow();
                });
                EXPECT_TRUE(MinimiseByWindowManager(lower));
                upper.ok->Click();
            });
        });
        EXPECT_EQ(ShowModal(upper), mrOk);
        lowerCameBack = WaitFor([&] { return !lower.isMinimized() && lower.isActiveWindow(); });
        lower.ok->Click();
    });
    EXPECT_EQ(ShowModal(lower), mrOk);
    EXPECT_TRUE(chainCameBack);
    EXPECT_TRUE(lowerCameBack);
}

// Opened while another program is active, a form still belongs to the main window, so that the
// window system keeps the two together.
TEST(ModalLoop, AFormOpenedWhileNoWindowIsActiveBelongsToTheMainWindow)
{
    LForm other;
    other.show();
    LForm mainWindow;
    SetMainWindow(mainWindow);
    mainWindow.show();
    QApplication::setActiveWindow(nullptr);
    ConfirmForm form;
    QWindow* transientParent = nullptr;
    QTimer::singleShot(0, &form, [&] {
        transientParent = form.windowHandle()->transientParent();
        form.ok->Click();
    });
    EXPECT_EQ(ShowModal(form), mrOk);
    EXPECT_EQ(transientParent, mainWindow.windowHandle());
}

TEST(ModalLoop, AMinimisedMessageBoxStillWaitsForItsAnswer)
{
    QPointer<QMessageBox> box;
    QTimer::singleShot(0, [&] {
        box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_FALSE(box.isNull());
        EXPECT_TRUE(MinimiseByWindowManager(*box));
        QTimer::singleShot(0, [&] {
            ASSERT_FALSE(box.isNull()) << "the box is still open";
            EXPECT_EQ(QApplication::activeModalWidget(), box);
            EXPECT_TRUE(RestoreByWindowManager(*box));
            box->button(QMessageBox::No)->click();
        });
    });
    EXPECT_EQ(ShowMessage(nullptr, "Replace it?", "Save As", MessageButtons::YesNo), mrNo);
}
