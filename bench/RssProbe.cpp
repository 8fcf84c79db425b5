// The editor's resident memory as a user's session grows it: started as the program starts it,
// connected to the simulated processor holding the realistic unit, then after every page of the
// main window and then every dialog was opened in turn. bench/run starts it and prints what it
// reports, one line a stage: the stage's name, a tab, VmRSS in kB; the last line is the peak
// (VmHWM).

#include "dialogs/EditorDialogs.h"
#include "platform/LBitmapButton.h"
#include "platform/LForm.h"

#include "EditorOnSimulator.h"

#include <QApplication>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

constexpr const char* PageButtons[] = {
    "rzbMenuInA",  "rzbMenuInB",  "rzbMenuInC",  "rzbMenuInD",  "rzbMenuInE",   "rzbMenuInF",
    "rzbMenuInG",  "rzbMenuInH",  "rzbMenuOut1", "rzbMenuOut2", "rzbMenuOut3",  "rzbMenuOut4",
    "rzbMenuOut5", "rzbMenuOut6", "rzbMenuOut7", "rzbMenuOut8", "rzbMenuComp",  "rzbMenuDelay",
    "rzbMenuEff",  "rzbMenuMatrix", "rzbMenuGate", "rzbMenuGain"};

// A field of /proc/self/status in kB, or -1.
long StatusKb(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string name;
    long kb = -1;
    while (status >> name) {
        if (name == field + ":" && status >> kb)
            return kb;
        status.ignore(1 << 10, '\n');
    }
    return -1;
}

void Report(const char* stage, const char* field = "VmRSS")
{
    std::printf("%s\t%ld\n", stage, StatusKb(field));
    std::fflush(stdout);
}

// Shows the window's present state on screen before the next step.
void Settle(QWidget& window)
{
    window.repaint();
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    EditorOnSimulator editor({});
    if (!editor.Started()) {
        std::fprintf(stderr, "rss_probe: the editor did not start in demo mode\n");
        return 1;
    }
    Report("demo");
    editor.OpenLink();
    if (!editor.AwaitKeepAlive() || !WaitFor([&] { return editor.Idle(); }, EditorOnSimulator::GiveUpMs)) {
        std::fprintf(stderr, "rss_probe: the read-out did not end\n");
        return 1;
    }
    Settle(editor.main);
    Report("connected");
    for (const char* button : PageButtons) {
        editor.main.FindComponentAs<LBitmapButton>(button)->Click();
        Settle(editor.main);
    }
    Report("every page");
    for (LForm* dialog : editor.main.Dialogs().All()) {
        dialog->show();
        Settle(*dialog);
        dialog->hide();
    }
    Settle(editor.main);
    Report("every dialog");
    Report("peak", "VmHWM");
    return 0;
}
