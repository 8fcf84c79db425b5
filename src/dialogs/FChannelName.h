#pragma once

#include "dialogs/EditorForm.h"
#include "protocol/Commands.h"

class LEdit;

// The name dialog of one input or output, opened from its name label on the block diagram.
// OK hands the typed name to the main window, which shows, stores and sends it, changed or not.
class TfmChannelName : public EditorForm {
    Q_OBJECT
public:
    explicit TfmChannelName(EditorHost& host);

    // The channel renamed: 0..7 an input, 8..15 an output, 18 the effect bus.
    void SetChannel(int channel);
    int GetChannel() const { return channel; }
    void SetName(const ChannelNameBytes& name);

    void FormActivate() override;
    void btnOKClick();
    void bnCancelClick();

protected:
    void FormShow() override;

private:
    LLabel* lbChannelName;
    LLabel* lbChannel;
    LEdit* edName;
    LBitmapButton* btnOK;
    LBitmapButton* bnCancel;
    int channel = 0;
};
