#pragma once

#include "dialogs/EditorForm.h"

class LComboBox;

// The channel-copy dialog: every setting of one input to another, or of one output to another.
// It stays open, so several copies can follow; the picks are kept between showings.
class TfmCopy : public EditorForm {
    Q_OBJECT
public:
    explicit TfmCopy(EditorHost& host);

    // Both copy buttons; Tag 0 copies the inputs, Tag 1 the outputs.
    void bnInChCopyClick(QObject* sender);
    void bnExitClick();

protected:
    void FormShow() override;

private:
    LComboBox* cbInSource;
    LComboBox* cbInDestination;
    LComboBox* cbOutSource;
    LComboBox* cbOutDestination;
    LBitmapButton* bnInChCopy;
    LBitmapButton* bnOutChCopy;
    LBitmapButton* bnExit;
};
