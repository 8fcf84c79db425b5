#pragma once

#include "dialogs/EditorForm.h"

#include <array>

class LComboBox;
class LRadioButton;

// The test-signal dialog: the processor's analog inputs, or pink noise, white noise or a sine
// in place of them. Every choice goes to the processor at once; the dialog keeps no value.
class TfmTest : public EditorForm {
    Q_OBJECT
public:
    explicit TfmTest(EditorHost& host);

    // Shows the model's test signal while the main window refreshes; a type beyond the four
    // and a sine index beyond the list change nothing.
    void ShowTestSignal(int type, int sineIndex);

    void rbAnalogInClick(QObject* sender);
    void cbSineFreqSelect();
    void bnExitClick();

protected:
    void FormShow() override;

private:
    void SendWorkMode(int type, int sineIndex);

    std::array<LRadioButton*, 4> signalButtons;
    LComboBox* cbSineFreq;
    LBitmapButton* bnExit;
};
