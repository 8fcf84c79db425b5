// Writes the fuzz targets' seeds from the simulated processor: the editor is brought online
// against it with a few parameter images (its own, all 0xFF, all 0x00 and a fixed random
// one), and what the processor answered, what the editor read out and the preset file it
// saves become seeds, together with preset files whose fields hold codes beyond their ranges.
// Usage: fuzz_seeds DIR, which gets received-bytes/, reply-dispatch/, whole-refresh/ and
// preset-files/.

#include "FuzzEditor.h"
#include "ReplyRecords.h"

#include "mainwindow/ReplyCodes.h"
#include "protocol/LUnitControl.h"
#include "protocol/PresetFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <functional>
#include <random>
#include <set>

namespace {

namespace Layout = UnitImageLayout;

constexpr std::size_t BandSize = 6;
constexpr std::size_t BandFrequency = 2;
constexpr std::size_t BandGain = 0;
constexpr std::size_t BandQ = 4;
constexpr std::size_t CutFilterSize = 8;

struct Variant {
    const char* name;
    std::function<void(zpt550sim::UnitImage&)> change;
};

bool Write(const QString& path, const BSTM& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) ==
               static_cast<qint64>(bytes.size());
}

BSTM PresetFile(const PresetBodyBytes& body)
{
    BSTM file(FileSignature.begin(), FileSignature.end());
    file.insert(file.end(), body.begin(), body.end());
    file.insert(file.end(), LineEnd.begin(), LineEnd.end());
    return file;
}

// Every offset of a body field that each channel record holds at `field` from its start.
template <typename Change>
void ForEachChannel(PresetBodyBytes& body, std::size_t inputField, std::size_t outputField, Change change)
{
    constexpr std::size_t ChannelsPerSide = ChannelIndex::ChannelsPerSide;
    for (std::size_t channel = 0; channel < ChannelsPerSide; ++channel) {
        change(body, PresetBodyLayout::Inputs + channel * Layout::InputRecordSize + inputField, Layout::Input::BandCount);
        change(body, PresetBodyLayout::Outputs + channel * Layout::OutputRecordSize + outputField, Layout::Output::BandCount);
    }
}

// Preset files holding codes no editor writes: each kind of band and cut-filter code at its
// largest, on every channel.
void WriteFieldVariants(const QDir& dir, const PresetBodyBytes& body)
{
    const struct {
        const char* name;
        std::size_t inputField, outputField, offset, size;
        bool band;
    } fields[] = {
        {"band-frequency", Layout::Input::PeqBands, Layout::Output::PeqBands, BandFrequency, 2, true},
        {"band-gain", Layout::Input::PeqBands, Layout::Output::PeqBands, BandGain, 2, true},
        {"band-q-and-type", Layout::Input::PeqBands, Layout::Output::PeqBands, BandQ, 2, true},
        {"cut-filters", Layout::Input::CutFilters, Layout::Output::CutFilters, 0, CutFilterSize, false},
    };
    for (const auto& field : fields) {
        PresetBodyBytes changed = body;
        ForEachChannel(changed, field.inputField, field.outputField, [&](PresetBodyBytes& bytes, std::size_t at, int bands) {
            for (int band = 0; band < (field.band ? bands : 1); ++band)
                std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(at + band * BandSize + field.offset), field.size, 0xFF);
        });
        Write(dir.filePath(QStringLiteral("%1.prs").arg(QLatin1String(field.name))), PresetFile(changed));
    }
}

// A unit file whose every slot holds the stream the processor sent.
void WriteUnitFile(const QDir& dir, const BSTM& stream)
{
    PresetFlags stored;
    stored.fill(true);
    PresetSlots slots{};
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        slots[slot][0] = static_cast<std::uint8_t>(slot + 1);
        std::copy_n(stream.begin(), std::min(stream.size(), slots[slot].size() - 1), slots[slot].begin() + 1);
    }
    Write(dir.filePath(QStringLiteral("unit.unt")), BuildUnitFile(SystemBlockBytes{}, stored, slots));
}

