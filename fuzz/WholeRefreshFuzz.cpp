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
    return 0;
}
