/*
 * Adds a send queue and a keep-alive to the serial link. A submitted frame goes out at once only
 * when the queue releases it, and each handled reply releases the next queued frame. Replies are
 * traced on the worker, timed from the last send, and posted to the owner's thread tagged with the
 * session generation, so replies of a closed session are dropped. The keep-alive timer restarts on
 * every submission and, when it fires with the queue idle and not suppressed, submits a keep-alive
 * frame for the stored device ID.
 */
#include "protocol/LCommProc.h"

#include "protocol/CommandCode.h"
#include "protocol/TrafficLine.h"

#include <QPointer>

#include <algorithm>
#include <chrono>
#include <limits>

namespace {

std::int64_t SteadyNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

LCommProc::LCommProc(LinkListener& owner, int deviceId, TraceSink* trace)
    : LComm(owner, trace), keepAliveTimer(KeepAliveIntervalMs, [this] { OnKeepAliveTimer(); }), deviceId(deviceId)
{
}

LCommProc::~LCommProc()
{
    // The worker calls into this class: it must have ended before any of it goes.
    LCommProc::Close();
}

bool LCommProc::Open(const QString& devicePath, int baudRate, int byteSize, int parity, int stopBits)
{
    if (!LComm::Open(devicePath, baudRate, byteSize, parity, stopBits))
        return false;
    queue.Clear();
    StartRoundTrip();
    keepAliveTimer.SetEnabled(true);
    return true;
}

void LCommProc::Close()
{
    keepAliveTimer.SetEnabled(false);
    queue.Clear();
    LComm::Close();
}

void LCommProc::Send(const BSTM& frame)
{
    Submit(frame, false);
}

void LCommProc::Submit(BSTM frame, bool force)
{
    if (!IsOpen() || frame.empty())
        return;
    // Disabling then enabling restarts the interval, so a keep-alive follows only a quiet period
    // after the last submission.
    keepAliveTimer.SetEnabled(false);
    keepAliveTimer.SetEnabled(true);
    // The queue returns a frame only when it may leave now; otherwise it holds it for SendNext.
    if (std::optional<BSTM> now = queue.Submit(std::move(frame), force)) {
        StartRoundTrip();
        LComm::Send(*now);
    }
}

void LCommProc::OnKeepAliveTimer()
{
    if (queue.IsBusy() || queue.Waiting() > 0 || keepAliveSuppressed)
        return;
    SetTimeout(KeepAliveTimeoutMs);
    const LCmd keepAlive(static_cast<std::uint8_t>(deviceId), CommandCode::CM_MCS_KEEP_ALIVE);
    Submit(keepAlive.ToBytes(LCmd::ModeFrame), false);
}

void LCommProc::DeliverFrame(BSTM frame)
{
    // Measured on the worker before posting, so waiting on the owner's thread is not counted.
    const std::uint32_t roundTripMs = RoundTripMs();
    Trace(ReceivedTrafficLine(QStringLiteral("COM R "), frame));
    // The rate check is taken at arrival, on the worker.
    const bool forOwner = RunsAtLinkRate();
    Post([this, frame = std::move(frame), roundTripMs, forOwner, session = GetGeneration()] {
        OnFrameArrived(frame, roundTripMs, forOwner, session);
    });
}

void LCommProc::OnFrameArrived(const BSTM& frame, std::uint32_t roundTripMs, bool forOwner, LinkGeneration session)
{
    // A link closed since has no worker waiting for this frame.
    if (!IsCurrent(session))
        return;
    // The guard turns null if the owner's handler destroys the context object.
    const QPointer<QObject> alive(&Context());
    if (forOwner)
        owner.OnLinkFrame(frame, roundTripMs, session);
    // The owner may have closed or even freed the link from its handler.
    if (!alive || !IsCurrent(session))
        return;
    // The next queued frame leaves only after the owner has handled this reply.
    SendNext();
    FrameHandled();
}

void LCommProc::SendNext()
{
    if (std::optional<BSTM> next = queue.Next()) {
        StartRoundTrip();
        LComm::Send(*next);
    }
}

void LCommProc::StartRoundTrip()
{
    roundTripStart = SteadyNanoseconds();
}

std::uint32_t LCommProc::RoundTripMs() const
{
    // Example: 1,500,000,000 ns elapsed gives 1500 ms; a negative difference clamps to 0.
    const std::int64_t elapsedMs = (SteadyNanoseconds() - roundTripStart) / 1'000'000;
    return static_cast<std::uint32_t>(
        std::clamp<std::int64_t>(elapsedMs, 0, std::numeric_limits<std::uint32_t>::max()));
}
