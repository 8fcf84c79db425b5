// The editor against a simulated processor that garbles, repeats, delays and drops its replies
// all at once (and, over TCP, cuts every reply into two writes): over a pty and over TCP the
// read-out, store, recall, unit upload and unit download end as on a clean line, with no
// second chain of requests and at most one extra request for each fault.

#include "e2e/EditorAgainstSimulator.h"
#include "e2e/EditorScanFixture.h"
#include "e2e/SimulatorRecord.h"

#include "dialogs/FProcess.h"
#include "platform/core/TimingScale.h"
#include "protocol/LUnitControl.h"
#include "protocol/NameBytes.h"
#include "protocol/PresetFile.h"
#include "protocol/UnitImageLayout.h"

#include "simulator/TcpServer.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <array>

namespace {

namespace Code = CommandCode;

enum class Medium { Serial, Network };

// Fast, and still leaving a busy machine a fifth of a second of room in the slowest exchange.
constexpr double Scale = 0.2;
// Periods, in frames the processor receives, of each fault; each fault costs at most one
// extra request (a resend after the time-out, or the repeat a garbled TCP stream asks for).
constexpr std::uint32_t GarbageEvery = 7;
constexpr std::uint32_t DuplicateEvery = 11;
constexpr std::uint32_t DelayEvery = 13;
constexpr std::uint32_t DropEvery = 17;
// A little longer than the reply time-out of the online read-out, so that a late reply comes
// after the resend has gone. The processor answers nothing while it holds a reply back: a
// dropped reply whose resend is delayed (frames 51 and 52) costs its exchange one time-out and
// this delay, of the three time-outs after which the online editor gives up, and most of the
// third is left for a busy machine.
constexpr int ReplyDelayMs = 1100;
// Two exchanges of the read-out where a dropped reply and a late one meet, in both orders and
// however busy the machine: the reply to the resend of dropped frame 17 is held back until the
// second resend has come; the reply to frame 30 until its resend has come, whose own reply is
// dropped. Neither frame follows a garbled reply, whose repeat may end an exchange early.
constexpr std::uint32_t DroppedThenLate = DropEvery;
constexpr std::uint32_t LateThenDropped = 30;
constexpr std::array<std::uint32_t, 3> OneOffFaults = {DroppedThenLate + 1, LateThenDropped, LateThenDropped + 1};
constexpr int LevelPeriodMs = 300;
// About a third of the gaps between polls are a fault's, short or long: enough polls that the
// middle gap is still the polling period when a busy machine bunches a few more.
constexpr std::ptrdiff_t PollsWatched = 40;
constexpr int OperationMs = 60000;

std::size_t FaultsAmong(std::size_t frames)
{
    const auto once = std::count_if(OneOffFaults.begin(), OneOffFaults.end(),
                                    [frames](std::uint32_t frame) { return frame <= frames; });
    return frames / GarbageEvery + frames / DuplicateEvery + frames / DelayEvery + frames / DropEvery +
           static_cast<std::size_t>(once);
}

bool IsLevelPoll(const BSTM& frame)
{
    return LCmd(frame, LCmd::ModeFrame).GetCode() == Code::CM_MCS_LEVELS;
}

class FaultSoak : public EditorScanFixture, public ::testing::WithParamInterface<Medium> {
protected:
    void SetUp() override
    {
        SetTimingScale(Scale);
        PrepareTestProcessor(device);
        zpt550sim::Faults faults;
        faults.garbageBeforeReplyEvery = GarbageEvery;
        // A stray start byte right before the reply.
        faults.garbage = {0x00, 0xFF, 0x03, 0x10};
        faults.duplicateReplyEvery = DuplicateEvery;
        faults.delayReplyEvery = DelayEvery;
        faults.replyDelay = std::chrono::milliseconds(ScaledMs(ReplyDelayMs));
        faults.dropReplyEvery = DropEvery;
        faults.holdReplyTo = {DroppedThenLate + 1, LateThenDropped};
        faults.dropReplyTo = LateThenDropped + 1;
        device.SetFaults(faults);
        ASSERT_TRUE(dir.isValid());
    }

    void TearDown() override
    {
        main.reset();
        SetTimingScale(1);
    }

    LinkEnvironment Environment()
    {
        LinkEnvironment environment = NoDevices();
        if (GetParam() == Medium::Serial) {
            environment.serialPorts = QStringList{QString::fromStdString(pty.Start())};
            return environment;
        }
        zpt550sim::WriteShaping shaping;
        shaping.splitAt = 5;
        shaping.splitPause = std::chrono::milliseconds(5);
        tcp.SetWriteShaping(shaping);
        environment.deviceIp = *ParseDottedIp(QStringLiteral("127.0.0.1"));
        environment.devicePort = tcp.Start();
        return environment;
    }

