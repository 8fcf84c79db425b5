#include "protocol/NetCarrier.h"

#include "protocol/LCarriedLink.h"
#include "protocol/TrafficLine.h"

#include <QHostAddress>
#include <QtDebug>

NetCarrier::NetCarrier(NetCarrierListener& listener, TraceSink* trace) : LinkCarrier(trace), listener(listener)
{
    QObject::connect(&socket, &QAbstractSocket::stateChanged, &socket,
                     [this](QAbstractSocket::SocketState state) { OnStateChanged(state); });
    QObject::connect(&socket, &QIODevice::readyRead, &socket, [this] { OnReadyRead(); });
}

void NetCarrier::SetActive(bool active)
{
    if (!active) {
        socket.flush();
        socket.abort();
        return;
    }
    if (IsActive())
        return;
    QHostAddress host;
    if (!host.setAddress(address) || host.protocol() != QAbstractSocket::IPv4Protocol) {
        qWarning("network link: \"%s\" is no IPv4 address", qUtf8Printable(address));
        return;
    }
    socket.connectToHost(host, port);
}

bool NetCarrier::IsActive() const
{
    return socket.state() != QAbstractSocket::UnconnectedState;
}

void NetCarrier::WriteFrame(const BSTM& frame)
{
    if (AttachedLink() == nullptr)
        return;
    lastFrame = frame;
    Write(frame);
    Trace([&] { return SentTrafficLine(QStringLiteral("NET W "), frame); });
}

void NetCarrier::OnStateChanged(QAbstractSocket::SocketState state)
{
    switch (state) {
    case QAbstractSocket::ConnectingState: listener.OnSocketStatus(QStringLiteral("Network Connecting")); break;
    case QAbstractSocket::ConnectedState:
        // Small frames, each waiting for its answer: nothing gains from holding them back.
        socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        // A frame cut short by the last connection must not swallow the first of this one.
        ResetReception();
        listener.OnSocketStatus(QStringLiteral("Connecting IP:") + socket.peerAddress().toString());
        break;
    default: break;
    }
}

void NetCarrier::OnReadyRead()
{
    const QByteArray bytes = socket.readAll();
    LCarriedLink* link = AttachedLink();
    if (link == nullptr) {
        ResetReception();
        return;
    }
    for (const char byte : bytes) {
        const std::size_t discardedBefore = assembler.Discarded();
        const std::vector<BSTM> frames = assembler.Push(static_cast<std::uint8_t>(byte));
        for (const BSTM& frame : frames) {
            Trace([&] { return ReceivedTrafficLine(QStringLiteral("NET R "), frame); });
            link->OnReceive(frame);
            wroteAgain = false;
        }
        if (frames.empty() && assembler.Discarded() != discardedBefore && !wroteAgain) {
            WriteAgain();
            wroteAgain = true;
        }
    }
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
    Write(lastFrame);
    Trace([&] { return SentTrafficLine(QStringLiteral("NET RW "), lastFrame); });
}

void NetCarrier::Write(const BSTM& frame)
{
    if (!socket.isOpen())
        return;
    socket.write(reinterpret_cast<const char*>(frame.data()), static_cast<qint64>(frame.size()));
    // The processor answers each frame before the next goes: it leaves now, not when the event
    // loop next comes round. While connecting, the socket keeps it until the connection stands.
    if (socket.state() == QAbstractSocket::ConnectedState)
        socket.flush();
}
