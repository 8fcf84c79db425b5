#include "platform/LBitmapButton.h"
#include "platform/ModalScript.h"

#include <QTimer>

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
