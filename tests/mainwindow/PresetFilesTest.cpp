/*
 * Saves and opens preset files through the main window's Save and Open clicks. Every dialog is
 * answered by the scripted modals queue, and every file is kept in a temporary folder. The offline
 * fixture covers the naming rules, a byte-exact round trip, refusal of files of the wrong size or
 * content, out-of-range band frequencies, failed saves, the replace question and cancelled
 * dialogs. The online fixture checks that an opened file goes to the processor as one burst
 * between a begin and an end command. It also checks that the window shows the file only once that
 * end is answered or the link is lost.
 */
#include "mainwindow/LinkedEditor.h"

#include "controls/MyPEQAllpass.h"
#include "dialogs/FInformation.h"
#include "platform/LBitmapButton.h"
#include "platform/LEdit.h"
#include "platform/LLabel.h"
#include "platform/LSlider.h"
#include "dialogs/FProcess.h"
#include "mainwindow/PresetFileName.h"
#include "protocol/LUnitControl.h"
#include "protocol/NameBytes.h"
#include "protocol/PresetFile.h"
#include "protocol/ValueCoding.h"

#include "support/FileBytes.h"
#include "support/FullDisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

namespace Code = CommandCode;

// The rule applies to the file name only: a folder named like a preset file never cuts the
// path short, which would save over a file in the parent folder.
TEST(SavedFileNames, EndInOneLowerCaseExtensionInTheChosenFolder)
{
    // Both name rules share one table through the function pointer. As the rows expect, only an
    // all upper- or all lower-case extension counts: show.PRS becomes show.prs, while show.Prs
    // gains a second extension. A trailing part after the extension, as in a.prsx, a.unt.bak or
    // live.PRS.prs, is dropped; folders in the path are never touched.
    const struct {
        QString (*rule)(const QString&);
        const char* chosen;
        const char* saved;
    } cases[] = {
        {PresetFileName, "/tmp/show", "/tmp/show.prs"},
        {PresetFileName, "a.prs", "a.prs"},
        {PresetFileName, "/tmp/show.PRS", "/tmp/show.prs"},
        {PresetFileName, "/tmp/live.PRS.prs", "/tmp/live.prs"},
        {PresetFileName, "/tmp/show.Prs", "/tmp/show.Prs.prs"},
        {PresetFileName, "/tmp/a.b", "/tmp/a.b.prs"},
        {PresetFileName, "/tmp/a.prsx", "/tmp/a.prs"},
        {PresetFileName, "a.prs.bak/b.prs", "a.prs.bak/b.prs"},
        {PresetFileName, "/tmp/show.prs.backup/monday", "/tmp/show.prs.backup/monday.prs"},
        {PresetFileName, "/tmp/A.PRS/b.unt", "/tmp/A.PRS/b.unt.prs"},
        {UnitFileName, "/tmp/show", "/tmp/show.unt"},
        {UnitFileName, "Show.UNT", "Show.unt"},
        {UnitFileName, "Show.Unt", "Show.Unt.unt"},
        {UnitFileName, "a.unt.bak", "a.unt"},
        {UnitFileName, "dir.unt/x.unt", "dir.unt/x.unt"},
        {UnitFileName, "/tmp/DIR.UNT/x", "/tmp/DIR.UNT/x.unt"},
        {UnitFileName, "/tmp/show.prs", "/tmp/show.prs.unt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.rule(c.chosen), c.saved) << c.chosen;
}

class PresetFiles : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        StartInDemoMode();
        // Every file these tests write or read lives in this folder.
        ASSERT_TRUE(dir.isValid());
    }
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // The information window's text goes into message; the window is closed with OK.
    void AnswerTheMessage(QString& message)
    {
        // The request carries the form being shown; its lbMessage label holds the text, and
        // returning mrOk closes it as a user would.
        modals.Answer([&message](const ModalRequest& request) {
            message = request.form->FindComponentAs<LLabel>("lbMessage")->GetCaption();
            return int(mrOk);
        });
    }
    template <typename T>
    T& Get(const char* name)
    {
        T* component = main->FindComponentAs<T>(QString::fromLatin1(name));
        // Names the missing component in the failure report.
        EXPECT_NE(component, nullptr) << name;
        return *component;
    }

    // Removed with its contents when the fixture is destroyed.
    QTemporaryDir dir;
};

