#pragma once

#include "dialogs/EditorForm.h"

// The preamplifier attenuation and phantom-power tool.
class TfmPhantomPotent : public TitledDialog {
public:
    explicit TfmPhantomPotent(EditorHost& host) : TitledDialog(host, "fmPhantomPotent", "Phantom and  Potentiometer Control", Title::Fixed) {}
};
