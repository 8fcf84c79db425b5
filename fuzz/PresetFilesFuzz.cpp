// Arbitrary bytes as a preset or unit file, and as a preset body behind a valid header: through
// the readers and, for a preset file that is accepted, into a model and out again as commands
// and as a file. A crash, a sanitizer report or a saved file that does not read back as the
// loaded one is a finding.

#include "protocol/LUnitControl.h"
#include "protocol/PresetFile.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace {

void Require(bool promise)
{
    if (!promise)
        __builtin_trap();
}

class CountingHost : public ModelHost {
public:
    std::uint8_t GetDeviceId() const override { return 1; }
    bool IsRefreshing() const override { return false; }
    void SendCommand(const LCmd& command, bool) override { Require(command.ToBytes(LCmd::ModeFrame).size() <= 263); }
    void MarkCurveDirty(int) override {}
};

class NoPresetLists : public PresetNameLists {
public:
    void SetRecallPresetName(int, const PresetNameBytes&) override {}
    void SetStorePresetName(int, const PresetNameBytes&) override {}
};

void LoadPreset(std::span<const std::uint8_t> file)
{
    const std::optional<PresetBodyBytes> body = ParsePresetFile(file);
    if (!body)
        return;
    CountingHost host;
    NoPresetLists lists;
    LUnitControl model(host, lists);
    model.LoadPresetAndSend(*body);
    std::string saved = model.SerializePreset();
    saved += LineEnd;
    const std::span<const std::uint8_t> savedFile(reinterpret_cast<const std::uint8_t*>(saved.data()), saved.size());
    // The model keeps one byte of each of the four widened effect-bus fields.
    PresetBodyBytes expected = *body;
    for (std::size_t widened : {PresetBodyLayout::EffectInputMask, PresetBodyLayout::EffectOn,
                                PresetBodyLayout::EffectVolume, PresetBodyLayout::CameraDefault})
        expected[widened + 1] = 0;
    const std::optional<PresetBodyBytes> reread = ParsePresetFile(savedFile);
    Require(reread.has_value() && *reread == expected);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    LoadPreset(bytes);
    if (ParseUnitFile(bytes))
        Require(size >= UnitFileLayout::MinimumSize);
    // Most inputs are not file-sized; let their first bytes be a body behind a valid header too.
    if (size >= PresetBodyLayout::BodySize) {
        BSTM file(FileSignature.begin(), FileSignature.end());
        file.insert(file.end(), data, data + PresetBodyLayout::BodySize);
        file.insert(file.end(), LineEnd.begin(), LineEnd.end());
        LoadPreset(file);
    }
    return 0;
}
