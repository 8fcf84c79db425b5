#pragma once

#include "controls/LPeqBandEditor.h"

// A band editor for hosts: up to 50 bands, gain in tenths of a dB, nine band types
// (peak, shelves, first- and second-order high and low passes, two all-pass filters).
class TMyPEQType8 : public LPeqBandEditor {
    Q_OBJECT
public:
    explicit TMyPEQType8(QWidget* parent = nullptr);
};
