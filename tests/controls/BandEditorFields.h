#pragma once

#include "controls/LPeqBandEditor.h"
#include "platform/LEdit.h"

#include "support/WidgetEvents.h"

#include <gtest/gtest.h>

// A band editor's three value boxes by name, and typing into them as a user does.

enum class Field { Frequency, Q, Gain };
enum class CommitBy { Enter, Leaving };

inline LEdit* Box(LPeqBandEditor& editor, int row, Field field)
{
    switch (field) {
    case Field::Frequency:
        return editor.FrequencyBox(row);
    case Field::Q:
        return editor.QBox(row);
    case Field::Gain:
        break;
    }
    return editor.GainBox(row);
}

inline double Value(const LPeqBandEditor& editor, int row, Field field)
{
    switch (field) {
    case Field::Frequency:
        return editor.GetFreqValue(row);
    case Field::Q:
        return editor.GetQValue(row);
    case Field::Gain:
        break;
    }
    return editor.GetGainValue(row);
}

// Replaces the box's text with the caret at the start, then commits it.
inline void Type(LPeqBandEditor& editor, int row, Field field, const QString& text, CommitBy commit = CommitBy::Enter)
{
    LEdit* box = Box(editor, row, field);
    ASSERT_NE(box, nullptr);
    box->setText(text);
    box->setCursorPosition(0);
    if (commit == CommitBy::Enter)
        KeyPress(*box, Qt::Key_Return);
    else
        FocusOut(*box);
}
