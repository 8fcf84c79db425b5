/*
 * Feeds HID report descriptors, given as hex text, to ReadReportLayout and checks the output
 * report length and whether reports carry an ID. It then checks that HidrawBackend::Open returns
 * null for paths that are no hidraw node.
 */
#include "platform/core/HidReportDescriptor.h"
#include "platform/core/HidrawBackend.h"

#include "support/HexBytes.h"

#include <gtest/gtest.h>

namespace {

TEST(HidReportDescriptor, OutputReportLengthCountsTheLongestReportAndItsIdByte)
{
    struct Case {
        const char* name;
        std::string descriptor;
        int outputReportLength;
        bool numbered;
    };
    // The expected length is the longest output report in bytes plus one for the report-ID byte,
    // counted even when reports are unnumbered: the 64-byte case expects 65. Input-only, cut-off
    // and empty descriptors give 0.
    const std::vector<Case> cases = {
        {"64 bytes each way, no report IDs",
         "06 00 FF 09 01 A1 01 15 00 26 FF 00 75 08 95 40 09 01 81 02 95 40 09 01 91 02 C0", 65, false},
        {"numbered reports: the longest one counts", "85 01 75 08 95 20 91 02 85 02 95 0A 91 02", 33, true},
        {"fields of one report add up", "75 08 95 10 91 02 95 02 91 02", 19, false},
        {"bits round up to whole bytes", "75 01 95 05 91 02 75 01 95 01 91 03", 2, false},
        {"push and pop restore the globals", "75 08 95 10 A4 95 02 91 02 B4 91 02", 19, false},
        {"a long item is passed over", "75 08 95 04 FE 02 10 AA BB 91 02", 5, false},
        {"input only: no output report", "75 08 95 40 81 02", 0, false},
        {"cut off inside an item", "75 08 95 40 91", 0, false},
        {"an absurd size stays within the largest report", "77 FF FF FF 7F 97 FF FF FF 7F 91 02", 4097, false},
        {"empty", "", 0, false},
    };
    for (const Case& c : cases) {
        const BSTM bytes = c.descriptor.empty() ? BSTM{} : Hex(c.descriptor);
        const HidReportLayout layout = ReadReportLayout(bytes);
        EXPECT_EQ(layout.outputReportLength, c.outputReportLength) << c.name;
        EXPECT_EQ(layout.numberedReports, c.numbered) << c.name;
    }
}

TEST(HidrawBackend, OpensNothingThatIsNoHidDevice)
{
    HidrawBackend backend;
    const HidDevice::Handlers ignore{[](std::uint8_t, const std::vector<std::uint8_t>&) {},
                                     [](const HidReadError&) {}};
    // /dev/null exists but is no HID device, and the second path does not exist at all.
    EXPECT_EQ(backend.Open(QStringLiteral("/dev/null"), ignore), nullptr);
    EXPECT_EQ(backend.Open(QStringLiteral("/dev/zpt550-no-such-hidraw"), ignore), nullptr);
}

} // namespace
