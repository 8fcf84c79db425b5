#pragma once

#include "controls/LPeqBandEditor.h"

// The band editor of the main window: up to 50 bands, gain in tenths of a dB, seven band types
// (peak, shelves, cuts, two all-pass filters).
class TMyPEQAllpass : public LPeqBandEditor {
    Q_OBJECT
public:
    explicit TMyPEQAllpass(QWidget* parent = nullptr);
};
