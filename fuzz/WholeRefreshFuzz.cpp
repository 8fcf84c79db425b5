// Arbitrary model bytes, as a processor's read-out delivers them (the group-control table, then
// the preset stream in chunks), through the whole-window refresh of a window built once.
// A crash or a sanitizer report is a finding.

#include "FuzzEditor.h"
#include "WholeRefresh.h"

#include <cstdio>
#include <cstdlib>

namespace {

FuzzEditor& OfflineEditor()
{
    static FuzzEditor* editor = [] {
        auto* made = new FuzzEditor;
        if (!made->StartOffline()) {
            std::fprintf(stderr, "the editor did not start\n");
            std::abort();
        }
        return made;
    }();
    return *editor;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    RefreshFromReadOutBytes(OfflineEditor().Main(), {data, size});
    // What the refresh queued (repaints, deferred handlers) runs within the input that queued it:
    // left for later it would pile up over a run, and each input would seem to keep memory, which
    // sends libFuzzer into a leak check of the whole heap after nearly every input.
    FuzzEditor::Settle();
    return 0;
}
