/*
 * Runs a link's I/O on its own thread. One poll loop waits on a stop event, a write event and the
 * medium's input, using the resend deadline as its time-out. Writes queued from the owner's thread
 * under the mutex are drained in order, and each becomes the send buffer that the resend policy
 * times and resends. Each assembled input frame goes to the deliver hook, and the loop blocks
 * until FrameHandled signals or a stop is requested. A failure is only recorded while the thread
 * runs and is reported by Finish once running is false; Stop waits a grace period and then joins
 * regardless.
 */
#include "protocol/LinkWorker.h"

#include "platform/core/TimingScale.h"

#include <array>
#include <cerrno>
#include <poll.h>
#include <system_error>

namespace {

using Clock = std::chrono::steady_clock;

using namespace FrameLayout;

// Any of these in revents counts as readable, so a hung-up or invalid descriptor wakes its waiter
// instead of being ignored.
constexpr short Broken = POLLHUP | POLLERR | POLLNVAL;

bool Readable(const pollfd& wait)
{
    return (wait.revents & (POLLIN | Broken)) != 0;
}

} // namespace

LinkWorker::LinkWorker(LinkMedium& medium, Hooks hooks) : medium(medium), hooks(std::move(hooks))
{
    policy.SetTimeout(ResendPolicy::Duration(ScaledMs(timeoutMs)));
}

LinkWorker::~LinkWorker()
{
    Stop(std::chrono::milliseconds::zero());
}

bool LinkWorker::Start()
{
    // Start fails when a thread already exists or when the events could not be made.
    if (thread.joinable() || !stopEvent.IsValid() || !writeEvent.IsValid() || !handledEvent.IsValid())
        return false;
    // Drops signals left over from an earlier session so the new thread does not stop, write or
    // resume at once.
    stopEvent.Consume();
    writeEvent.Consume();
    handledEvent.Consume();
    assembler.Reset();
    {
        const std::lock_guard lock(mutex);
        policy.OnFrameDelivered();
        unsent.clear();
        sendBuffer.clear();
    }
    frameAnswered = true;
    failure.reset();
    stopRequested = false;
    done = false;
    running = true;
    try {
        thread = std::thread(&LinkWorker::Run, this);
    } catch (const std::system_error&) {
        running = false;
        done = true;
        return false;
    }
    return true;
}

bool LinkWorker::Stop(std::chrono::milliseconds grace)
{
    // Never started, or already joined: there is nothing to stop.
    if (!thread.joinable())
        return true;
    stopRequested = true;
    stopEvent.Signal();
    bool endedInTime = false;
    {
        std::unique_lock lock(finishMutex);
        endedInTime = finished.wait_for(lock, grace, [this] { return done; });
    }
    // Joined whether or not the grace ran out; the result only says which.
    thread.join();
    return endedInTime;
}

FrameNumber LinkWorker::Write(BSTM frame)
{
    FrameNumber number = 0;
    {
        const std::lock_guard lock(mutex);
        // Numbers start at 1 for each worker, so 0 is left to mean nothing was written.
        number = ++lastNumber;
        unsent.push_back({number, std::move(frame)});
    }
    writeEvent.Signal();
    return number;
}

void LinkWorker::SetTimeout(int ms)
{
    const std::lock_guard lock(mutex);
    timeoutMs = ms;
    policy.SetTimeout(ResendPolicy::Duration(ScaledMs(ms)));
}

int LinkWorker::GetTimeout() const
{
    const std::lock_guard lock(mutex);
    return timeoutMs;
}

void LinkWorker::SetResendLimit(int count)
{
    const std::lock_guard lock(mutex);
    policy.SetResendLimit(count);
}

void LinkWorker::SetExtraResends(int count)
{
    const std::lock_guard lock(mutex);
    policy.SetExtraResends(count);
}

void LinkWorker::SetQuietTimeouts(int count, std::uint8_t code)
{
    const std::lock_guard lock(mutex);
    policy.SetQuietTimeouts(count);
    promptCode = code;
}

int LinkWorker::SentByte(std::size_t index) const
{
    const std::lock_guard lock(mutex);
    return index < sendBuffer.size() ? sendBuffer[index] : 0;
}

void LinkWorker::Run()
{
    BSTM input;
    for (;;) {
        std::array<pollfd, 3> waits = {{
            {stopEvent.Fd(), POLLIN, 0},
            {writeEvent.Fd(), POLLIN, 0},
            {medium.InputFd(), POLLIN, 0},
        }};
        // MsUntilDeadline gives -1 when no deadline is pending, so poll then waits only for
        // events.
        if (poll(waits.data(), waits.size(), MsUntilDeadline()) < 0) {
            if (errno == EINTR)
                continue;
            Fail(LinkEventCode::LinkWaitFailed, SentByte(IdOffset));
            break;
        }
        // A stop outranks input and writes waiting in the same wake-up.
        if (Readable(waits[0]))
            break;
        if (Readable(waits[2]) && !ReadAndDeliver(input, (waits[2].revents & Broken) != 0))
            break;
        if (Readable(waits[1]) && !WriteRequested())
            break;
        if (!OnDeadline())
            break;
    }
    // What the owner handed over before letting the link go still leaves: its last frame (a
    // restart, a disconnect) is often written just before the close, and the worker may still
    // have been handing over a reply then.
    if (stopRequested && !failure)
        WriteRequested();
    Finish();
}

