/*
 * Checks the life cycle of LinkWorker's thread against two test media. HangingMedium blocks inside
 * Write until the test releases it, like a driver call the worker cannot abort. RecordingMedium
 * delivers test input through a WakeEvent whose descriptor it gives out, and it records every
 * frame written. Each medium guards its state with a mutex, because the worker thread and the test
 * thread both use it. The tests check three things: a frame written before Stop still goes out,
 * Stop reports a worker that overruns its grace period but still ends it, and Start refuses a
 * second thread yet works again after every Stop.
 */
#include "protocol/LinkWorker.h"

#include "platform/core/WakeEvent.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <future>
#include <vector>
#include <thread>

namespace {

using namespace std::chrono_literals;

// A medium whose writes hang, ignoring the abort, until the test lets them go: a worker
// stuck in a driver call.
class HangingMedium : public LinkMedium {
public:
    // The event is never signalled, so the worker has a descriptor to wait on that never becomes
    // readable.
    int InputFd() const override { return noInput.Fd(); }
    bool ReadInput(BSTM&) override { return true; }
    bool Write(const BSTM&, int) override
    {
        std::unique_lock lock(mutex);
        // writing is set and announced before the wait, so AwaitWrite can tell the test that the
        // worker is inside Write.
        writing = true;
        changed.notify_all();
        // The predicate also covers a spurious wakeup and a Release that happened before the wait
        // began.
        changed.wait(lock, [this] { return released; });
        return true;
    }
    void AwaitWrite()
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return writing; });
    }
    void Release()
    {
        const std::lock_guard lock(mutex);
        // The flag is set under the lock, so Write cannot check it and then miss the notify.
        released = true;
        changed.notify_all();
    }

private:
    WakeEvent noInput;
    std::mutex mutex;
    std::condition_variable changed;
    bool writing = false;
    bool released = false;
};

// One whole frame. It is sent twice back to back below, so a single read carries two replies.
const BSTM Frame = {0x10, 0x02, 0x00, 0x01, 0x01, 0x12, 0x10, 0x03, 0x13};

// A medium whose input the test feeds and whose writes it records.
class RecordingMedium : public LinkMedium {
public:
    int InputFd() const override { return arrived.Fd(); }
    bool ReadInput(BSTM& into) override
    {
        // The event is cleared before the input is drained. Bytes that Arrive adds during the
        // drain then set the event again instead of being left unseen.
        arrived.Consume();
        const std::lock_guard lock(mutex);
        into.insert(into.end(), input.begin(), input.end());
        input.clear();
        return true;
    }
    bool Write(const BSTM& frame, int) override
    {
        const std::lock_guard lock(mutex);
        written.push_back(frame);
        return true;
    }
    void Arrive(const BSTM& bytes)
    {
        {
            const std::lock_guard lock(mutex);
            input.insert(input.end(), bytes.begin(), bytes.end());
        }
        arrived.Signal();
    }
    std::vector<BSTM> Written()
    {
        const std::lock_guard lock(mutex);
        // The list is returned as a copy under the lock, because the worker thread may be
        // appending to it.
        return written;
    }

private:
    WakeEvent arrived;
    std::mutex mutex;
    BSTM input;
    std::vector<BSTM> written;
};

// The owner answers a reply by writing the next frame and then lets the link go, while the
// worker is still handing over a second reply that came with the first.
TEST(LinkWorker, AFrameHandedOverBeforeTheStopIsStillWritten)
{
    RecordingMedium medium;
    std::promise<void> firstDelivered;
    int delivered = 0;
    // The promise is fulfilled only on the first delivery, so the test goes on while the second
    // reply is still being handed over.
    LinkWorker worker(medium, {[&](BSTM, FrameNumber) {
                                   if (++delivered == 1)
                                       firstDelivered.set_value();
                               },
                               [](LinkEventCode, int) {}});
    ASSERT_TRUE(worker.Start());
    BSTM twoReplies = Frame;
    twoReplies.insert(twoReplies.end(), Frame.begin(), Frame.end());
    medium.Arrive(twoReplies);
    firstDelivered.get_future().wait();
    const BSTM last = {0x10, 0x02, 0x00, 0x01, 0x01, 0x13, 0x10, 0x03, 0x12};
    worker.Write(last);
    worker.FrameHandled();
    EXPECT_TRUE(worker.Stop(5000ms));
    ASSERT_FALSE(medium.Written().empty());
    // The last frame recorded must be the one written just before Stop, so the stop did not drop
    // it.
    EXPECT_EQ(medium.Written().back(), last);
}

TEST(LinkWorker, StopReportsAWorkerThatOutlastsTheGraceAndStillJoinsIt)
{
    HangingMedium medium;
    LinkWorker worker(medium, {[](BSTM, FrameNumber) {}, [](LinkEventCode, int) {}});
    ASSERT_TRUE(worker.Start());
    worker.Write({0x10, 0x02, 0x00, 0x01, 0x01, 0x12, 0x10, 0x03, 0x13});
    // Stop is called only once the worker is blocked inside Write.
    medium.AwaitWrite();

    std::thread releaser([&] {
        // The release comes 300ms later, well past the 10ms grace, so Stop gives up waiting but
        // still has to join the thread.
        std::this_thread::sleep_for(300ms);
        medium.Release();
    });
    EXPECT_FALSE(worker.Stop(10ms));
    // After Stop returns false the worker is no longer running, which shows the thread was joined
    // anyway.
    EXPECT_FALSE(worker.IsRunning());
    releaser.join();
}

TEST(LinkWorker, StartsAgainAfterStop)
{
    HangingMedium medium;
    LinkWorker worker(medium, {[](BSTM, FrameNumber) {}, [](LinkEventCode, int) {}});
    // Three rounds show that every Stop leaves the worker ready for a new Start.
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(worker.Start());
        EXPECT_FALSE(worker.Start()) << "one thread at a time";
        EXPECT_TRUE(worker.IsRunning());
        EXPECT_TRUE(worker.Stop(5000ms));
        EXPECT_FALSE(worker.IsRunning());
    }
}

} // namespace
