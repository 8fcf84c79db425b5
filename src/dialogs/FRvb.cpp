/*
 * Builds the echo and reverb dialog from two tables of four faders plus an effect-volume fader,
 * and keeps each effect as a four-field record. Preload unpacks two words per effect into the
 * records and faders under the loading flag. A fader move goes through TakeFader, which writes the
 * read-out and one record field; then, unless loading, the whole record is packed, stored in the
 * host and sent. The effect volume goes to the host on its own.
 */
#include "dialogs/FRvb.h"

#include "dialogs/ModuleTexts.h"
#include "dialogs/RvbLayout.h"
#include "platform/ComponentRegistry.h"
#include "platform/LGroupBox.h"
#include "platform/LSlider.h"
#include "protocol/Commands.h"

namespace {

// One fader: its name, its top position and the string key of its caption; every fader built here
// starts at 0.
struct FaderRow {
    const char* name;
    int maximum;
    const char* key;
};

constexpr FaderRow EchoFaders[] = {{"EchoGain", 100, "SID_ECHO"},
                                    {"EchoRepeat", 100, "SID_ECHO_REPEAT"},
                                    {"EchoDelay", 400, "SID_ECHO_DELAY"},
                                    {"EchoPreDelay", 250, "SID_ECHO_PREDLY"}};
constexpr FaderRow ReverbFaders[] = {{"RvbGain", 100, "SID_RVB"},
                                      {"RvbReflect", 100, "SID_RVB_REFLECT"},
                                      {"RvbTime", 199, "SID_RVB_TIME"},
                                      {"RvbPreDelay", 250, "SID_RVB_PREDLY"}};
// By Tag; the reverb time has a text of its own.
constexpr std::array<const char*, 4> EchoFormats = {"%3d", "%4d", "%4dms", "%4dms"};
constexpr std::array<const char*, 4> ReverbFormats = {"%2d", "%2d", nullptr, "%4dms"};
// Echo: gain, repeat, delay, pre-delay; reverb: gain, reflect, time, pre-delay.
constexpr std::array<std::size_t, 4> EchoFields = {3, 2, 1, 0};
// Each entry maps a fader Tag to its record field: echo Tag 1 (repeat) goes to field 2 and Tag 2
// (delay) to field 1, while reverb Tag 1 (reflect) stays in field 1 and Tag 2 (time index) in
// field 2.
constexpr std::array<std::size_t, 4> ReverbFields = {3, 1, 2, 0};
constexpr int EffectVolumeTag = 3;

} // namespace

TfmRvb::TfmRvb(EditorHost& host)
    : ModuleDialog(host, "fmRvb", RvbLayout::Client, "SID_EFFECT_TITLE")
{
    using namespace RvbLayout;
    struct Column {
        const FaderRow* faders;
        LGroupBox* box;
        void (TfmRvb::*handler)(QObject*);
    };
    // Each column pairs a fader table with its box and handler; a fader's Tag is its row, which
    // TakeFader later uses to pick its format and record field.
    const Column columns[] = {{EchoFaders, AddBox("rzgEcho", EchoBox), &TfmRvb::isEchoGainChange},
                              {ReverbFaders, AddBox("rzgRvb", ReverbBox), &TfmRvb::isRvbGainChange}};
    for (const Column& column : columns) {
        for (int tag = 0; tag < 4; ++tag) {
            const FaderRow& row = column.faders[tag];
            LSlider* fader = AddFaderStrip(column.box, Strip(tag), row.name, 0, row.maximum, tag, row.key);
            fader->OnChange = [this, handler = column.handler](QObject* sender) { (this->*handler)(sender); };
        }
    }
    LSlider* volume = AddFaderStrip(AddBox("rzgEffectVol", VolumeBox), Strip(0), "EffectVol", 0, 100,
                                    EffectVolumeTag, "SID_EFF_VOL");
    volume->OnChange = [this](QObject* sender) { isEffectVolChange(sender); };
    ShowStartingPositions();
}

