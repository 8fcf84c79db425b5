#pragma once

#include "mainwindow/LinkedEditor.h"

// The window online over a scripted link, shown, for the tests that edit on its pages and read
// the frames the edits send.
class EditedPage : public LinkedEditor {
protected:
    void SetUp() override
    {
        LinkedEditor::SetUp();
        GoOnline();
        main->show();
    }

    template <typename T>
    T& Get(const QString& name) const
    {
        auto* control = main->FindComponentAs<T>(name);
        EXPECT_NE(control, nullptr) << name.toStdString();
        return *control;
    }
};
