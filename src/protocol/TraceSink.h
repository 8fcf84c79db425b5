#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>

// Where the links write their traffic-log lines, from any thread. Lines reach the consumer
// on the thread that created the sink, in the order written, by queued call; while the sink
// is off (the traffic window hidden) lines are dropped where they are made.
// The sink must outlive every link that writes to it.
class TraceSink {
public:
    using Consumer = std::function<void(const QString& line)>;

    explicit TraceSink(Consumer consumer);

    TraceSink(const TraceSink&) = delete;
    TraceSink& operator=(const TraceSink&) = delete;

    void SetEnabled(bool on) { enabled = on; }
    bool IsEnabled() const { return enabled; }

    void Write(const QString& line);

private:
    QObject context;
    Consumer consumer;
    std::atomic<bool> enabled{false};
};

// Links trace every frame: the line is built only while someone reads the log.
template <class MakeLine>
void TraceLine(TraceSink* sink, MakeLine makeLine)
{
    if (sink != nullptr && sink->IsEnabled())
        sink->Write(makeLine());
}