TfmRvb::Record TfmRvb::Unpack(std::uint32_t first, std::uint32_t second)
{
    // Low half of each word first: a first word of 0x00640014 gives the echo pre-delay 20 and
    // delay 100.
    return {static_cast<std::uint16_t>(first), static_cast<std::uint16_t>(first >> 16),
            static_cast<std::uint16_t>(second), static_cast<std::uint16_t>(second >> 16)};
}

TwoWords TfmRvb::Pack(const Record& record)
{
    // The inverse of Unpack: an echo record of pre-delay 20, delay 100, repeat 50 and gain 80
    // packs to 0x00640014 and 0x00500032.
    return {static_cast<std::uint32_t>(record[0] | record[1] << 16),
            static_cast<std::uint32_t>(record[2] | record[3] << 16)};
}

void TfmRvb::SetEchoParams(std::uint32_t first, std::uint32_t second)
{
    echo = Unpack(first, second);
}

void TfmRvb::SetReverbParams(std::uint32_t first, std::uint32_t second)
{
    reverb = Unpack(first, second);
}

void TfmRvb::Preload(TwoWords echoWords, TwoWords reverbWords, int effectVolume)
{
    SetEchoParams(echoWords.w0, echoWords.w1);
    SetReverbParams(reverbWords.w0, reverbWords.w1);
    // With loading set, any change handler that SetPosition fires still writes the read-out and
    // record but stores and sends nothing.
    SetLoading(true);
    struct Loaded {
        const FaderRow* faders;
        Record record;
        const FieldsByTag& fields;
    };
    // Each entry holds a copy of a record just unpacked and reads it through the same Tag mapping
    // the handlers write, so each fader shows the value its own move would send.
    for (const Loaded& loaded : {Loaded {EchoFaders, echo, EchoFields}, Loaded {ReverbFaders, reverb, ReverbFields}})
        for (std::size_t tag = 0; tag < 4; ++tag)
            if (auto* fader = FindComponentAs<LSlider>(QStringLiteral("is") + loaded.faders[tag].name))
                fader->SetPosition(loaded.record[loaded.fields[tag]]);
    if (auto* volume = FindComponentAs<LSlider>("isEffectVol"))
        volume->SetPosition(effectVolume);
    SetLoading(false);
}

bool TfmRvb::TakeFader(QObject* sender, Record& record, const FieldsByTag& fields,
                       const std::array<const char*, 4>& formats)
{
    auto* fader = qobject_cast<LSlider*>(sender);
    if (!fader || !ReadOutOf(*fader))
        return false;
    const int tag = GetTag(fader);
    if (tag < 0 || tag > 3)
        return false;
    const int position = fader->GetPosition();
    record[fields[static_cast<std::size_t>(tag)]] = static_cast<std::uint16_t>(position);
    const char* format = formats[static_cast<std::size_t>(tag)];
    return WriteReadOut(*fader, format ? FormatText(format, position) : ReverbTimeText(position));
}

void TfmRvb::isEchoGainChange(QObject* sender)
{
    if (!TakeFader(sender, echo, EchoFields, EchoFormats) || loading)
        return;
    const TwoWords words = Pack(echo);
    host.StoreEchoParams(words.w0, words.w1);
    host.SendCommand(CM_MCS_ECHO(host.GetDeviceId(), words.w0, words.w1), false);
}

void TfmRvb::isRvbGainChange(QObject* sender)
{
    if (!TakeFader(sender, reverb, ReverbFields, ReverbFormats) || loading)
        return;
    const TwoWords words = Pack(reverb);
    host.StoreReverbParams(words.w0, words.w1);
    host.SendCommand(CM_MCS_RVB(host.GetDeviceId(), words.w0, words.w1), false);
}

void TfmRvb::isEffectVolChange(QObject* sender)
{
    auto* fader = qobject_cast<LSlider*>(sender);
    // The effect volume keeps no record: after its read-out is written, the position goes to the
    // host as it is.
    if (!fader || !WriteReadOut(*fader, FormatText("%d", fader->GetPosition())) || loading)
        return;
    host.SetEffectVolume(fader->GetPosition());
}
