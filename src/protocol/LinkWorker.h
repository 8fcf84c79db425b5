#pragma once

#include "platform/core/WakeEvent.h"
#include "protocol/FrameAssembler.h"
#include "protocol/LinkEvents.h"
#include "protocol/LinkMedium.h"
#include "protocol/ResendPolicy.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

// The thread of one open link. It sleeps in poll() until input is waiting, a write is
// requested or stop, at most until the pending frame's reply time-out. It assembles
// frames, hands each one over and waits until the owner has handled it (or stop), writes,
// resends and reports no reply.
//
// The owner's side (Write, FrameHandled, the setters) never waits for the worker, so the
// owner may submit frames and even close the link from inside its frame handler.
class LinkWorker {
public:
    struct Hooks {
        // A whole frame, on the worker thread; the worker then waits for FrameHandled or stop.
        std::function<void(BSTM frame)> deliver;
        // On the worker thread; the worker ends after LinkPortError and LinkWaitFailed.
        std::function<void(LinkEventCode code, int value)> notify;
    };

    LinkWorker(LinkMedium& medium, Hooks hooks);
    ~LinkWorker();

    LinkWorker(const LinkWorker&) = delete;
    LinkWorker& operator=(const LinkWorker&) = delete;

    bool Start();
    // Asks the thread to end and always joins it; false when it did not end within the grace.
    bool Stop(std::chrono::milliseconds grace);
    // Cleared when the thread ends, also when it ends by itself after a failure.
    bool IsRunning() const { return running; }

    // The frame becomes the one to send and resend.
    void Write(BSTM frame);
    // A frame given to Write has not gone out yet: nothing arriving now can answer it.
    bool IsWriteWaiting() const { return writeWaiting; }
    // `answered`: the frame answered the one pending; otherwise it stays pending, with its
    // resends, as if the frame had never come.
    void FrameHandled(bool answered = true)
    {
        frameAnswered = answered;
        handledEvent.Signal();
    }

    void SetTimeout(int ms);
    int GetTimeout() const;
    void SetResendLimit(int count);
    void SetExtraResends(int count);
    // Quiet time-outs after the last resend before no reply is reported; a frame whose
    // command code is promptCode is reported without them.
    void SetQuietTimeouts(int count, std::uint8_t promptCode);

private:
    // Byte `index` of the frame last written, or 0.
    int SentByte(std::size_t index) const;
    void Run();
    // Hands over every frame completed by the waiting bytes; false when the worker must end.
    bool ReadAndDeliver(BSTM& input, bool hungUp);
    bool AwaitHandled();
    bool WriteRequested();
    bool OnDeadline();
    bool WriteFrame(const BSTM& frame);
    int MsUntilDeadline() const;
    void Finish();

    LinkMedium& medium;
    Hooks hooks;
    WakeEvent stopEvent;
    WakeEvent writeEvent;
    WakeEvent handledEvent;

    // Guards the policy and the send buffer; never held while delivering or writing.
    mutable std::mutex mutex;
    ResendPolicy policy;
    int timeoutMs = 800;
    std::optional<std::uint8_t> promptCode;
    BSTM sendBuffer;

    FrameAssembler assembler;
    std::thread thread;
    std::atomic<bool> running{false};
    std::atomic<bool> stopRequested{false};
    std::atomic<bool> frameAnswered{true};
    std::atomic<bool> writeWaiting{false};
    std::mutex finishMutex;
    std::condition_variable finished;
    bool done = true;
};