    // The operation has ended: its progress is over and no acknowledgement is awaited.
    bool WaitForOperationEnd()
    {
        return WaitFor(
            [&] { return !main->Dialogs().fmProcess->IsRunning() && main->GetAckState() == AckState::AckIdle; },
            OperationMs);
    }

    bool ModelHoldsTheProcessorImage() const
    {
        const zpt550sim::UnitImage image = device.Image();
        return std::equal(image.begin(), image.end(), main->UnitControl().GetImage().begin());
    }

    // Presets 2 and 9 from preset 3's settings under names of their own, and a system block.
    QString WriteUnitFile()
    {
        PresetFlags stored{};
        PresetSlots presetSlots{};
        for (const int number : {2, 9}) {
            zpt550sim::Bytes stream = device.PresetSlot(3);
            const std::string name = "Soaked " + std::to_string(number) + "      ";
            std::copy_n(name.begin(), 14, stream.begin() + zpt550sim::StreamNameOffset);
            const auto index = static_cast<std::size_t>(number - 1);
            stored[index] = true;
            presetSlots[index][0] = static_cast<std::uint8_t>(number);
            std::copy_n(stream.begin(), presetSlots[index].size() - 1, presetSlots[index].begin() + 1);
            downloaded[index] = stream;
        }
        for (std::size_t i = 0; i < system.size(); ++i)
            system[i] = static_cast<std::uint8_t>(0x40 + i);
        const BSTM bytes = BuildUnitFile(system, stored, presetSlots);
        const QString path = dir.filePath("soak.unt");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
        return path;
    }

    void ReadOutAndPoll();
    void Upload();
    void Store();
    void Recall();
    void Download();

