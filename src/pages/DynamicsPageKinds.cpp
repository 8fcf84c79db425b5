// The compressor page and the gate page: the same page over different values and channels.

#include "pages/DynamicsEntry.h"
#include "pages/DynamicsPage.h"
#include "pages/PageHost.h"
#include "protocol/LUnitControl.h"

#include <array>

namespace {

// Stored thresholds count half-dB steps up from -90 dB.
constexpr int ThresholdOffset = 180;

int Low(std::uint32_t word)
{
    return static_cast<int>(word & 0xFFFF);
}

int High(std::uint32_t word)
{
    return static_cast<int>(word >> 16);
}

// The record's fields by setter field number: threshold 0, attack 1, release 2, ratio 3.
const std::array<DynamicsValue, 4> CompressorValues{{
    {"Threshold", 0, -180, 40, 0, ThresholdEntry,
     [](const LUnitControl& model, int channel) { return High(model.GetCompressor(channel).w1) - ThresholdOffset; }},
    {"Ratio", 3, 0, 15, 1, RatioEntry,
     [](const LUnitControl& model, int channel) { return Low(model.GetCompressor(channel).w0); }},
    {"Attack", 1, 0, 998, 2, TimeConstantEntry,
     [](const LUnitControl& model, int channel) { return High(model.GetCompressor(channel).w0); }},
    {"Release", 2, 0, 2999, 3, TimeConstantEntry,
     [](const LUnitControl& model, int channel) { return Low(model.GetCompressor(channel).w1); }},
}};

const std::array<DynamicsValue, 3> GateValues{{
    {"Threshold", 0, -180, 40, 0, ThresholdEntry,
     [](const LUnitControl& model, int input) { return static_cast<int>(model.GetGate(input).h) - ThresholdOffset; }},
    {"Attack", 1, 0, 998, 2, TimeConstantEntry,
     [](const LUnitControl& model, int input) { return Low(model.GetGate(input).w); }},
    {"Release", 2, 0, 2999, 3, TimeConstantEntry,
     [](const LUnitControl& model, int input) { return High(model.GetGate(input).w); }},
}};

// The limiter lamp's mark heads the compressor's scale; the gate's input scale has one step more.
const std::array<ScaleMark, 9> CompressorScale{{
    {"Limit", "Limit", 32, 35}, {"Clip", "Clip", 56, 58}, {"12", "12", 79, 81},
    {"5", "5", 102, 105},       {"0", "0", 124, 128},     {"N5", "-5", 149, 151},
    {"N15", "-15", 172, 175},   {"N30", "-30", 195, 198}, {"N60", "-60", 219, 222},
}};

const std::array<ScaleMark, 9> GateScale{{
    {"Clip", "Clip", 36, 36}, {"12", "12", 59, 59},   {"5", "5", 82, 82},
    {"0", "0", 105, 105},     {"N5", "-5", 129, 129}, {"N15", "-15", 152, 152},
    {"N20", "-20", 175, 175}, {"N30", "-30", 198, 198}, {"N60", "-60", 222, 222},
}};

} // namespace

const DynamicsPageKind& CompressorPageKind()
{
    static const DynamicsPageKind kind{
        "Comp", "Out", "SID_COMP", 8, CompressorValues, MeterKind::Output, true, CompressorScale,
        {54, 185, 8}, {55, 185, 8},
        [](std::span<const int> positions) { return CompressorTransfer(positions[0], positions[1]); },
        &PageHost::SetCompParam, &PageHost::PropagateComp};
    return kind;
}

const DynamicsPageKind& GatePageKind()
{
    // Each input's meter grows by the whole extra height, as the window's layout has it.
    static const DynamicsPageKind kind{
        "Gate", "In", "SID_GATE", 0, GateValues, MeterKind::Input, false, GateScale,
        {32, 208, 8}, {32, 208, 9},
        [](std::span<const int> positions) { return GateTransfer(positions[0]); },
        &PageHost::SetGateParam, &PageHost::PropagateGate};
    return kind;
}
