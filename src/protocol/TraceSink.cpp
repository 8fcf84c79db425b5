#include "protocol/TraceSink.h"

TraceSink::TraceSink(Consumer consumer) : consumer(std::move(consumer))
{
}

void TraceSink::Write(const QString& line)
{
    if (!enabled)
        return;
    QMetaObject::invokeMethod(&context, [this, line] { consumer(line); }, Qt::QueuedConnection);
}
