#pragma once

#include "platform/core/SerialPort.h"
#include "protocol/LinkSession.h"

#include <QString>

// The serial link's base: a link session on a serial port that its worker reads and writes
// itself. Send writes at once ("COM W"); the queueing link is LCommProc.
class LComm : public LinkSession, private LinkMedium {
public:
    static constexpr int LinkBaudRate = 115200;
    static constexpr int MinBaudRate = 1200;
    static constexpr int MaxBaudRate = 128000;

    // Parity: 0 none, 1 odd, 2 even, 3 mark, 4 space. Stop bits: 0 one, 2 two.
    static constexpr int NoParity = 0;
    static constexpr int OneStopBit = 0;

    explicit LComm(LinkListener& owner, TraceSink* trace = nullptr);
    ~LComm() override;

    // Opens the serial port at devicePath (the path takes the place of a port number).
    // False when already open, for a rate outside 1200..128000 or settings the port refuses,
    // and when the port is missing, in use or not a serial port (see OpenError).
    virtual bool Open(const QString& devicePath, int baudRate, int byteSize, int parity, int stopBits);
    void Close() override;
    // The next `count` time-outs of an unanswered frame each resend once more without counting
    // toward the limit.
    void SetExtraResends(int count);

    const QString& OpenError() const { return openError; }

protected:
    // The port's rate read back now; frames arriving at another rate are not for the owner.
    bool FramesReachOwner() const override;

private:
    int InputFd() const override;
    bool ReadInput(BSTM& into) override;
    bool Write(const BSTM& frame, int abortFd) override;
    bool Refuse(const QString& reason);

    SerialPort port;
    QString openError;
};
