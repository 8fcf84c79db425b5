#pragma once

#include "platform/core/Timer.h"
#include "protocol/LinkEvents.h"
#include "protocol/LinkWorker.h"
#include "protocol/SendQueue.h"

#include <atomic>
#include <cstdint>
#include <utility>

// A link on the medium of `Link` (LComm, LUsb, LNet) plus the send queue with coalescing,
// round-trip timing, the keep-alive and the hand-over of each arriving frame to the owner.
//
// Each frame arriving goes to the owner by queued call. Once the owner has taken it as the
// answer, the next waiting frame leaves. A stray frame (a repeat or a late answer, as the owner
// says, or one read before the frame in flight was even written) leaves the frame in flight
// waiting for its answer, resends included, so no two frames are ever in flight.
//
// The most-derived link class must Close in its own destructor: the worker calls into the
// link through its virtual functions until it has been joined.
template <class Link>
class LinkProc : public Link {
public:
    static constexpr int KeepAliveIntervalMs = 2000;

    // deviceId: the ID the keep-alive frames carry; keepAliveTimeoutMs: the reply time-out a
    // keep-alive sets. The remaining arguments construct the medium's link.
    template <class... LinkArguments>
    LinkProc(int deviceId, int keepAliveTimeoutMs, LinkArguments&&... linkArguments)
        : Link(std::forward<LinkArguments>(linkArguments)...),
          keepAliveTimer(KeepAliveIntervalMs, [this] { OnKeepAliveTimer(); }),
          deviceId(deviceId),
          keepAliveTimeoutMs(keepAliveTimeoutMs)
    {
    }
    ~LinkProc() override;

    void Close() override;
    // The same as an unforced Submit.
    void Send(const BSTM& frame) override;

    // Sends at once when idle; otherwise queues the frame (see SendQueue for coalescing).
    // Dropped on a link that is not open. Restarts the keep-alive interval.
    void Submit(BSTM frame, bool force);
    void SetDeviceId(int id) { deviceId = id; }
    void SetKeepAliveSuppressed(bool suppressed) { keepAliveSuppressed = suppressed; }
    // Sends a keep-alive with its reply time-out, unless busy, frames wait or suppressed.
    void OnKeepAliveTimer();

    bool IsBusy() const { return queue.IsBusy(); }
    // The frame sent last and not yet answered; empty while the link is idle.
    const BSTM& FrameInFlight() const { return inFlight; }
    std::size_t WaitingFrames() const { return queue.Waiting(); }

protected:
    void OnSessionStarted() override;
    void DeliverFrame(BSTM frame, FrameNumber writtenBefore) override;

private:
    void OnFrameArrived(const BSTM& frame, std::uint32_t roundTripMs, bool forOwner, FrameNumber writtenBefore,
                        LinkGeneration session);
    void SendNow(const BSTM& frame);
    void SendNext();
    void StartRoundTrip();
    std::uint32_t RoundTripMs() const;

    SendQueue queue;
    BSTM inFlight;
    Timer keepAliveTimer;
    int deviceId;
    int keepAliveTimeoutMs;
    bool keepAliveSuppressed = false;
    // The number the worker gave the frame in flight.
    FrameNumber inFlightNumber = 0;
    // Steady-clock nanoseconds when the last frame left; read by the worker.
    std::atomic<std::int64_t> roundTripStart{0};
};