// What the processor answers to the editor's commands, in order.
std::vector<BSTM> RepliesTo(const std::vector<zpt550sim::ReceivedFrame>& commands, const zpt550sim::UnitImage& image)
{
    zpt550sim::Device processor;
    processor.SetImage(image);
    std::vector<BSTM> replies;
    for (const zpt550sim::ReceivedFrame& command : commands)
        for (const zpt550sim::Outgoing& out : processor.HandleFrame(command.bytes))
            replies.push_back(out.bytes);
    return replies;
}

// The model bytes the read-out delivered, as the refresh target takes them.
BSTM ReadOutBytes(const std::vector<BSTM>& replies)
{
    constexpr std::size_t PayloadOffset = 6;
    BSTM groupTable(Layout::GroupTableSize, 0);
    BSTM stream(LUnitControl::ChunkSize * LUnitControl::ChunkCount, 0);
    for (const BSTM& reply : replies) {
        const std::span<const std::uint8_t> payload =
            std::span(reply).subspan(PayloadOffset, reply.size() - zpt550sim::FrameOverhead);
        if (reply[5] == ReplyCode::GroupTable && payload.size() >= groupTable.size())
            std::copy_n(payload.begin(), groupTable.size(), groupTable.begin());
        if (reply[5] == ReplyCode::ImageChunk && payload.size() > LUnitControl::ChunkSize && payload[0] < LUnitControl::ChunkCount)
            std::copy_n(payload.begin() + 1, LUnitControl::ChunkSize, stream.begin() + payload[0] * LUnitControl::ChunkSize);
    }
    groupTable.insert(groupTable.end(), stream.begin(), stream.end());
    return groupTable;
}

bool WriteSeeds(const QDir& top)
{
    for (const char* name : {"received-bytes", "reply-dispatch", "whole-refresh", "preset-files"})
        top.mkpath(QString::fromLatin1(name));
    const QDir received(top.filePath("received-bytes")), replies(top.filePath("reply-dispatch")),
        refresh(top.filePath("whole-refresh")), presets(top.filePath("preset-files"));
    std::mt19937 random(550);
    const Variant variants[] = {
        {"simulator", [](zpt550sim::UnitImage&) {}},
        {"all-ff", [](zpt550sim::UnitImage& image) { image.fill(0xFF); }},
        {"all-00", [](zpt550sim::UnitImage& image) { image.fill(0x00); }},
        {"random", [&](zpt550sim::UnitImage& image) {
             for (std::uint8_t& byte : image)
                 byte = static_cast<std::uint8_t>(random());
         }},
    };
    for (const Variant& variant : variants) {
        FuzzEditor editor;
        zpt550sim::UnitImage image = editor.Processor().Image();
        variant.change(image);
        editor.Processor().SetImage(image);
        if (!editor.StartOnline()) {
            std::fprintf(stderr, "fuzz_seeds: the editor did not come online with the %s image\n", variant.name);
            return false;
        }
        const QString name = QString::fromLatin1(variant.name);
        const std::vector<BSTM> answered = RepliesTo(editor.Processor().ReceivedFrames(), image);
        BSTM bytes, session;
        std::set<BSTM> single;
        for (const BSTM& reply : answered) {
            bytes.insert(bytes.end(), reply.begin(), reply.end());
            const BSTM record = RecordOfReply(reply);
            session.insert(session.end(), record.begin(), record.end());
            single.insert(record);
        }
        Write(received.filePath(name), bytes);
        Write(replies.filePath(name + "-session"), session);
        int count = 0;
        for (const BSTM& record : single)
            Write(replies.filePath(QStringLiteral("%1-%2").arg(name).arg(count++)), record);
        const BSTM readOut = ReadOutBytes(answered);
        Write(refresh.filePath(name), readOut);
        const std::string saved = editor.Main().UnitControl().SerializePreset() + std::string(LineEnd);
        Write(presets.filePath(name + ".prs"), BSTM(saved.begin(), saved.end()));
        if (variant.name == variants[0].name) {
            const std::optional<PresetBodyBytes> body = ParsePresetFile(BSTM(saved.begin(), saved.end()));
            if (body)
                WriteFieldVariants(presets, *body);
            WriteUnitFile(presets, BSTM(readOut.begin() + Layout::GroupTableSize, readOut.end()));
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds DIR\n");
        return 2;
    }
    // Absolute: the editor moves its working directory to its own when it connects.
    return WriteSeeds(QDir(QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath())) ? 0 : 1;
}
