#pragma once

#include "platform/core/ReadinessSet.h"
#include "platform/core/TcpStream.h"
#include "protocol/FrameAssembler.h"
#include "protocol/LCmd.h"
#include "protocol/LinkEnvironment.h"

#include <QSocketNotifier>
#include <QString>

#include <memory>
#include <mutex>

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

// The TCP client that carries the network link's frames. It connects on the owner's thread and
// outlives the links; while a link's session is open, that link's worker reads and writes the
// connection itself, as it does a serial port, so a frame crosses no more threads than over a
// serial line. Without a session, what arrives is dropped on the owner's thread.
//
// TCP is a byte stream, so what arrives is cut into frames by the assembler's rules, however
// the segments split or join them; only whole frames reach the link. Bytes that cannot start a
// frame mean the reply was garbled: the last frame written goes out again, once until a frame
// arrives, so its answer comes again.
// A peer that ends the connection is not reported: the link's resends and time-out tell of it.
// A write that cannot finish (the peer stopped reading, or the connection broke) may leave part
// of a frame behind, which no later frame may follow: the connection is over as if the peer had
// ended it, and the session's writes and reads report the failure, so its link ends.
//
// Traffic log, while a link's session is open: "NET W " and every frame written, "NET R " and
// every frame read, "NET RW " and the frame written again.
class NetCarrier {
public:
    explicit NetCarrier(NetCarrierListener& listener, TraceSink* trace = nullptr);
    ~NetCarrier();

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
    // Connecting, or connected and not ended by the peer.
    bool IsActive() const;

    // From any thread while a session is open: written while connected, kept while connecting
    // until the connection stands, dropped otherwise; kept to be written again. Input on abortFd
    // gives up a wait for room. False once a write on the connection could not finish.
    bool WriteFrame(const BSTM& frame, int abortFd);

    // On the owner's thread, around a link's session: from the start until its worker has been
    // joined, that worker alone reads what arrives, through InputFd and ReadInput.
    void BeginSession(const void* link);
    void EndSession(const void* link);
    // Readable while bytes wait; -1 when the system refused the descriptor.
    int InputFd() const { return readiness.Fd(); }
    // On the session's worker: appends the whole frames among the bytes waiting. False once a
    // write on the connection could not finish, the repeat of a garbled reply's frame included.
    bool ReadInput(BSTM& into);

private:
    // Why a connection still open carries nothing more.
    enum class Ending { None, ByPeer, ByUnfinishedWrite };

    void OnConnectable();
    void OnReadableWithoutSession();
    void Disconnect();
    // The rest need the lock held.
    void ResetReception();
    void WriteAgain();
    void Write(const BSTM& frame, int abortFd);
    void WriteNow(std::span<const std::uint8_t> bytes, int abortFd);
    void EndConnection(Ending why);
    bool CutShort() const { return ending == Ending::ByUnfinishedWrite; }
    void CloseStream();

    NetCarrierListener& listener;
    TraceSink* trace;
    QString address;
    QString peerText;
    quint16 port = LinkEnvironment::DefaultDevicePort;
    std::unique_ptr<QSocketNotifier> connectWatch;
    std::unique_ptr<QSocketNotifier> dropWatch;
    ReadinessSet readiness;

    // Guards what follows: the owner's thread and the session's worker both use it.
    mutable std::mutex mutex;
    TcpStream stream;
    bool connecting = false;
    Ending ending = Ending::None;
    // Frames written while connecting, in order.
    BSTM unsent;
    const void* session = nullptr;
    FrameAssembler assembler;
    BSTM lastFrame;
    // The last frame went out again since the last frame arrived: one repeat per garbled reply.
    bool wroteAgain = false;
};
