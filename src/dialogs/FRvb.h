#pragma once

#include "dialogs/ModuleDialog.h"
#include "protocol/PackedRecords.h"

#include <array>
#include <cstdint>

// The echo and reverb dialog. It keeps its own copy of both records, so that one fader's move
// sends the whole record with the others as last loaded or moved.
class TfmRvb : public ModuleDialog {
    Q_OBJECT
public:
    explicit TfmRvb(EditorHost& host);

    // The records as the model packs them: pre-delay | delay << 16, repeat | gain << 16 for the
    // echo; pre-delay | reflect << 16, time index | gain << 16 for the reverb.
    void SetEchoParams(std::uint32_t first, std::uint32_t second);
    void SetReverbParams(std::uint32_t first, std::uint32_t second);
    // Loads the records and the effect volume into the faders under the loading flag.
    void Preload(TwoWords echo, TwoWords reverb, int effectVolume);

    void isEchoGainChange(QObject* sender);
    void isRvbGainChange(QObject* sender);
    void isEffectVolChange(QObject* sender);

private:
    // Fields in wire order: pre-delay, delay or reflect, repeat or time index, gain.
    using Record = std::array<std::uint16_t, 4>;
    // The record field of each fader Tag.
    using FieldsByTag = std::array<std::size_t, 4>;
    static Record Unpack(std::uint32_t first, std::uint32_t second);
    static TwoWords Pack(const Record& record);
    // Writes the read-out and the record field; false when the read-out is missing.
    bool TakeFader(QObject* sender, Record& record, const FieldsByTag& fields,
                   const std::array<const char*, 4>& formats);

    Record echo {};
    Record reverb {};
};
