// Arbitrary bytes from a device: through the frame assembler, the frame parser and the
// traffic log, as every received byte goes; and the same bytes as a USB input report and as
// a HID report descriptor. Any crash, sanitizer report or broken promise is a finding.

#include "platform/core/HidReportDescriptor.h"
#include "protocol/CoalescingTarget.h"
#include "protocol/FrameAssembler.h"
#include "protocol/HidReports.h"
#include "protocol/LCmd.h"
#include "protocol/TrafficLine.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr std::size_t LongestFrame = 255 + 8;
// The longest HID report and its report ID byte.
constexpr int LongestReport = 4096 + 1;

void Require(bool promise)
{
    if (!promise)
        __builtin_trap();
}

void Receive(const BSTM& frame, const BSTM& previous)
{
    Require(frame.size() == frame[4] + 8u && frame.size() <= LongestFrame);
    const LCmd reply(frame, LCmd::ModeFrame);
    Require(reply.GetPayload().size() < frame.size());
    Require(ReceivedTrafficLine(QStringLiteral("COM R "), frame).size() == 6 + 3 * static_cast<qsizetype>(frame.size()));
    Require(SentTrafficLine(QStringLiteral("COM W "), frame).size() == 6 + 3 * static_cast<qsizetype>(frame.size()));
    Require(AddressSameTarget(frame, previous) == AddressSameTarget(previous, frame));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const BSTM bytes(data, data + size);
    // The parser also sees whole inputs, as the USB and network links hand them over.
    const LCmd whole(bytes, LCmd::ModeFrame);
    Require(whole.GetPayload().size() <= bytes.size());

    if (const std::optional<BSTM> frame = FrameOfInputReport(bytes))
        Require(frame->size() == (*frame)[4] + 8u && frame->size() <= bytes.size());
    Require(LoggedReportBytes(bytes).size() <= bytes.size());
    const HidReportLayout layout = ReadReportLayout(bytes);
    Require(layout.outputReportLength >= 0 && layout.outputReportLength <= LongestReport);

    FrameAssembler assembler;
    BSTM previous;
    for (std::uint8_t byte : bytes) {
        for (BSTM& frame : assembler.Push(byte)) {
            Receive(frame, previous);
            previous = std::move(frame);
        }
        Require(assembler.Pending() < LongestFrame);
    }
    return 0;
}
