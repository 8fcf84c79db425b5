#pragma once

#include "controls/LPeqBandEditor.h"

// A band editor for hosts: up to 50 bands, gain in tenths of a dB, five band types (peak, shelves, cuts);
// its texts use the shortest number forms.
class TMyPEQGain : public LPeqBandEditor {
    Q_OBJECT
public:
    explicit TMyPEQGain(QWidget* parent = nullptr);
};
