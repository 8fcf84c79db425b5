#pragma once

#include "protocol/FrameAssembler.h"
#include "protocol/LinkCarrier.h"
#include "protocol/LinkEnvironment.h"

#include <QString>
#include <QTcpSocket>

class TraceSink;

// What the TCP client tells its owner (the main window) about the connection.
class NetCarrierListener {
public:
    // The connection's state as the scan dialog shows it: "Network Connecting", then
    // "Connecting IP:" followed by the processor's address.
    virtual void OnSocketStatus(const QString& text) = 0;

protected:
    ~NetCarrierListener() = default;
};

// The TCP client that carries the network link's frames. TCP is a byte stream, so what
// arrives is cut into frames by the assembler's rules, however the segments split or join
// them; each whole frame goes to the link. Bytes that cannot start a frame mean the reply
// was garbled: the last frame written goes out again, once until a frame arrives, so its
// answer comes again.
// Socket errors are not reported: the link's resends and time-out tell of a dead peer.
//
// Traffic log, while a link exists: "NET W " and every frame written, "NET R " and every
// frame read, "NET RW " and the frame written again.
class NetCarrier : public LinkCarrier {
public:
    explicit NetCarrier(NetCarrierListener& listener, TraceSink* trace = nullptr);

    NetCarrier(const NetCarrier&) = delete;
    NetCarrier& operator=(const NetCarrier&) = delete;

    // A dotted IPv4 address; used from the next activation on.
    void SetAddress(const QString& dottedAddress) { address = dottedAddress; }
    const QString& Address() const { return address; }
    void SetPort(quint16 value) { port = value; }
    quint16 Port() const { return port; }
    // Activating connects to the address and port (nothing when already connecting or
    // connected, or when the address is not a dotted IPv4 address); deactivating disconnects
    // and closes.
    void SetActive(bool active);
    // Connecting or connected.
    bool IsActive() const;

    // Written while the socket is open, buffered while it connects; kept to be written again.
    void WriteFrame(const BSTM& frame) override;

private:
    void OnStateChanged(QAbstractSocket::SocketState state);
    void OnReadyRead();
    void ResetReception();
    void WriteAgain();
    void Write(const BSTM& frame);

    NetCarrierListener& listener;
    QTcpSocket socket;
    QString address;
    quint16 port = LinkEnvironment::DefaultDevicePort;
    FrameAssembler assembler;
    BSTM lastFrame;
    // The last frame went out again since the last frame arrived: one repeat per garbled reply.
    bool wroteAgain = false;
};
