/*
 * Connects a TCP stream without blocking on the owner's thread, then shares it under one mutex
 * with the worker of the link holding the session. A write notifier finishes the connect and
 * flushes queued frames; a read notifier drops input while no session is open. During a session,
 * WriteFrame and ReadInput run on the worker, assemble frames and repeat the last frame on garbled
 * input. A peer close or an unfinished write only marks the connection as ending; Disconnect or
 * CloseStream closes it later.
 */
#include "protocol/NetCarrier.h"

#include "protocol/TraceSink.h"
#include "protocol/TrafficLine.h"

#include <QHostAddress>
#include <QtDebug>

NetCarrier::NetCarrier(NetCarrierListener& listener, TraceSink* trace) : listener(listener), trace(trace)
{
}

NetCarrier::~NetCarrier()
{
    Disconnect();
}

void NetCarrier::SetActive(bool active)
{
    if (!active) {
        Disconnect();
        return;
    }
    if (IsActive())
        return;
    QHostAddress host;
    if (!host.setAddress(address) || host.protocol() != QAbstractSocket::IPv4Protocol) {
        qWarning("network link: \"%s\" is no IPv4 address", qUtf8Printable(address));
        return;
    }
    // What remains of a connection the peer ended.
    Disconnect();
    listener.OnSocketStatus(QStringLiteral("Network Connecting"));
    peerText = host.toString();
    {
        const std::lock_guard lock(mutex);
        if (!stream.StartConnect(host.toIPv4Address(), port))
            return;
        connecting = true;
    }
    // Writability ends the wait for the connect; OnConnectable asks FinishConnect whether it
    // stood.
    connectWatch = std::make_unique<QSocketNotifier>(stream.Fd(), QSocketNotifier::Write);
    QObject::connect(connectWatch.get(), &QSocketNotifier::activated, connectWatch.get(), [this] { OnConnectable(); });
}

bool NetCarrier::IsActive() const
{
    const std::lock_guard lock(mutex);
    return stream.IsOpen() && ending == Ending::None;
}

void NetCarrier::OnConnectable()
{
    // Disabled at once, or the still-writable socket would fire again on each pass of the event
    // loop.
    connectWatch->setEnabled(false);
    bool readFromHere = false;
    {
        const std::lock_guard lock(mutex);
        connecting = false;
        // On failure the frames queued while connecting are dropped and no read watch is made.
        if (!stream.FinishConnect()) {
            unsent.clear();
            return;
        }
        // A frame cut short by the last connection must not swallow the first of this one.
        ResetReception();
        readiness.Add(stream.Fd());
        // Frames written during the connect go out first, in order, with no abort descriptor.
        WriteNow(unsent, -1);
        unsent.clear();
        readFromHere = session == nullptr;
    }
    dropWatch = std::make_unique<QSocketNotifier>(stream.Fd(), QSocketNotifier::Read);
    dropWatch->setEnabled(readFromHere);
    QObject::connect(dropWatch.get(), &QSocketNotifier::activated, dropWatch.get(),
                     [this] { OnReadableWithoutSession(); });
    listener.OnSocketStatus(QStringLiteral("Connecting IP:") + peerText);
}

void NetCarrier::OnReadableWithoutSession()
{
    const std::lock_guard lock(mutex);
    if (session != nullptr)
        return;
    BSTM dropped;
    const bool ended = stream.ReadAvailable(dropped) == TcpStream::ReadResult::Closed;
    // The dropped bytes may have begun a frame; resetting keeps a later session from completing
    // it.
    ResetReception();
    if (!ended)
        return;
    // The watch is inside its own signal: it stops watching now and goes with the next connection.
    dropWatch->setEnabled(false);
    CloseStream();
}

void NetCarrier::Disconnect()
{
    // The watches go before the descriptor they watch.
    connectWatch.reset();
    dropWatch.reset();
    const std::lock_guard lock(mutex);
    CloseStream();
}

