// The whole stack of the serial link: submit, worker, pty, the simulated processor's answer,
// assembly and delivery on the owner's thread. Reports frames per second and what the link
// adds to a round trip beyond the pty's own.

#include "platform/core/SerialPort.h"
#include "protocol/CommandCode.h"
#include "protocol/LCommProc.h"

#include "simulator/Device.h"
#include "simulator/PtyServer.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <chrono>
#include <poll.h>

namespace {

using Clock = std::chrono::steady_clock;

// Answered by a 9-byte acknowledgement.
const BSTM Request = LCmd(1, CommandCode::CM_MCS_KEEP_ALIVE).ToBytes(LCmd::ModeFrame);
constexpr std::size_t AnswerSize = 9;

// The simulated processor on a pty pair, for the length of one benchmark.
struct Processor {
    zpt550sim::Device device;
    zpt550sim::PtyServer server{device};
    QString path = QString::fromStdString(server.Start());
};

class CountingListener : public LinkListener {
public:
    FrameUse OnLinkFrame(const BSTM&, std::uint32_t, LinkGeneration) override
    {
        ++frames;
        return FrameUse::Answer;
    }
    void OnLinkEvent(LinkEventCode, int, LinkGeneration) override { ++events; }
    std::size_t frames = 0;
    std::size_t events = 0;
};

// The pty alone: write a frame, wait for the whole answer.
bool PtyRoundTrip(SerialPort& port)
{
    if (port.Write(Request, -1) != SerialPort::WriteResult::Written)
        return false;
    BSTM answer;
    while (answer.size() < AnswerSize) {
        pollfd wait{port.Fd(), POLLIN, 0};
        if (poll(&wait, 1, 1000) != 1 || port.ReadAvailable(answer) != SerialPort::ReadResult::Open)
            return false;
    }
    return true;
}

double MeanPtyRoundTripSeconds(int count)
{
    Processor processor;
    SerialPort port;
    if (!port.Open(processor.path, {}))
        return 0;
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < count; ++i) {
        if (!PtyRoundTrip(port))
            return 0;
    }
    return std::chrono::duration<double>(Clock::now() - start).count() / count;
}

// Runs the owner's event loop until `count` frames have arrived.
bool AwaitFrames(const CountingListener& listener, std::size_t count)
{
    while (listener.frames < count) {
        if (listener.events > 0)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void BM_PtyRoundTrip(benchmark::State& state)
{
    Processor processor;
    SerialPort port;
    if (!port.Open(processor.path, {})) {
        state.SkipWithError("no pty");
        return;
    }
    for (auto _ : state) {
        if (!PtyRoundTrip(port)) {
            state.SkipWithError("the processor did not answer");
            break;
        }
    }
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PtyRoundTrip)->UseRealTime();

void BM_LinkRoundTrip(benchmark::State& state)
{
    const double ptySeconds = MeanPtyRoundTripSeconds(500);
    Processor processor;
    CountingListener listener;
    LCommProc link(listener, 1);
    if (!link.Open(processor.path, LComm::LinkBaudRate, 8, LComm::NoParity, LComm::OneStopBit)) {
        state.SkipWithError("no pty");
        return;
    }
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        link.Submit(Request, true);
        if (!AwaitFrames(listener, listener.frames + 1)) {
            state.SkipWithError("the link reported an event");
            break;
        }
    }
    const double linkSeconds =
        std::chrono::duration<double>(Clock::now() - start).count() / static_cast<double>(state.iterations());
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["added_us"] = (linkSeconds - ptySeconds) * 1e6;
}
BENCHMARK(BM_LinkRoundTrip)->UseRealTime();

// A burst of frames queued at once: each leaves as soon as the previous answer was handled.
void BM_LinkThroughput(benchmark::State& state)
{
    const auto burst = static_cast<std::size_t>(state.range(0));
    Processor processor;
    CountingListener listener;
    LCommProc link(listener, 1);
    if (!link.Open(processor.path, LComm::LinkBaudRate, 8, LComm::NoParity, LComm::OneStopBit)) {
        state.SkipWithError("no pty");
        return;
    }
    for (auto _ : state) {
        for (std::size_t i = 0; i < burst; ++i)
            link.Submit(Request, true);
        if (!AwaitFrames(listener, listener.frames + burst)) {
            state.SkipWithError("the link reported an event");
            break;
        }
    }
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations() * burst), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LinkThroughput)->Arg(64)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
