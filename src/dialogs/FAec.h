#pragma once

#include "dialogs/EditorForm.h"

// The echo-cancellation dialog; for now the read-outs of its register test panels.
class TfmAec : public TitledDialog {
    Q_OBJECT
public:
    explicit TfmAec(EditorHost& host);

    // A DSP register value and a codec register value as the processor read them.
    void ShowDspRegister(std::uint16_t value);
    void ShowCodecRegister(std::uint8_t value);

private:
    LLabel* lbReadData;
    LLabel* lbCsReadData;
};
