#pragma once

#include "support/EditorFixture.h"

#include "protocol/CommandCode.h"
#include "protocol/LCmd.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// The editor started on a link environment of the test's choosing, its start-up scan left to
// run to its end (the dialog closes itself on success or shows "No Device found.").
class EditorScanFixture : public EditorFixture {
protected:
    // The fixture's own start-up is replaced by StartEditor.
    void SetUp() override {}

    void StartEditor(const LinkEnvironment& environment)
    {
        AnswerTheScanAndItsReadOut();
        main = std::make_unique<TfmMain>(environment, &hidBus);
        main->CreateDialogs();
        main->show();
    }

    // The next two modal windows: the scan dialog, answered once the scan has ended, and the
    // read-out's progress window, answered once it has closed. A quick connection can show the
    // progress window before the scan dialog's own modal run, so each is answered by its name;
    // any other window takes Cancel.
    void AnswerTheScanAndItsReadOut()
    {
        for (int window = 0; window < 2; ++window) {
            modals.Answer([this](const ModalRequest& request) {
                if (request.formName == "fmProcess")
                    return LetTheProgressWindowClose(request);
                if (request.formName != "fmNetwork")
                    return int(mrCancel);
                WaitFor([&] { return !request.form || request.form->GetModalResult() != mrNone || ScanExhausted(); },
                        30000);
                return int(mrNone);
            });
        }
    }

    bool ScanExhausted() const
    {
        return main && main->Dialogs().fmNetwork->ButtonsEnabled() &&
               main->Dialogs().fmNetwork->StatusText() == "No Device found.";
    }

    // The codes of the frames, a frame repeated at once (a resend) counted once.
    static std::vector<std::uint8_t> CodesOf(const std::vector<BSTM>& frames)
    {
        std::vector<std::uint8_t> codes;
        BSTM last;
        for (const BSTM& frame : frames) {
            if (frame == last)
                continue;
            last = frame;
            codes.push_back(LCmd(frame, LCmd::ModeFrame).GetCode());
        }
        return codes;
    }

    static std::size_t LevelPolls(const std::vector<BSTM>& frames)
    {
        return static_cast<std::size_t>(std::count_if(frames.begin(), frames.end(), [](const BSTM& frame) {
            return LCmd(frame, LCmd::ModeFrame).GetCode() == CommandCode::CM_MCS_LEVELS;
        }));
    }

    static std::size_t Count(const std::vector<std::uint8_t>& codes, std::uint8_t code)
    {
        return static_cast<std::size_t>(std::count(codes.begin(), codes.end(), code));
    }
};