TEST_F(PresetFiles, ASavedFileLoadsBackTheSameSettings)
{
    LUnitControl& model = main->UnitControl();
    // Differs from the value set before opening, so the open can be seen to restore it.
    model.SetAutoMixSlope(2);
    const std::string image = model.SerializePreset();
    // Typed without an extension; the save lands in show.prs.
    modals.AnswerFile(Path("show"));
    main->SaveClick();
    const QByteArray saved = ReadAll(Path("show.prs"));
    // The serialized preset followed by CR LF, 1284 bytes in all.
    EXPECT_EQ(saved.size(), 1284);
    EXPECT_EQ(saved.toStdString(), image + "\r\n");

    model.SetAutoMixSlope(0);
    modals.AnswerFile(Path("show.prs"));
    main->OpenClick();
    EXPECT_EQ(model.GetAutoMixSlope(), 2);
    EXPECT_EQ(model.SerializePreset(), image);
    // Demo mode is offline, so opening only loads the model and never starts the progress window.
    EXPECT_FALSE(main->Dialogs().fmProcess->IsRunning()) << "offline nothing is sent";
    EXPECT_EQ(modals.Unexpected(), 0);
}

TEST_F(PresetFiles, ShortLongAndForeignFilesAreRefusedAndChangeNothing)
{
    const QByteArray good = QByteArray::fromStdString(main->UnitControl().SerializePreset() + "\r\n");
    QByteArray foreign = good;
    // Same size as a good file, so this one is refused for its content alone.
    foreign[3] = 'X';
    // One byte short, one byte long, foreign and empty, each opened in turn.
    const QByteArray files[] = {good.left(1283), good + "x", foreign, QByteArray()};
    // A marker that every refused open must leave in place.
    main->UnitControl().SetAutoMixSlope(3);
    const TMyPEQAllpass& editor = *main->FindComponentAs<TMyPEQAllpass>("peqPeqInA");
    ASSERT_EQ(editor.GetNowIndex(), 0);
    for (const QByteArray& bytes : files) {
        WriteAll(Path("bad.prs"), bytes);
        modals.AnswerFile(Path("bad.prs"));
        QString message;
        AnswerTheMessage(message);
        main->OpenClick();
        EXPECT_EQ(message, main->GetSidText("SID_INFO_ERROR_FILE")) << bytes.size();
        EXPECT_EQ(main->UnitControl().GetAutoMixSlope(), 3);
        EXPECT_EQ(editor.GetNowIndex(), 0) << "the band selection stays";
    }
    // A missing file raises one window too; Pending 0 shows it took the queued OK.
    modals.AnswerFile(Path("missing.prs"));
    modals.Answer(mrOk);
    main->OpenClick();
    EXPECT_EQ(modals.Pending(), 0u);
}

// Band frequency codes from about 30600 on once decoded to an infinite frequency, which no
// slider position holds.
TEST_F(PresetFiles, BandFrequencyCodesBeyondTheRangeShowTheHighestFrequency)
{
    Get<LBitmapButton>("rzbMenuInA").Click();
    QByteArray file = QByteArray::fromStdString(main->UnitControl().SerializePreset() + "\r\n");
    // Each band takes 6 bytes, with its 2-byte frequency code at offset 2. The code is set to
    // 0xFFFF in bands 0 and 1 of the first input's equaliser.
    constexpr std::size_t BandSize = 6, FrequencyOffset = 2;
    for (std::size_t band : {0, 1}) {
        const std::size_t at = PresetFileLayout::Body + PresetBodyLayout::Inputs + UnitImageLayout::Input::PeqBands +
                               band * BandSize + FrequencyOffset;
        file[static_cast<qsizetype>(at)] = char(0xFF);
        file[static_cast<qsizetype>(at + 1)] = char(0xFF);
    }
    WriteAll(Path("far.prs"), file);
    modals.AnswerFile(Path("far.prs"));
    main->OpenClick();
    // The model keeps the raw code in the high half of band 1's word.
    EXPECT_EQ(main->UnitControl().GetPeqBand(0, 1).w >> 16, 0xFFFFu) << "the file is taken as it is";
    // The slider, its text and both bands' curve frequencies show code 300 instead.
    EXPECT_EQ(Get<LSlider>("isEqFreqInA").GetPosition(), 300);
    EXPECT_EQ(Get<LEdit>("cvdEqFreqInA").text(), "20.16KHz");
    const auto& editor = Get<TMyPEQAllpass>("peqPeqInA");
    for (int band : {0, 1})
        EXPECT_NEAR(editor.GetFreqValue(band), DecodeFrequency(300), 0.01) << band;
    EXPECT_EQ(modals.Unexpected(), 0);
}

