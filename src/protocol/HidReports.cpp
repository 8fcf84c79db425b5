/*
 * Wraps frames in HID reports and unwraps them, sizing a frame by its length byte plus the eight
 * bytes around it. Outgoing frames follow a zero report-ID byte and are zero-padded; incoming
 * reports are cut to the announced frame.
 */
#include "protocol/HidReports.h"

#include <algorithm>

namespace {

using namespace FrameLayout;

std::optional<std::size_t> AnnouncedFrameSize(const BSTM& data)
{
    if (data.size() <= LengthOffset)
        return std::nullopt;
    return data[LengthOffset] + BytesBesideLength;
}

} // namespace

BSTM OutputReport(const BSTM& frame, int reportLength)
{
    // A 9-byte frame needs a report length of at least 10; a negative length counts as 0.
    if (frame.size() + 1 > static_cast<std::size_t>(std::max(reportLength, 0)))
        return {};
    BSTM report(static_cast<std::size_t>(reportLength), 0);
    std::copy(frame.begin(), frame.end(), report.begin() + 1);
    return report;
}

std::optional<BSTM> FrameOfInputReport(const BSTM& data)
{
    const std::optional<std::size_t> size = AnnouncedFrameSize(data);
    if (!size || data[LengthOffset] == 0 || *size > data.size())
        return std::nullopt;
    return BSTM(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(*size));
}

BSTM LoggedReportBytes(const BSTM& data)
{
    // Without a length byte the whole report is shown; an announced size beyond the report is cut
    // to the report.
    const std::size_t shown = std::min(AnnouncedFrameSize(data).value_or(data.size()), data.size());
    return BSTM(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(shown));
}
