#include "dialogs/FakeEditorHost.h"

#include "dialogs/EditorDialogs.h"
#include "platform/LForm.h"

#include <gtest/gtest.h>

namespace {

TEST(DialogFrames, NoDialogOffersMinimisingOrMaximising)
{
    FakeEditorHost host;
    EditorDialogs dialogs;
    dialogs.Create(host);
    int dialogCount = 0;
    for (const LForm* form : dialogs.All()) {
        // The windows the user sizes (the logs and documents) are no dialogs.
        if (form->minimumSize() != form->maximumSize())
            continue;
        ++dialogCount;
        EXPECT_FALSE(form->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint))
            << form->objectName().toStdString();
    }
    EXPECT_GT(dialogCount, 20);
}

} // namespace
