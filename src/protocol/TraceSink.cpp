/*
 * Forwards each enabled trace line to the consumer by a queued call on the thread of the context
 * object.
 */
#include "protocol/TraceSink.h"

#include "platform/core/QueuedCall.h"

TraceSink::TraceSink(Consumer consumer) : consumer(std::move(consumer))
{
}

void TraceSink::Write(const QString& line)
{
    if (!enabled)
        return;
    PostQueuedCall(context, [this, line] { consumer(line); });
}
