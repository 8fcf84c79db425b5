#pragma once

#include "platform/core/SerialPort.h"
#include "protocol/LinkListener.h"
#include "protocol/LinkMedium.h"
#include "protocol/LinkWorker.h"

#include <QObject>
#include <QString>

#include <functional>

class TraceSink;

// The serial link's base: the port, the worker thread with its send buffer, reply time-out
// and resends, and the calls that reach the owner. Create, use and free it on the owner's
// thread; Close always joins the worker, so no link is freed while its thread runs.
class LComm : private LinkMedium {
public:
    static constexpr int LinkBaudRate = 115200;
    static constexpr int MinBaudRate = 1200;
    static constexpr int MaxBaudRate = 128000;
    // How long Close waits for the worker before it reports LinkStopTimeout (it still waits).
    static constexpr int StopGraceMs = 5000;

    // Parity: 0 none, 1 odd, 2 even, 3 mark, 4 space. Stop bits: 0 one, 2 two.
    static constexpr int NoParity = 0;
    static constexpr int OneStopBit = 0;

    explicit LComm(LinkListener& owner, TraceSink* trace = nullptr);
    virtual ~LComm();

    LComm(const LComm&) = delete;
    LComm& operator=(const LComm&) = delete;

    // Opens the serial port at devicePath (the path takes the place of a port number).
    // False when already open, for a rate outside 1200..128000 or settings the port refuses,
    // and when the port is missing, in use or not a serial port (see OpenError).
    virtual bool Open(const QString& devicePath, int baudRate, int byteSize, int parity, int stopBits);
    virtual void Close();
    // Writes the frame now and keeps it for resends; nothing on a closed link or for no bytes.
    virtual void Send(const BSTM& frame);
    virtual void SetTimeout(int ms);
    int GetTimeout() const;
    void SetRetries(int count);
    // The next `count` time-outs of an unanswered frame each resend once more without counting
    // toward the limit.
    void SetExtraResends(int count);

    // Open, and the worker still runs (it ends by itself on a port failure).
    bool IsOpen() const;
    LinkGeneration GetGeneration() const { return generation; }
    const QString& OpenError() const { return openError; }

protected:
    // A whole frame, on the worker thread. The worker waits until FrameHandled or Close.
    virtual void DeliverFrame(BSTM frame) = 0;
    void FrameHandled() { worker.FrameHandled(); }
    // Runs the call on the owner's thread later; dropped when the link is freed first.
    void Post(std::function<void()> call);
    void Notify(LinkEventCode code, int value);
    void Trace(const QString& line);
    // The port's rate read back now; frames arriving at another rate are not for the owner.
    bool RunsAtLinkRate() const;
    // The session `session` is still the open one.
    bool IsCurrent(LinkGeneration session) const { return sessionOpen && session == generation; }
    QObject& Context() { return context; }

    LinkListener& owner;

private:
    int InputFd() const override;
    bool ReadInput(BSTM& into) override;
    bool Write(const BSTM& frame, int abortFd) override;
    bool Refuse(const QString& reason);

    TraceSink* trace;
    QObject context;
    SerialPort port;
    LinkWorker worker;
    LinkGeneration generation = 0;
    bool sessionOpen = false;
    QString openError;
};
