/*
 * Checks the conversion between frames and HID reports: an output report is report id 0, then the
 * frame, then zero padding up to the device's report length, and an input report yields the frame
 * its length byte announces, or nothing.
 */
#include "protocol/HidReports.h"

#include "support/HexBytes.h"

#include <gtest/gtest.h>

namespace {

const BSTM KeepAlive = Hex("10 02 00 01 01 12 10 03 13");

// Zero-fills up to length, as a device pads its reports.
BSTM Padded(const BSTM& bytes, std::size_t length)
{
    BSTM padded = bytes;
    padded.resize(length, 0);
    return padded;
}

TEST(HidReports, OutputReportIsIdZeroThenTheFramePaddedToTheDeviceLength)
{
    EXPECT_EQ(OutputReport(KeepAlive, 65), Padded(Hex("00 10 02 00 01 01 12 10 03 13"), 65));
    EXPECT_EQ(OutputReport(KeepAlive, 10), Hex("00 10 02 00 01 01 12 10 03 13")) << "an exact fit";
    // The 9-byte frame plus the id byte needs 10 bytes, so 9 leaves no room and gives an empty
    // report.
    EXPECT_TRUE(OutputReport(KeepAlive, 9).empty()) << "one byte short";
    EXPECT_TRUE(OutputReport(KeepAlive, 0).empty()) << "a device without output reports";
}

TEST(HidReports, AnInputReportCarriesTheFrameItsLengthByteAnnounces)
{
    struct Case {
        const char* name;
        BSTM data;
        std::optional<BSTM> frame;
        BSTM logged;
    };
    // Logged bytes drop the padding by using length + 8 when that fits, even for length 0 where no
    // frame is returned; otherwise the whole report is logged.
    const std::vector<Case> cases = {
        {"a frame in a padded report", Padded(KeepAlive, 64), KeepAlive, KeepAlive},
        {"a frame filling the report", KeepAlive, KeepAlive, KeepAlive},
        {"too short for a length byte", Hex("55 10 AA 03"), std::nullopt, Hex("55 10 AA 03")},
        {"shorter than the frame announced", Hex("10 02 00 01 05 34 08 00"), std::nullopt,
         Hex("10 02 00 01 05 34 08 00")},
        {"a length byte of 0 announces no frame", Padded(Hex("10 02 01 01 00 10 03 12"), 64), std::nullopt,
         Hex("10 02 01 01 00 10 03 12")},
        {"empty", {}, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FrameOfInputReport(c.data), c.frame) << c.name;
        EXPECT_EQ(LoggedReportBytes(c.data), c.logged) << c.name;
    }
}

} // namespace
