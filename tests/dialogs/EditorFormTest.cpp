#include "dialogs/FakeEditorHost.h"

#include "dialogs/FAbout.h"
#include "platform/LBitmapButton.h"

#include "support/EventLoop.h"

#include <gtest/gtest.h>

#include <QWindow>

namespace {

// A dialog lives as long as the program: closed, it is hidden, and opened again it is the dialog
// as it was.
TEST(EditorForm, AClosedDialogOpensAgainAsBefore)
{
    FakeEditorHost host;
    TfmAbout about(host);
    about.show();
    ASSERT_TRUE(WaitFor([&] { return about.windowHandle() && about.windowHandle()->isExposed(); }));
    const QSize size = about.size();
    const QString title = about.windowTitle();

    about.FindComponentAs<LBitmapButton>("btnOK")->Click();
    EXPECT_TRUE(WaitFor([&] { return !about.isVisible(); }));

    about.show();
    ASSERT_TRUE(WaitFor([&] { return about.windowHandle() && about.windowHandle()->isExposed(); }));
    EXPECT_EQ(about.size(), size);
    EXPECT_EQ(about.windowTitle(), title);
    EXPECT_EQ(about.grab().size(), size);
}

} // namespace
