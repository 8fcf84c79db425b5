#pragma once

#include "dialogs/EditorForm.h"

#include <array>

class LBitmapButton;

// The channel-link dialog: per side a triangle of buttons, one radio row per channel. In row y the
// button of column x down means channel y follows x (x < y) or leads (x = y). A channel that
// follows cannot be followed: its column is disabled in the rows below while it does.
class TfmLinkSel : public EditorForm {
    Q_OBJECT
public:
    explicit TfmLinkSel(EditorHost& host);

    // Presses the rows that a leader's stored mask lists, from the leader's own row down.
    void ShowLinkMask(int channel, int mask);
    // Overlay toggles shown for leaders only; every leader's page button gets its plain caption.
    void ShowLeaderChannels();
    // Every page button captioned from the pressed buttons.
    void ShowLinkCaptions();

    void bnSetClick();
    void bnExitClick();

    bool IsChanged() const { return changed; }

protected:
    void FormShow() override;

private:
    // side 0 the inputs, 1 the outputs; row and column 0..7 within the side.
    LBitmapButton* Button(int side, int row, int column) const;
    void RestoreStoredLinks();
    // The handler of every row below the first of a side; the sender's Tag is its column.
    void RowClick(int side, int row, QObject* sender);

    // Row-major per side: only column <= row exists.
    std::array<std::array<std::array<LBitmapButton*, 8>, 8>, 2> buttons{};
    LBitmapButton* bnSet;
    LBitmapButton* bnExit;
    bool changed = false;
};
