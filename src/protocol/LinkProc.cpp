/*
 * Implements the queueing link for each medium. Frames the owner submits go through the send queue
 * one at a time, and the round-trip clock restarts as each one leaves. The worker hands each
 * arriving frame over by queued call; on the owner's thread, OnFrameArrived asks the owner what
 * the frame was, and only an answer releases the next waiting frame. The keep-alive timer sends a
 * keep-alive when the queue is not busy, no frame waits and keep-alives are not suppressed, and
 * every submit pushes it back.
 */
#include "protocol/LinkProc.h"

#include "protocol/CommandCode.h"
#include "protocol/LComm.h"
#include "protocol/LNet.h"
#include "protocol/LUsb.h"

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

template <class Link>
LinkProc<Link>::~LinkProc()
{
    // Stops the keep-alive and empties the queue before the medium's link closes.
    LinkProc::Close();
}

template <class Link>
void LinkProc<Link>::OnSessionStarted()
{
    // A new session starts with no waiting frames and nothing in flight, so nothing from an
    // earlier session is resent or released.
    queue.Clear();
    inFlight.clear();
    StartRoundTrip();
    keepAliveTimer.SetEnabled(true);
}

template <class Link>
void LinkProc<Link>::Close()
{
    keepAliveTimer.SetEnabled(false);
    queue.Clear();
    Link::Close();
}

template <class Link>
void LinkProc<Link>::Send(const BSTM& frame)
{
    Submit(frame, false);
}

template <class Link>
void LinkProc<Link>::Submit(BSTM frame, bool force)
{
    if (!this->IsOpen() || frame.empty())
        return;
    // Turning the timer off and on restarts its interval, so a keep-alive follows only after
    // KeepAliveIntervalMs without submits.
    keepAliveTimer.SetEnabled(false);
    keepAliveTimer.SetEnabled(true);
    if (std::optional<BSTM> now = queue.Submit(std::move(frame), force))
        SendNow(*now);
}

template <class Link>
void LinkProc<Link>::OnKeepAliveTimer()
{
    if (queue.IsBusy() || queue.Waiting() > 0 || keepAliveSuppressed)
        return;
    this->SetTimeout(keepAliveTimeoutMs);
    const LCmd keepAlive(static_cast<std::uint8_t>(deviceId), CommandCode::CM_MCS_KEEP_ALIVE);
    Submit(keepAlive.ToBytes(LCmd::ModeFrame), false);
}

template <class Link>
void LinkProc<Link>::DeliverFrame(BSTM frame, FrameNumber writtenBefore)
{
    // Measured on the worker thread as the frame arrives, so the wait for the owner's thread is
    // not counted.
    const std::uint32_t roundTripMs = RoundTripMs();
    this->TraceReceived(frame);
    const bool forOwner = this->FramesReachOwner();
    this->Post([this, frame = std::move(frame), roundTripMs, forOwner, writtenBefore, session = this->GetGeneration()] {
        OnFrameArrived(frame, roundTripMs, forOwner, writtenBefore, session);
    });
}

template <class Link>
void LinkProc<Link>::OnFrameArrived(const BSTM& frame, std::uint32_t roundTripMs, bool forOwner,
                                    FrameNumber writtenBefore, LinkGeneration session)
{
    // A link closed since has no worker waiting for this frame.
    if (!this->IsCurrent(session))
        return;
    const QPointer<QObject> alive(&this->Context());
    FrameUse use = forOwner ? this->owner.OnLinkFrame(frame, roundTripMs, session) : FrameUse::Answer;
    // The owner may have closed or even freed the link from its handler.
    if (!alive || !this->IsCurrent(session))
        return;
    // A frame read before the frame in flight was written cannot be its answer.
    if (writtenBefore < inFlightNumber)
        use = FrameUse::Stray;
    if (use == FrameUse::Answer)
        SendNext();
    // Releases the worker, which waits for this call before it reads the next frame.
    this->FrameHandled(use);
}

template <class Link>
void LinkProc<Link>::SendNow(const BSTM& frame)
{
    StartRoundTrip();
    inFlight = frame;
    inFlightNumber = Link::Transmit(frame);
}

template <class Link>
void LinkProc<Link>::SendNext()
{
    std::optional<BSTM> next = queue.Next();
    if (next)
        SendNow(*next);
    else
        inFlight.clear();
}

template <class Link>
void LinkProc<Link>::StartRoundTrip()
{
    roundTripStart = SteadyNanoseconds();
}

template <class Link>
std::uint32_t LinkProc<Link>::RoundTripMs() const
{
    // Clamped so that a negative gap gives 0 and a huge one stays within uint32.
    const std::int64_t elapsedMs = (SteadyNanoseconds() - roundTripStart) / 1'000'000;
    return static_cast<std::uint32_t>(
        std::clamp<std::int64_t>(elapsedMs, 0, std::numeric_limits<std::uint32_t>::max()));
}

template class LinkProc<LComm>;
template class LinkProc<LUsb>;
template class LinkProc<LNet>;