TEST_F(PresetFiles, AFailedSaveSaysSo)
{
    // The folder does not exist, so the write fails and no file appears in the temporary folder.
    modals.AnswerFile(Path("no such folder/show.prs"));
    QString message;
    AnswerTheMessage(message);
    main->SaveClick();
    EXPECT_EQ(message, main->GetSidText("SID_INFO_ERROR_FILE"));
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// The preset is short enough to wait in the write buffer until the file is committed.
TEST_F(PresetFiles, ASaveOntoAFullDiskKeepsTheOldFileAndSaysSo)
{
    const FullDisk disk;
    // Needs a full disk from the support code; when none is mounted, the test is skipped with its
    // reason.
    if (!disk.IsMounted())
        GTEST_SKIP() << disk.WhyNot().toStdString();
    // An old file exactly as long as a preset file, whose bytes must survive the failed save.
    const QByteArray old(qsizetype{PresetFileLayout::FileSize}, 'o');
    ASSERT_TRUE(disk.FillAfter("show.prs", old));

    // mrYes answers the replace question, so the save does try to overwrite the old file.
    modals.AnswerFile(disk.FilePath("show.prs")).Answer(mrYes);
    QString message;
    AnswerTheMessage(message);
    main->SaveClick();
    EXPECT_EQ(message, main->GetSidText("SID_INFO_ERROR_FILE"));
    EXPECT_EQ(ReadAll(disk.FilePath("show.prs")), old);
}

// The dialog sees the name as typed; the question is about the file that name becomes, and a
// "no" goes back to the dialog.
TEST_F(PresetFiles, TheReplaceQuestionIsAboutTheFileTheTypedNameBecomes)
{
    WriteAll(Path("show.prs"), "old");
    const std::string preset = main->UnitControl().SerializePreset() + "\r\n";
    for (const char* typed : {"show", "show.PRS", "show.prs"}) {
        // For each typed name: the file dialog, the replace question answered No, and the reopened
        // file dialog cancelled.
        modals.AnswerFile(Path(typed)).Answer(mrNo).Answer(mrCancel);
        const std::size_t before = modals.Requests().size();
        main->SaveClick();
        ASSERT_EQ(modals.Requests().size(), before + 3) << typed;
        // Request before+1 is the question; its text starts with the final name, whatever was
        // typed.
        const ModalRequest& question = modals.Requests()[before + 1];
        EXPECT_TRUE(question.text.startsWith("show.prs ")) << question.text.toStdString();
        EXPECT_EQ(question.buttons, MessageButtons::YesNo);
        EXPECT_TRUE(modals.Requests()[before + 2].fileMode) << "asked for a name again";
        EXPECT_EQ(ReadAll(Path("show.prs")), "old") << typed;
    }

    // Mixed case is no extension, so the name becomes show.Prs.prs, which does not exist yet and
    // is written without a question.
    modals.AnswerFile(Path("show.Prs"));
    main->SaveClick();
    EXPECT_EQ(ReadAll(Path("show.Prs.prs")).toStdString(), preset) << "a new name is not asked about";

    // Yes this time: the old file is replaced by the preset.
    modals.AnswerFile(Path("show")).Answer(mrYes);
    main->SaveClick();
    EXPECT_EQ(ReadAll(Path("show.prs")).toStdString(), preset);
    EXPECT_EQ(modals.Unexpected(), 0);
}

TEST_F(PresetFiles, CancelledDialogsDoNothing)
{
    // Both dialogs are cancelled: the model keeps its image and nothing is written.
    const std::string image = main->UnitControl().SerializePreset();
    modals.Answer(mrCancel);
    main->OpenClick();
    modals.Answer(mrCancel);
    main->SaveClick();
    EXPECT_EQ(main->UnitControl().SerializePreset(), image);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

class PresetFileSent : public LinkedEditor {
protected:
    // A file whose preset is named "From File", while the window shows "Before".
    QString WriteNamedFile()
    {
        LUnitControl& model = main->UnitControl();
        // The preset is serialized under one name and the window is refreshed under another, so
        // the shown name tells whether the file's content has reached the window.
        model.ApplyPresetName(ToPresetNameBytes("From File"));
        const QString name = dir.filePath("sent.prs");
        WriteAll(name, QByteArray::fromStdString(model.SerializePreset() + "\r\n"));
        model.ApplyPresetName(ToPresetNameBytes("Before"));
        main->RefreshFromUnit();
        return name;
    }
    // Trimmed because the label pads the name with spaces.
    QString ShownName() const { return main->FindComponentAs<LLabel>("lbPstName")->GetCaption().trimmed(); }

    QTemporaryDir dir;
};

TEST_F(PresetFileSent, AnOpenedFileIsSentBetweenBeginAndEndAndTheWindowFollowsItsEnd)
{
    GoOnline();
    modals.AnswerFile(WriteNamedFile());
    modals.Answer(mrNone);
    const std::size_t mark = Mark();
    main->OpenClick();
    const std::vector<Sent> sent = SentSince(mark);
    // The file's 291 commands, then the end of the parameters that the processor answers.
    ASSERT_EQ(sent.size(), 291u + 1);
    EXPECT_EQ(sent.front().code, Code::CM_MCS_BEGIN_PARAMS);
    EXPECT_EQ(sent.back().code, Code::CM_MCS_END_PARAMS);
    TfmProcess& progress = *main->Dialogs().fmProcess;
    EXPECT_EQ(progress.GetMaximum(), 250);
    EXPECT_EQ(progress.GetStatusText(), main->GetSidText("SID_DOWNLOAD_PARAMETER"));

    // Until the processor has answered the end of the parameters: the long time-out, no level
    // polling, and the window as it was.
    const std::size_t burstEnd = Mark();
    // 700 ms without an answer: the timeout stays long and no level request is written.
    Spin(700);
    EXPECT_EQ(main->GetLinkTimeout(), 50000);
    EXPECT_FALSE(Wrote(Code::CM_MCS_LEVELS, burstEnd));
    EXPECT_EQ(ShownName(), "Before");
    // An ordinary acknowledgement moves the progress on by one but keeps the long timeout.
    Receive(0x01);
    EXPECT_EQ(progress.GetPosition(), 1);
    EXPECT_EQ(main->GetLinkTimeout(), 50000);

    const std::size_t end = Mark();
    // The end's answer stops the progress, restores the 5000 timeout, shows the file's name and
    // restarts keep-alive and level polling.
    Receive(Code::CM_MCS_END_PARAMS);
    EXPECT_FALSE(progress.IsRunning());
    EXPECT_EQ(main->GetLinkTimeout(), 5000);
    EXPECT_EQ(ShownName(), "From File");
    EXPECT_TRUE(WaitFor([&] { return Wrote(Code::CM_MCS_KEEP_ALIVE, end) && Wrote(Code::CM_MCS_LEVELS, end); }));
}

TEST_F(PresetFileSent, ALinkLostBeforeTheEndStillShowsTheFileInTheWindow)
{
    GoOnline();
    modals.AnswerFile(WriteNamedFile());
    modals.Answer(mrNone);
    main->OpenClick();
    Spin(200);
    modals.Answer(mrCancel);
    // The link is lost before the end is answered; the window still takes the file's name.
    main->HandleLinkLost(LinkEventCode::LinkNoReply);
    EXPECT_FALSE(main->IsOnline());
    EXPECT_EQ(ShownName(), "From File");
}

} // namespace
