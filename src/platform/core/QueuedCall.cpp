#include "platform/core/QueuedCall.h"

#if defined(__SANITIZE_THREAD__)
#define ZPT_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define ZPT_THREAD_SANITIZER 1
#endif
#endif

#ifdef ZPT_THREAD_SANITIZER

#include <mutex>

namespace {

// Qt's event queue is locked inside Qt, which is not built with the thread sanitizer, so the
// sanitizer cannot see the queue hand a call from one thread to another and takes every
// posted call for a race. This lock, held while a call is posted and taken before the call is
// run or dropped, shows it the hand-over. Recursive: a posting thread drops moved-from copies.
std::recursive_mutex handOver;

class HandedOver {
public:
    explicit HandedOver(std::function<void()> call) : call(std::move(call)) {}
    HandedOver(const HandedOver&) = default;
    HandedOver(HandedOver&&) = default;
    HandedOver& operator=(const HandedOver&) = delete;
    HandedOver& operator=(HandedOver&&) = delete;
    ~HandedOver() { const std::lock_guard lock(handOver); }

    void operator()() const
    {
        {
            const std::lock_guard lock(handOver);
        }
        call();
    }

private:
    std::function<void()> call;
};

} // namespace

void PostQueuedCall(QObject& context, std::function<void()> call)
{
    const std::lock_guard lock(handOver);
    QMetaObject::invokeMethod(&context, HandedOver(std::move(call)), Qt::QueuedConnection);
}

#else

void PostQueuedCall(QObject& context, std::function<void()> call)
{
    QMetaObject::invokeMethod(&context, std::move(call), Qt::QueuedConnection);
}

#endif
