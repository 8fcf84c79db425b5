#include "support/EditorFixture.h"

#include "dialogs/Rs232CodeBuilder.h"
#include "platform/LComboBox.h"
#include "support/WidgetEvents.h"

#include <QAction>

namespace {

class Rs232HelpItem : public EditorFixture {
protected:
    // Opens the builder from the Help menu and lets act work on it while it is shown.
    QString OpenBuilder(const std::function<void(Rs232CodeBuilder&)>& act)
    {
        QString opened;
        modals.Answer([&](const ModalRequest& request) {
            opened = request.formName;
            auto* builder = qobject_cast<Rs232CodeBuilder*>(request.form.data());
            if (builder && WaitFor([&] { return builder->isVisible(); }))
                act(*builder);
            request.form->close();
            return int(mrNone);
        });
        main->FindComponentAs<QAction>("Rs232Code")->trigger();
        return opened;
    }
};

} // namespace

// From the Help menu, keys in the shown builder compose a code; the builder keeps it for the
// next opening, and the other language opens the other window.
TEST_F(Rs232HelpItem, OpensTheBuilderOfTheLanguageWhichKeepsItsCodeBetweenOpenings)
{
    StartInDemoMode();
    const QString first = OpenBuilder([](Rs232CodeBuilder& builder) {
        LComboBox* types = builder.List(Rs232CodeTypes::Selector::cbType);
        types->setFocus();
        KeyPress(*types, Qt::Key_Down);
        LComboBox* inOut = builder.List(Rs232CodeTypes::Selector::cb1InOutSel);
        inOut->setFocus();
        KeyPress(*inOut, Qt::Key_Down);
        Spin(10);
    });
    EXPECT_EQ(first, "fmRs232CmdEnglish");

    QString code;
    OpenBuilder([&](Rs232CodeBuilder& builder) { code = builder.CodeText(); });
    EXPECT_EQ(code, "7B7D01410100007D7B") << "Gain Control, Output";

    main->ChineseSimplifiedClick(main->FindComponentAs<QAction>("ChineseSimplified"));
    QString caption;
    EXPECT_EQ(OpenBuilder([&](Rs232CodeBuilder& builder) {
                  caption = builder.windowTitle();
                  code = builder.CodeText();
              }),
              "fmRs232Cmd");
    EXPECT_EQ(caption, "232通讯协议代码");
    EXPECT_EQ(code, "7B7D01400000007D7B") << "the Chinese window has a state of its own";
    EXPECT_EQ(main->FindComponentAs<QAction>("Rs232Code")->text(), "232通讯协议代码表");
    EXPECT_EQ(modals.Unexpected(), 0);
}
