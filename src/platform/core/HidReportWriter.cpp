/*
 * A single worker thread, started by Start, takes reports from the waiting queue under the mutex
 * and writes them outside it. Write appends a report and wakes the thread, and the destructor sets
 * stopping and joins the thread.
 */
#include "platform/core/HidReportWriter.h"

#include <system_error>

HidReportWriter::HidReportWriter(HidDevice& device) : device(device)
{
}

HidReportWriter::~HidReportWriter()
{
    // Without a successful Start there is no thread to stop.
    if (!thread.joinable())
        return;
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    thread.join();
}

bool HidReportWriter::Start()
{
    try {
        thread = std::thread(&HidReportWriter::Run, this);
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

bool HidReportWriter::Write(std::vector<std::uint8_t> report)
{
    {
        const std::lock_guard lock(mutex);
        if (!waiting.empty() && waiting.back() == report)
            return false;
        waiting.push_back(std::move(report));
    }
    changed.notify_all();
    return true;
}

void HidReportWriter::Run()
{
    for (;;) {
        std::vector<std::uint8_t> report;
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [this] { return stopping || !waiting.empty(); });
            // stopping is tested before the queue, so reports still waiting are dropped, not
            // written.
            if (stopping)
                return;
            report = std::move(waiting.front());
            waiting.pop_front();
        }
        // A report that does not go out is covered by the link's resends.
        device.WriteReport(report);
    }
}
