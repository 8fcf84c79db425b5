#pragma once

#include "protocol/LinkListener.h"
#include "protocol/LinkMedium.h"
#include "protocol/LinkWorker.h"
#include "protocol/TraceSink.h"

#include <QObject>
#include <QString>

#include <functional>


// What every link shares whatever its medium: the worker thread with its send buffer, reply
// time-out and resends, the generation of each open session, and the calls that reach the
// owner. Create, use and free a link on the owner's thread; Close always joins the worker,
// so no link is freed while its thread runs.
class LinkSession {
public:
    // How long Close waits for the worker before it reports LinkStopTimeout (it still waits).
    static constexpr int StopGraceMs = 5000;

    virtual ~LinkSession();

    LinkSession(const LinkSession&) = delete;
    LinkSession& operator=(const LinkSession&) = delete;

    virtual void Close();
    // Transmit, for owners that do not need the frame's number.
    virtual void Send(const BSTM& frame);
    virtual void SetTimeout(int ms);
    int GetTimeout() const;
    void SetRetries(int count);

    // Open, and the worker still runs (it ends by itself on a medium failure).
    bool IsOpen() const;
    LinkGeneration GetGeneration() const { return generation; }

protected:
    // The traffic-log prefixes of frames sent and received; an empty one logs nothing here
    // (the carrier of a USB or network link logs what it writes and reads).
    struct TracePrefixes {
        QString sent;
        QString received;
    };

    // `name` says which link a diagnostic is about. The medium is used from the worker thread.
    LinkSession(LinkListener& owner, LinkMedium& medium, TraceSink* trace, const char* name, TracePrefixes prefixes);

    // Starts the worker on a medium that is ready; false when no thread could be made.
    bool StartSession();
    // Open was called and Close was not, even when the worker has ended since.
    bool IsSessionOpen() const { return sessionOpen; }
    // Runs once a session has started, on the owner's thread.
    virtual void OnSessionStarted() {}

    // Writes the frame after those still unsent and keeps it for resends; its number, or 0
    // when nothing was sent (a closed link, no bytes).
    FrameNumber Transmit(const BSTM& frame);
    // A whole frame, on the worker thread, and the number of the last frame written before it
    // arrived. The worker waits until FrameHandled or Close.
    virtual void DeliverFrame(BSTM frame, FrameNumber writtenBefore) = 0;
    // Frames the owner should not see (a serial port at the wrong rate) still release the queue.
    virtual bool FramesReachOwner() const { return true; }
    void FrameHandled(FrameUse use) { worker.FrameHandled(use == FrameUse::Answer); }
    void TraceReceived(const BSTM& frame);

    // Runs the call on the owner's thread later; dropped when the link is freed first.
    void Post(std::function<void()> call);
    void Notify(LinkEventCode code, int value);
    // The session `session` is still the open one.
    bool IsCurrent(LinkGeneration session) const { return sessionOpen && session == generation; }
    QObject& Context() { return context; }
    LinkWorker& Worker() { return worker; }

    LinkListener& owner;

private:
    template <class MakeLine>
    void Trace(MakeLine makeLine)
    {
        TraceLine(trace, makeLine);
    }

    TraceSink* trace;
    const char* name;
    TracePrefixes prefixes;
    QObject context;
    LinkWorker worker;
    LinkGeneration generation = 0;
    bool sessionOpen = false;
};
