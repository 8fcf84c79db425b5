/*
 * Forwards a traffic-log line to the trace sink when one is set.
 */
#include "protocol/LinkCarrier.h"

#include "protocol/TraceSink.h"

void LinkCarrier::Trace(const QString& line)
{
    if (trace != nullptr)
        trace->Write(line);
}
