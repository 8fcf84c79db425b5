/*
 * Implements the part of a link that does not depend on its medium. It opens and closes a session
 * around the worker thread and passes frames to the worker, with optional traffic logging. It
 * posts worker events to the owner's thread tagged with the session's generation, so the owner can
 * drop stale ones.
 */
#include "protocol/LinkSession.h"

#include "platform/core/QueuedCall.h"
#include "platform/core/TimingScale.h"
#include "protocol/TraceSink.h"
#include "protocol/TrafficLine.h"

#include <QtDebug>

#include <atomic>

namespace {

// Shared by all links and starting at 1, so every session in the process gets a distinct, nonzero
// generation.
std::atomic<LinkGeneration> nextGeneration{1};

} // namespace

LinkSession::LinkSession(LinkListener& owner, LinkMedium& medium, TraceSink* trace, const char* name,
                         TracePrefixes prefixes)
    : owner(owner),
      trace(trace),
      name(name),
      prefixes(std::move(prefixes)),
      worker(medium, {[this](BSTM frame, FrameNumber writtenBefore) { DeliverFrame(std::move(frame), writtenBefore); },
                      [this](LinkEventCode code, int value) { Notify(code, value); }})
{
}

LinkSession::~LinkSession()
{
    LinkSession::Close();
}

bool LinkSession::StartSession()
{
    // Taken before the worker starts, so even a failed start makes earlier posts stale.
    generation = nextGeneration++;
    if (!worker.Start())
        return false;
    sessionOpen = true;
    OnSessionStarted();
    return true;
}

void LinkSession::Close()
{
    // Makes a second Close, such as the destructor's after an explicit one, do nothing.
    if (!sessionOpen)
        return;
    sessionOpen = false;
    if (!worker.Stop(std::chrono::milliseconds(ScaledMs(StopGraceMs)))) {
        qWarning("%s: the worker took longer than %d ms to stop", name, StopGraceMs);
        // Posted after the join, so the owner hears of it later on its own thread.
        Notify(LinkEventCode::LinkStopTimeout, 0);
    }
}

void LinkSession::Send(const BSTM& frame)
{
    Transmit(frame);
}

FrameNumber LinkSession::Transmit(const BSTM& frame)
{
    if (!IsOpen() || frame.empty())
        return 0;
    if (!prefixes.sent.isEmpty())
        Trace([&] { return SentTrafficLine(prefixes.sent, frame); });
    return worker.Write(frame);
}

void LinkSession::SetTimeout(int ms)
{
    worker.SetTimeout(ms);
}

int LinkSession::GetTimeout() const
{
    return worker.GetTimeout();
}

void LinkSession::SetRetries(int count)
{
    worker.SetResendLimit(count);
}

bool LinkSession::IsOpen() const
{
    return sessionOpen && worker.IsRunning();
}

void LinkSession::TraceReceived(const BSTM& frame)
{
    if (!prefixes.received.isEmpty())
        Trace([&] { return ReceivedTrafficLine(prefixes.received, frame); });
}

void LinkSession::Post(std::function<void()> call)
{
    PostQueuedCall(context, std::move(call));
}

void LinkSession::Notify(LinkEventCode code, int value)
{
    Post([this, code, value, session = generation] { owner.OnLinkEvent(code, value, session); });
}

