#pragma once

#include "platform/core/HidBackend.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

// Writes one device's output reports from a thread of its own. The kernel holds a hidraw
// write until the device has taken the report, which a busy device can make seconds, so the
// thread that owns the device hands its reports over here instead of writing them. Reports
// go out one at a time, in the order handed over.
class HidReportWriter {
public:
    // The device must outlive the writer.
    explicit HidReportWriter(HidDevice& device);
    // Waits for a write under way to end; reports still waiting are dropped.
    ~HidReportWriter();

    HidReportWriter(const HidReportWriter&) = delete;
    HidReportWriter& operator=(const HidReportWriter&) = delete;

    // False when no thread could be made.
    bool Start();
    // Queues the report, unless it is the same as the one queued last and still waiting (a
    // resend made before the first copy went out would only bring a second answer); false
    // when it was not queued.
    bool Write(std::vector<std::uint8_t> report);

private:
    void Run();

    HidDevice& device;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::vector<std::uint8_t>> waiting;
    bool stopping = false;
    std::thread thread;
};
