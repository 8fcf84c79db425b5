#include "protocol/LComm.h"

#include "platform/core/TimingScale.h"
#include "protocol/TraceSink.h"
#include "protocol/TrafficLine.h"

#include <QtDebug>

#include <atomic>
#include <optional>

namespace {

std::atomic<LinkGeneration> nextGeneration{1};

std::optional<SerialParity> ParityOf(int parity)
{
    switch (parity) {
    case 0: return SerialParity::None;
    case 1: return SerialParity::Odd;
    case 2: return SerialParity::Even;
    case 3: return SerialParity::Mark;
    case 4: return SerialParity::Space;
    default: return std::nullopt;
    }
}

std::optional<SerialStopBits> StopBitsOf(int stopBits)
{
    switch (stopBits) {
    case 0: return SerialStopBits::One;
    case 2: return SerialStopBits::Two;
    default: return std::nullopt;
    }
}

} // namespace

LComm::LComm(LinkListener& owner, TraceSink* trace)
    : owner(owner),
      trace(trace),
      worker(*this, {[this](BSTM frame) { DeliverFrame(std::move(frame)); },
                     [this](LinkEventCode code, int value) { Notify(code, value); }})
{
}

LComm::~LComm()
{
    LComm::Close();
}

bool LComm::Open(const QString& devicePath, int baudRate, int byteSize, int parity, int stopBits)
{
    if (sessionOpen)
        return Refuse(QStringLiteral("already open"));
    if (baudRate < MinBaudRate || baudRate > MaxBaudRate)
        return Refuse(QStringLiteral("baud rate %1 out of range").arg(baudRate));
    const std::optional<SerialParity> parityMode = ParityOf(parity);
    const std::optional<SerialStopBits> stopMode = StopBitsOf(stopBits);
    if (!parityMode || !stopMode)
        return Refuse(QStringLiteral("unsupported parity or stop bits"));
    if (!port.Open(devicePath, {baudRate, byteSize, *parityMode, *stopMode}))
        return Refuse(port.ErrorText());
    generation = nextGeneration++;
    if (!worker.Start()) {
        port.Close();
        return Refuse(QStringLiteral("no worker thread"));
    }
    sessionOpen = true;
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
    if (!sessionOpen)
        return;
    sessionOpen = false;
    if (!worker.Stop(std::chrono::milliseconds(ScaledMs(StopGraceMs)))) {
        qWarning("serial link: the worker took longer than %d ms to stop", StopGraceMs);
        Notify(LinkEventCode::LinkStopTimeout, 0);
    }
    port.Close();
}

void LComm::Send(const BSTM& frame)
{
    if (!IsOpen() || frame.empty())
        return;
    Trace(SentTrafficLine(QStringLiteral("COM W "), frame));
    worker.Write(frame);
}

void LComm::SetTimeout(int ms)
{
    worker.SetTimeout(ms);
}

int LComm::GetTimeout() const
{
    return worker.GetTimeout();
}

void LComm::SetRetries(int count)
{
    worker.SetResendLimit(count);
}

void LComm::SetExtraResends(int count)
{
    worker.SetExtraResends(count);
}

bool LComm::IsOpen() const
{
    return sessionOpen && worker.IsRunning();
}

void LComm::Post(std::function<void()> call)
{
    QMetaObject::invokeMethod(&context, std::move(call), Qt::QueuedConnection);
}

void LComm::Notify(LinkEventCode code, int value)
{
    Post([this, code, value, session = generation] { owner.OnLinkEvent(code, value, session); });
}

void LComm::Trace(const QString& line)
{
    if (trace != nullptr)
        trace->Write(line);
}

bool LComm::RunsAtLinkRate() const
{
    return port.ReadBaudRate() == LinkBaudRate;
}

int LComm::InputFd() const
{
    return port.Fd();
}

bool LComm::ReadInput(BSTM& into)
{
    return port.ReadAvailable(into) == SerialPort::ReadResult::Open;
}

bool LComm::Write(const BSTM& frame, int abortFd)
{
    return port.Write(frame, abortFd) == SerialPort::WriteResult::Written;
}
