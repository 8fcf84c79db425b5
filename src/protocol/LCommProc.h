#pragma once

#include "platform/core/Timer.h"
#include "protocol/LComm.h"
#include "protocol/SendQueue.h"

#include <atomic>
#include <cstdint>

// The serial link: LComm plus the send queue with coalescing, round-trip timing, the
// keep-alive and the hand-over of each arriving frame to the owner.
//
// Each frame arriving goes to the owner by queued call; once the owner has handled it, the
// next waiting frame leaves, whether or not the arriving frame answered the one sent.
class LCommProc : public LComm {
public:
    static constexpr int KeepAliveIntervalMs = 2000;
    static constexpr int KeepAliveTimeoutMs = 2000;

    // deviceId: the ID the keep-alive frames carry.
    LCommProc(LinkListener& owner, int deviceId, TraceSink* trace = nullptr);
    ~LCommProc() override;

    bool Open(const QString& devicePath, int baudRate, int byteSize, int parity, int stopBits) override;
    void Close() override;
    // The same as an unforced Submit.
    void Send(const BSTM& frame) override;

    // Sends at once when idle; otherwise queues the frame (see SendQueue for coalescing).
    // Dropped on a link that is not open. Restarts the keep-alive interval.
    void Submit(BSTM frame, bool force);
    void SetDeviceId(int id) { deviceId = id; }
    void SetKeepAliveSuppressed(bool suppressed) { keepAliveSuppressed = suppressed; }
    // Sends a keep-alive with a 2000 ms reply time-out, unless busy, frames wait or suppressed.
    void OnKeepAliveTimer();

    bool IsBusy() const { return queue.IsBusy(); }
    std::size_t WaitingFrames() const { return queue.Waiting(); }

protected:
    void DeliverFrame(BSTM frame) override;

private:
    void OnFrameArrived(const BSTM& frame, std::uint32_t roundTripMs, bool forOwner, LinkGeneration session);
    void SendNext();
    void StartRoundTrip();
    std::uint32_t RoundTripMs() const;

    SendQueue queue;
    Timer keepAliveTimer;
    int deviceId;
    bool keepAliveSuppressed = false;
    // Steady-clock nanoseconds when the last frame left; read by the worker.
    std::atomic<std::int64_t> roundTripStart{0};
};
