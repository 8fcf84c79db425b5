#pragma once

#include <cstdint>
#include <span>

// What a HID report descriptor says about the reports a device exchanges.
struct HidReportLayout {
    // The longest output report, report ID byte included; 0 when the device declares none.
    int outputReportLength = 0;
    // Reports carry a report ID in their first byte.
    bool numberedReports = false;
};

// Reads the layout from the descriptor's items; a cut-off descriptor counts up to where it ends.
HidReportLayout ReadReportLayout(std::span<const std::uint8_t> descriptor);
