// Arbitrary replies through the main window's reply dispatch while it is online over a fake
// link to the simulated processor, whose own replies go on arriving in between, as a late,
// repeated or garbled reply would arrive. A crash, a hang or a sanitizer report is a finding.
//
// The window keeps its state from one input to the next, as a running editor does; when an
// input has taken it offline, the next one starts a fresh window.

#include "FuzzEditor.h"
#include "ReplyRecords.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Never freed at exit: the window must not outlive the application object's teardown.
FuzzEditor* editor = nullptr;

FuzzEditor& OnlineEditor()
{
    if (editor && editor->Main().IsOnline())
        return *editor;
    delete editor;
    editor = new FuzzEditor;
    if (!editor->StartOnline()) {
        std::fprintf(stderr, "the editor did not come online with the simulated processor\n");
        std::abort();
    }
    return *editor;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzEditor& online = OnlineEditor();
    for (const BSTM& reply : RepliesOfRecords({data, size}, online.Main().GetDeviceId())) {
        online.Main().HandleDeviceReply(reply);
        FuzzEditor::Settle();
    }
    online.Link().ClearWritten();
    return 0;
}
