#pragma once

#include "mainwindow/TfmMain.h"
#include "simulator/Device.h"
#include "support/FakeHid.h"

#include <functional>
#include <memory>

// The main window as the fuzz targets and their seed writer drive it: offscreen, every modal
// window answered at once without choosing a file, and as the only processor the simulated one
// behind a fake HID device, so no run reaches a port or a network.
class FuzzEditor {
public:
    FuzzEditor();
    ~FuzzEditor();
    FuzzEditor(const FuzzEditor&) = delete;
    FuzzEditor& operator=(const FuzzEditor&) = delete;

    // Starts the window with the simulated processor plugged in and waits until the read-out
    // has ended and the window is online. False when it does not get there.
    bool StartOnline();
    // Starts the window with no processor to find, left in demo mode.
    bool StartOffline();

    TfmMain& Main() { return *main; }
    zpt550sim::Device& Processor() { return processor; }
    FakeHidDevice& Link() { return link; }
    // Runs what the last call queued: link frames, timers due, repaints.
    static void Settle();

private:
    bool Start(const std::function<bool()>& started);

    zpt550sim::Device processor;
    FakeHidDevice link;
    FakeHidBackend bus;
    std::unique_ptr<TfmMain> main;
    // While set, the scan and progress windows wait until they close themselves; otherwise the
    // scan is left with Demo and every other window cancelled.
    bool awaitingProcessor = false;
    bool scanEnded = false;
};
