#include "protocol/LinkWorker.h"

#include "platform/core/WakeEvent.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <thread>

namespace {

using namespace std::chrono_literals;

// A medium whose writes hang, ignoring the abort, until the test lets them go: a worker
// stuck in a driver call.
class HangingMedium : public LinkMedium {
public:
    int InputFd() const override { return noInput.Fd(); }
    bool ReadInput(BSTM&) override { return true; }
    bool Write(const BSTM&, int) override
    {
        std::unique_lock lock(mutex);
        writing = true;
        changed.notify_all();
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

TEST(LinkWorker, StopReportsAWorkerThatOutlastsTheGraceAndStillJoinsIt)
{
    HangingMedium medium;
    LinkWorker worker(medium, {[](BSTM, FrameNumber) {}, [](LinkEventCode, int) {}});
    ASSERT_TRUE(worker.Start());
    worker.Write({0x10, 0x02, 0x00, 0x01, 0x01, 0x12, 0x10, 0x03, 0x13});
    medium.AwaitWrite();

    std::thread releaser([&] {
        std::this_thread::sleep_for(300ms);
        medium.Release();
    });
    EXPECT_FALSE(worker.Stop(10ms));
    EXPECT_FALSE(worker.IsRunning());
    releaser.join();
}

TEST(LinkWorker, StartsAgainAfterStop)
{
    HangingMedium medium;
    LinkWorker worker(medium, {[](BSTM, FrameNumber) {}, [](LinkEventCode, int) {}});
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(worker.Start());
        EXPECT_FALSE(worker.Start()) << "one thread at a time";
        EXPECT_TRUE(worker.IsRunning());
        EXPECT_TRUE(worker.Stop(5000ms));
        EXPECT_FALSE(worker.IsRunning());
    }
}

} // namespace
