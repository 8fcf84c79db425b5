/*
 * Opens a serial port for a link session, after checking the rate and mapping the integer parity
 * and stop-bit codes to the port's settings, and records why an open failed. Once open, the worker
 * reads and writes the port itself through the medium overrides. FramesReachOwner compares the
 * rate the port reports with 115200.
 */
#include "protocol/LComm.h"

#include <optional>

namespace {

std::optional<SerialParity> ParityOf(int parity)
{
    switch (parity) {
    case 0: return SerialParity::None;
    case 1: return SerialParity::Odd;
    case 2: return SerialParity::Even;
    case 3: return SerialParity::Mark;
    case 4: return SerialParity::Space;
    // Any other code, such as 5, makes Open refuse.
    default: return std::nullopt;
    }
}

std::optional<SerialStopBits> StopBitsOf(int stopBits)
{
    switch (stopBits) {
    case 0: return SerialStopBits::One;
    case 2: return SerialStopBits::Two;
    // Only 0 and 2 map; 1 and every other value make Open refuse.
    default: return std::nullopt;
    }
}

} // namespace

LComm::LComm(LinkListener& owner, TraceSink* trace)
    : LinkSession(owner, *this, trace, "serial link", {QStringLiteral("COM W "), QStringLiteral("COM R ")})
{
}

LComm::~LComm()
{
    LComm::Close();
}

bool LComm::Open(const QString& devicePath, int baudRate, int byteSize, int parity, int stopBits)
{
    if (IsSessionOpen())
        return Refuse(QStringLiteral("already open"));
    if (baudRate < MinBaudRate || baudRate > MaxBaudRate)
        return Refuse(QStringLiteral("baud rate %1 out of range").arg(baudRate));
    const std::optional<SerialParity> parityMode = ParityOf(parity);
    const std::optional<SerialStopBits> stopMode = StopBitsOf(stopBits);
    if (!parityMode || !stopMode)
        return Refuse(QStringLiteral("unsupported parity or stop bits"));
    if (!port.Open(devicePath, {baudRate, byteSize, *parityMode, *stopMode}))
        return Refuse(port.ErrorText());
    // A port that opened but got no worker is closed again, so the failed open holds no port.
    if (!StartSession()) {
        port.Close();
        return Refuse(QStringLiteral("no worker thread"));
    }
    // A success clears the reason of an earlier failure.
    openError.clear();
    return true;
}

bool LComm::Refuse(const QString& reason)
{
    openError = reason;
    return false;
}

void LComm::Close()
{
    // The session closes first so the worker is done with the port before the port closes.
    LinkSession::Close();
    port.Close();
}

void LComm::SetExtraResends(int count)
{
    Worker().SetExtraResends(count);
}

bool LComm::FramesReachOwner() const
{
    return port.ReadBaudRate() == LinkBaudRate;
}

int LComm::InputFd() const
{
    return port.Fd();
}

bool LComm::ReadInput(BSTM& into)
{
    // Any read result other than Open returns false.
    return port.ReadAvailable(into) == SerialPort::ReadResult::Open;
}

bool LComm::Write(const BSTM& frame, int abortFd)
{
    return port.Write(frame, abortFd) == SerialPort::WriteResult::Written;
}
