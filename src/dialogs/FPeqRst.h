#pragma once

#include "dialogs/EditorForm.h"

// The EQ reset confirmation: OK sets every EQ band of the channel it was given back to its default.
class TfmPeqRst : public EditorForm {
    Q_OBJECT
public:
    explicit TfmPeqRst(EditorHost& host);

    // The channel whose EQ the next OK resets: 0 to 15, or 18 for the effect bus.
    void SetChannel(int channelIndex) { channel = channelIndex; }
    int GetChannel() const { return channel; }

    void btnOKClick();
    void btnExitClick();

protected:
    void FormShow() override;

private:
    int channel = 0;
    LLabel* lbReset;
    LBitmapButton* btnOK;
    LBitmapButton* btnCancel;
};
