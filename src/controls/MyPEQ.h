#pragma once

#include "controls/LPeqBandEditor.h"

// The plainest band editor for hosts: up to 15 bands in half decibels, three band types, spin
// buttons on the value boxes, a bypass check box per row and a header of captions. It offers
// no whole-row setter, highlight, language change, colour properties or mouse events.
class TMyPEQ : public LPeqBandEditor {
    Q_OBJECT
public:
    explicit TMyPEQ(QWidget* parent = nullptr);

private:
    using LPeqBandEditor::ChangeLanguage;
    using LPeqBandEditor::OnEditMouseDown;
    using LPeqBandEditor::OnPeqTypeMouseWheel;
    using LPeqBandEditor::SetBypassBackColor;
    using LPeqBandEditor::SetEditBackColor;
    using LPeqBandEditor::SetEqParamValue;
    using LPeqBandEditor::SetLabelColor;
    using LPeqBandEditor::SetNowIndex;
};