bool LinkWorker::ReadAndDeliver(BSTM& input, bool hungUp)
{
    input.clear();
    // Bytes read before a hang-up are still assembled and delivered; the loop ends afterwards.
    const bool open = medium.ReadInput(input) && !hungUp;
    for (std::uint8_t byte : input) {
        for (BSTM& frame : assembler.Push(byte)) {
            FrameNumber writtenBefore = 0;
            {
                const std::lock_guard lock(mutex);
                writtenBefore = written;
            }
            hooks.deliver(std::move(frame), writtenBefore);
            // Blocks this thread until the owner's thread calls FrameHandled. A stop request ends
            // the wait and drops any frames and bytes not yet delivered.
            if (!AwaitHandled())
                return false;
            // A frame that did not answer the one pending leaves it pending, resends included.
            if (frameAnswered) {
                const std::lock_guard lock(mutex);
                policy.OnFrameDelivered();
            }
        }
    }
    // A medium lost during a stop is not a failure.
    if (!open && !stopRequested)
        Fail(LinkEventCode::LinkPortError, SentByte(SenderOffset));
    return open;
}

bool LinkWorker::AwaitHandled()
{
    std::array<pollfd, 2> waits = {{{stopEvent.Fd(), POLLIN, 0}, {handledEvent.Fd(), POLLIN, 0}}};
    for (;;) {
        if (poll(waits.data(), waits.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            Fail(LinkEventCode::LinkWaitFailed, SentByte(IdOffset));
            return false;
        }
        if (Readable(waits[0]))
            return false;
        if (handledEvent.Consume())
            return true;
    }
}

bool LinkWorker::WriteRequested()
{
    // Consumed before the queue is drained, so a Write arriving during the drain signals again and
    // is not missed.
    writeEvent.Consume();
    for (;;) {
        BSTM frame;
        {
            const std::lock_guard lock(mutex);
            if (unsent.empty())
                return true;
            written = unsent.front().number;
            sendBuffer = std::move(unsent.front().frame);
            unsent.pop_front();
            frame = sendBuffer;
            // A frame whose code byte equals the prompt code is timed so that its no-reply report
            // skips the quiet time-outs.
            const bool prompt = promptCode && frame.size() > CodeOffset && frame[CodeOffset] == *promptCode;
            policy.OnWrite(Clock::now(), prompt);
        }
        if (!WriteFrame(frame))
            return false;
    }
}

bool LinkWorker::OnDeadline()
{
    BSTM frame;
    ResendAction action = ResendAction::None;
    {
        const std::lock_guard lock(mutex);
        const std::optional<ResendPolicy::TimePoint> deadline = policy.Deadline();
        const Clock::time_point now = Clock::now();
        // Nothing is timed, or the deadline is not yet due: the loop goes on polling.
        if (!deadline || now < *deadline)
            return true;
        action = policy.OnTimeout(now);
        frame = sendBuffer;
    }
    if (action == ResendAction::Resend)
        return WriteFrame(frame);
    if (action == ResendAction::ReportNoReply)
        hooks.notify(LinkEventCode::LinkNoReply, frame.size() > IdOffset ? frame[IdOffset] : 0);
    return true;
}

bool LinkWorker::WriteFrame(const BSTM& frame)
{
    // An empty frame counts as written. The stop event lets a stop interrupt a write that is
    // waiting for room.
    if (frame.empty() || medium.Write(frame, stopEvent.Fd()))
        return true;
    if (!stopRequested)
        Fail(LinkEventCode::LinkPortError, SentByte(SenderOffset));
    return false;
}

int LinkWorker::MsUntilDeadline() const
{
    std::optional<ResendPolicy::TimePoint> deadline;
    {
        const std::lock_guard lock(mutex);
        deadline = policy.Deadline();
    }
    if (!deadline)
        return -1;
    // Rounded up so poll does not wake just before the deadline: 0.3 ms left gives 1 ms, not a
    // busy 0.
    const auto remaining = std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::now());
    return remaining.count() > 0 ? static_cast<int>(remaining.count()) : 0;
}

void LinkWorker::Fail(LinkEventCode code, int value)
{
    // A later failure overwrites an earlier one; only the last is reported.
    failure = {code, value};
}

void LinkWorker::Finish()
{
    running = false;
    // The owner handles the failure later, on its own thread: by then the link must already
    // say it is no longer open.
    if (failure)
        hooks.notify(failure->first, failure->second);
    {
        const std::lock_guard lock(finishMutex);
        // Set under finishMutex so Stop's predicate cannot miss the change between its check and
        // its wait.
        done = true;
    }
    finished.notify_all();
}