void NetCarrier::CloseStream()
{
    readiness.Remove(stream.Fd());
    stream.Close();
    connecting = false;
    ending = Ending::None;
    unsent.clear();
}

void NetCarrier::BeginSession(const void* link)
{
    // The worker now reads the input, so the owner's drop watch is paused before the session is
    // recorded.
    if (dropWatch)
        dropWatch->setEnabled(false);
    const std::lock_guard lock(mutex);
    session = link;
    ResetReception();
}

void NetCarrier::EndSession(const void* link)
{
    bool ended = false;
    bool open = false;
    {
        const std::lock_guard lock(mutex);
        // Only the link that began the session can end it; any other call changes nothing.
        if (session != link)
            return;
        session = nullptr;
        ended = ending != Ending::None;
        open = stream.IsOpen() && !connecting;
    }
    // A connection that ended during the session is closed now; a live one has its input dropped
    // again on the owner's thread.
    if (ended)
        Disconnect();
    else if (open && dropWatch)
        dropWatch->setEnabled(true);
}

bool NetCarrier::WriteFrame(const BSTM& frame, int abortFd)
{
    const std::lock_guard lock(mutex);
    // Without a session the frame is dropped and the call still succeeds.
    if (session == nullptr)
        return true;
    // Kept even when Write queues or drops it, so WriteAgain can send it.
    lastFrame = frame;
    Write(frame, abortFd);
    TraceLine(trace, [&] { return SentTrafficLine(QStringLiteral("NET W "), frame); });
    return !CutShort();
}

bool NetCarrier::ReadInput(BSTM& into)
{
    const std::lock_guard lock(mutex);
    if (session == nullptr || connecting || ending != Ending::None)
        return !CutShort();
    BSTM bytes;
    // Bytes read before the close are still assembled below.
    if (stream.ReadAvailable(bytes) == TcpStream::ReadResult::Closed)
        EndConnection(Ending::ByPeer);
    for (const std::uint8_t byte : bytes) {
        const std::size_t discardedBefore = assembler.Discarded();
        const std::vector<BSTM> frames = assembler.Push(byte);
        for (const BSTM& frame : frames) {
            TraceLine(trace, [&] { return ReceivedTrafficLine(QStringLiteral("NET R "), frame); });
            into.insert(into.end(), frame.begin(), frame.end());
            wroteAgain = false;
        }
        // A stray byte that raises the discard count without completing a frame sends the last
        // frame again, once until a frame arrives and clears wroteAgain.
        if (frames.empty() && assembler.Discarded() != discardedBefore && !wroteAgain) {
            WriteAgain();
            wroteAgain = true;
        }
    }
    return !CutShort();
}

void NetCarrier::EndConnection(Ending why)
{
    // Nothing more will be read: the set must not keep waking the worker for the connection.
    readiness.Remove(stream.Fd());
    ending = why;
}

void NetCarrier::ResetReception()
{
    assembler.Reset();
    wroteAgain = false;
}

void NetCarrier::WriteAgain()
{
    if (lastFrame.empty())
        return;
    Write(lastFrame, -1);
    TraceLine(trace, [&] { return SentTrafficLine(QStringLiteral("NET RW "), lastFrame); });
}

void NetCarrier::Write(const BSTM& frame, int abortFd)
{
    if (connecting)
        unsent.insert(unsent.end(), frame.begin(), frame.end());
    else if (stream.IsOpen() && ending == Ending::None)
        WriteNow(frame, abortFd);
}

void NetCarrier::WriteNow(std::span<const std::uint8_t> bytes, int abortFd)
{
    // A partial write cannot be taken back: the connection is marked ended and CutShort makes
    // later WriteFrame and ReadInput calls return false.
    if (stream.Write(bytes, abortFd) != TcpStream::WriteResult::Written)
        EndConnection(Ending::ByUnfinishedWrite);
}
