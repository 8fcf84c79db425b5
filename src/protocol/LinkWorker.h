#pragma once

#include "platform/core/WakeEvent.h"
#include "protocol/FrameAssembler.h"
#include "protocol/LinkEvents.h"
#include "protocol/LinkMedium.h"
#include "protocol/ResendPolicy.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

// Frames written through one worker are numbered from 1 in the order they were given; 0 is
// no frame.
using FrameNumber = std::uint64_t;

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
        // A whole frame, on the worker thread, with the number of the last frame written
        // before it arrived (a frame that arrived before a request left cannot answer it).
        // The worker then waits for FrameHandled or stop.
        std::function<void(BSTM frame, FrameNumber writtenBefore)> deliver;
        // On the worker thread. After LinkPortError and LinkWaitFailed the worker ends, and it
        // no longer counts as running when they are told.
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

    // The frame leaves after those given before it that have not left yet; the frame last
    // written is the one resent. Returns the frame's number.
    FrameNumber Write(BSTM frame);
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
    // Keeps the event that ends the worker, told once it no longer runs.
    void Fail(LinkEventCode code, int value);
    void Finish();

    struct Unsent {
        FrameNumber number;
        BSTM frame;
    };

    LinkMedium& medium;
    Hooks hooks;
    WakeEvent stopEvent;
    WakeEvent writeEvent;
    WakeEvent handledEvent;

    // Guards the policy and the frames to send; never held while delivering or writing.
    mutable std::mutex mutex;
    ResendPolicy policy;
    int timeoutMs = 800;
    std::optional<std::uint8_t> promptCode;
    std::deque<Unsent> unsent;
    FrameNumber lastNumber = 0;
    // The frame last written, kept for resends, and its number.
    BSTM sendBuffer;
    FrameNumber written = 0;
    std::optional<std::pair<LinkEventCode, int>> failure;

    FrameAssembler assembler;
    std::thread thread;
    std::atomic<bool> running{false};
    std::atomic<bool> stopRequested{false};
    std::atomic<bool> frameAnswered{true};
    std::mutex finishMutex;
    std::condition_variable finished;
    bool done = true;
};
