#pragma once

#include "dialogs/ModuleDialog.h"
#include "protocol/PackedRecords.h"

class LLed;
class LXYPlot;

// The effect-bus compressor dialog. It keeps no record: every move goes to the model through
// the main window, which also keeps the effect page's threshold in step.
class TfmComp : public ModuleDialog {
    Q_OBJECT
public:
    explicit TfmComp(EditorHost& host);

    // The bus compressor record as the model packs it; under the loading flag, and the LED off.
    void Preload(TwoWords compressor);

    void isThresholdChange(QObject* sender);
    void isAttackChange(QObject* sender);
    void isReleaseChange(QObject* sender);
    void isRatioChange(QObject* sender);

private:
    void DrawTransfer(int thresholdPosition, int ratioIndex);
    void SendUnlessLoading(int which, int value);

    LXYPlot* ipComp;
    LLed* ilrCompLed;
};
