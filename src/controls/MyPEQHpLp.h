#pragma once

#include "controls/LPeqBandEditor.h"

// A band editor for hosts: up to 15 bands in half decibels, five band types;
// the owner's values pass through single precision.
class TMyPEQHpLp : public LPeqBandEditor {
    Q_OBJECT
public:
    explicit TMyPEQHpLp(QWidget* parent = nullptr);
};
