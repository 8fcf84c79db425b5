#pragma once

#include "dialogs/EditorForm.h"

// The preamplifier attenuation and phantom-power tool: drives the eight input preamplifiers
// directly. It neither reads nor writes the model, so it shows only what was last set here.
class TfmPhantomPotent : public EditorForm {
    Q_OBJECT
public:
    explicit TfmPhantomPotent(EditorHost& host);

    void isGainInAChange(QObject* sender);
    void rzbGainPhantomInAClick(QObject* sender);

private:
    void AddInputGroup(int input);
};
