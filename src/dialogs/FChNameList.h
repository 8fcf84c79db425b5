#pragma once

#include "dialogs/EditorForm.h"

#include <array>

class LEdit;

// The names of the eight inputs, the eight outputs and the effect bus in one window; OK writes
// back the names whose boxes changed since the window was shown.
class TfmChNameList : public EditorForm {
    Q_OBJECT
public:
    explicit TfmChNameList(EditorHost& host);

    void btnOKClick();
    void btnCancelClick();

protected:
    void FormShow() override;

private:
    // Inputs A..H, outputs 1..8, then the effect bus: the order names are written back in.
    static constexpr std::size_t BoxCount = 17;
    static int ChannelOfBox(std::size_t box);

    std::array<LEdit*, BoxCount> boxes{};
    // What each box showed when the window was shown.
    std::array<QString, BoxCount> shown;
    LBitmapButton* btnOK;
    LBitmapButton* btnCancel;
};
