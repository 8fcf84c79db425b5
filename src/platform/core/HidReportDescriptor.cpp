/*
 * Walks the descriptor's short items and keeps the global report size, count and ID, with Push and
 * Pop saving and restoring them. It adds up the bits of each Output main item per report ID. The
 * largest total, rounded up to whole bytes, plus one byte for the report ID, becomes the output
 * report length. Other items are skipped, and an item running past the end stops the walk.
 */
#include "platform/core/HidReportDescriptor.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

constexpr std::uint8_t LongItemPrefix = 0xFE;
constexpr int MainItem = 0;
constexpr int GlobalItem = 1;
constexpr int OutputTag = 9;
constexpr int ReportSizeTag = 7;
constexpr int ReportIdTag = 8;
constexpr int ReportCountTag = 9;
constexpr int PushTag = 10;
constexpr int PopTag = 11;
// No HID report is longer: larger sums come only from a broken descriptor.
constexpr std::uint64_t MaxReportBytes = 4096;

struct Globals {
    std::uint64_t reportSize = 0;
    std::uint64_t reportCount = 0;
    std::uint32_t reportId = 0;
};

struct Item {
    int type = 0;
    int tag = 0;
    std::uint32_t value = 0;
};

std::uint32_t LittleEndian(std::span<const std::uint8_t> bytes)
{
    std::uint32_t value = 0;
    // Little-endian: the loop starts at the last byte, so the bytes 0x34 0x12 give 0x1234.
    for (std::size_t i = bytes.size(); i-- > 0;)
        value = (value << 8) | bytes[i];
    return value;
}

void Apply(const Item& item, Globals& globals, std::vector<Globals>& stack, bool& numbered)
{
    switch (item.tag) {
    case ReportSizeTag: globals.reportSize = item.value; break;
    case ReportCountTag: globals.reportCount = item.value; break;
    case ReportIdTag:
        globals.reportId = item.value;
        numbered = true;
        break;
    case PushTag: stack.push_back(globals); break;
    // A Pop with nothing pushed is ignored and keeps the current globals.
    case PopTag:
        if (!stack.empty()) {
            globals = stack.back();
            stack.pop_back();
        }
        break;
    default: break;
    }
}

} // namespace

HidReportLayout ReadReportLayout(std::span<const std::uint8_t> descriptor)
{
    HidReportLayout layout;
    Globals globals;
    std::vector<Globals> stack;
    std::map<std::uint32_t, std::uint64_t> outputBits;
    std::size_t at = 0;
    while (at < descriptor.size()) {
        const std::uint8_t prefix = descriptor[at];
        if (prefix == LongItemPrefix) {
            if (at + 1 >= descriptor.size())
                break;
            // A long item is the prefix, a data size byte, a tag byte and then the data, and it is
            // skipped whole.
            at += 3 + descriptor[at + 1];
            continue;
        }
        // The low two bits give the data size, where code 3 means four bytes.
        const std::size_t size = (prefix & 3) == 3 ? 4 : (prefix & 3);
        if (at + 1 + size > descriptor.size())
            break;
        const Item item{(prefix >> 2) & 3, prefix >> 4, LittleEndian(descriptor.subspan(at + 1, size))};
        if (item.type == GlobalItem)
            Apply(item, globals, stack, layout.numberedReports);
        else if (item.type == MainItem && item.tag == OutputTag)
            outputBits[globals.reportId] += std::min(globals.reportSize * globals.reportCount, MaxReportBytes * 8);
        at += 1 + size;
    }
    std::uint64_t longestBits = 0;
    for (const auto& [reportId, bits] : outputBits)
        longestBits = std::max(longestBits, bits);
    if (longestBits > 0)
        layout.outputReportLength = 1 + static_cast<int>(std::min((longestBits + 7) / 8, MaxReportBytes));
    return layout;
}