    zpt550sim::Device device;
    zpt550sim::PtyServer pty{device};
    zpt550sim::TcpServer tcp{device};
    QTemporaryDir dir;
    SystemBlockBytes system{};
    std::array<zpt550sim::Bytes, 21> downloaded;
};

void FaultSoak::ReadOutAndPoll()
{
    const auto polledEnough = [&] {
        const std::vector<BSTM> frames = FramesReceivedBy(device);
        return main->IsOnline() && std::count_if(frames.begin(), frames.end(), IsLevelPoll) >= PollsWatched;
    };
    ASSERT_TRUE(WaitFor(polledEnough, OperationMs));

    const std::vector<zpt550sim::ReceivedFrame> received = device.ReceivedFrames();
    const auto firstPoll = std::find_if(received.begin(), received.end(),
                                        [](const zpt550sim::ReceivedFrame& frame) { return IsLevelPoll(frame.bytes); });
    std::vector<BSTM> readOut;
    for (auto frame = received.begin(); frame != firstPoll; ++frame)
        readOut.push_back(frame->bytes);
    EXPECT_EQ(RequestsIn(readOut), ReadOutRequests()) << "each step asked for once, in order";
    EXPECT_LE(readOut.size(), ReadOutRequests().size() + FaultsAmong(readOut.size()));
    EXPECT_TRUE(ModelHoldsTheProcessorImage());
    // Where a dropped reply and a late one meet, the request went again each time its reply
    // did not come (numbered[n] is frame n + 1).
    std::vector<BSTM> numbered;
    for (const zpt550sim::ReceivedFrame& frame : received)
        if (frame.wellFormed)
            numbered.push_back(frame.bytes);
    ASSERT_GT(numbered.size(), LateThenDropped + 1);
    EXPECT_EQ(numbered[DroppedThenLate], numbered[DroppedThenLate - 1]) << "a dropped reply's resend";
    EXPECT_EQ(numbered[DroppedThenLate + 1], numbered[DroppedThenLate - 1]) << "its late reply's resend";
    EXPECT_EQ(numbered[LateThenDropped], numbered[LateThenDropped - 1]) << "a late reply's resend, dropped";
    // The scan dialog and the read-out's progress window came: no answer queued for them is left
    // for a later window.
    ASSERT_EQ(modals.Pending(), 0u);

    // Faults delay some polls; most follow the last at the polling period.
    std::vector<double> intervals;
    for (auto frame = firstPoll; frame != received.end(); ++frame) {
        const auto next = std::find_if(frame + 1, received.end(),
                                       [](const zpt550sim::ReceivedFrame& later) { return IsLevelPoll(later.bytes); });
        if (next == received.end())
            break;
        intervals.push_back(std::chrono::duration<double, std::milli>(next->time - frame->time).count());
    }
    ASSERT_GE(intervals.size(), static_cast<std::size_t>(PollsWatched / 2));
    std::nth_element(intervals.begin(), intervals.begin() + static_cast<std::ptrdiff_t>(intervals.size() / 2),
                     intervals.end());
    const double median = intervals[intervals.size() / 2];
    const double period = ScaledMs(LevelPeriodMs);
    EXPECT_GT(median, 0.5 * period);
    EXPECT_LT(median, 2.5 * period);
}

void FaultSoak::Store()
{
    main->StorePreset(4, ToPresetNameBytes(QStringLiteral("Soak Stored")));
    // An acknowledgement carries nothing to tell a repeated one by: a repeat of the name's
    // may end the progress while the store itself is still on its way.
    ASSERT_TRUE(WaitForOperationEnd());
    ASSERT_TRUE(WaitFor([&] { return device.IsPresetStored(5); }));
    zpt550sim::UnitImage image{};
    std::copy_n(main->UnitControl().GetImage().begin(), image.size(), image.begin());
    zpt550sim::Bytes expected = zpt550sim::RecordToStream(image);
    expected[0] = zpt550sim::StoredFlag;
    EXPECT_EQ(device.PresetSlot(5), expected);
    EXPECT_TRUE(ModelHoldsTheProcessorImage());
}

void FaultSoak::Recall()
{
    main->RecallPreset(7);
    ASSERT_TRUE(WaitForOperationEnd());
    EXPECT_EQ(device.CurrentPreset(), 7);
    // The read-back carries the preset's settings; the model keeps its own used flag.
    zpt550sim::UnitImage image = device.Image();
    image[UnitImageLayout::PresetRecord] = main->UnitControl().GetImage()[UnitImageLayout::PresetRecord];
    EXPECT_TRUE(std::equal(image.begin(), image.end(), main->UnitControl().GetImage().begin()));
}

void FaultSoak::Upload()
{
    const QString path = dir.filePath("uploaded.unt");
    modals.AnswerFile(path);
    main->UploadClick();
    ASSERT_TRUE(WaitFor([&] { return QFile::exists(path); }, OperationMs));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const std::optional<UnitFileContents> contents = ParseUnitFile(
        {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())});
    ASSERT_TRUE(contents);
    const zpt550sim::Bytes eeprom = device.Eeprom();
    EXPECT_TRUE(std::equal(contents->systemBlock.begin(), contents->systemBlock.end(), eeprom.begin()));
    for (const int number : {3, 7}) {
        SCOPED_TRACE(number);
        const UnitRecordBytes& record = contents->records[static_cast<std::size_t>(number - 1)];
        const zpt550sim::Bytes slot = device.PresetSlot(number);
        EXPECT_EQ(record[0], number);
        EXPECT_TRUE(std::equal(record.begin() + 1, record.end(), slot.begin()));
    }
}

void FaultSoak::Download()
{
    modals.AnswerFile(WriteUnitFile());
    main->DownloadClick();
    // The processor restarts at the end, and the editor goes offline.
    ASSERT_TRUE(WaitFor([&] { return !main->HasLink(); }, OperationMs));
    // The processor's thread may read the restart after the editor has closed the link.
    ASSERT_TRUE(WaitFor([&] { return device.RestartCount() > 0; }, OperationMs));
    EXPECT_EQ(device.RestartCount(), 1);
    ExpectUnitDownloaded(device, downloaded, system);
}

TEST_P(FaultSoak, EveryExchangeEndsAsOnACleanLine)
{
    StartEditor(Environment());
    ASSERT_NO_FATAL_FAILURE(ReadOutAndPoll());
    // A store or recall can end before its progress window shows.
    const ProgressWindowsAnswered progressWindows;
    ASSERT_NO_FATAL_FAILURE(Upload());
    ASSERT_NO_FATAL_FAILURE(Store());
    ASSERT_NO_FATAL_FAILURE(Recall());
    Download();
}

INSTANTIATE_TEST_SUITE_P(Links, FaultSoak, ::testing::Values(Medium::Serial, Medium::Network),
                         [](const ::testing::TestParamInfo<Medium>& info) {
                             return info.param == Medium::Serial ? "Pty" : "Tcp";
                         });

} // namespace
