#pragma once

#include "protocol/LCmd.h"

// What a link's worker reads from and writes to: a serial port, a TCP connection, or bytes
// handed over.
// Every call comes from the worker thread.
class LinkMedium {
public:
    // Polled for input.
    virtual int InputFd() const = 0;
    // Appends every byte waiting; false when the medium is gone (bytes read before are kept).
    virtual bool ReadInput(BSTM& into) = 0;
    // Writes one frame whole; input on abortFd gives up the wait for room. False when not written.
    virtual bool Write(const BSTM& frame, int abortFd) = 0;

protected:
    ~LinkMedium() = default;
};
