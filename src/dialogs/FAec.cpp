/*
 * Builds and runs the echo-cancellation dialog. The constructor lays out four gain faders with
 * read-outs and meters, five noise-suppression level buttons and two register test panels. Each
 * fader's tag is its parameter type, so TakeGain can send any of them through host.SetAecParam.
 * LoadParams writes the model's bytes into the faders and level buttons under the loading flag, so
 * the read-outs update without anything being sent back. The test panels turn checked hex entries
 * into raw DSP or codec register commands, and the processor's replies come back through
 * ShowDspRegister and ShowCodecRegister.
 */
#include "dialogs/FAec.h"

#include "controls/LProgressBar.h"
#include "controls/MeterKinds.h"
#include "dialogs/AecLayout.h"
#include "dialogs/HexEntry.h"
#include "dialogs/ModuleTexts.h"
#include "platform/ComponentRegistry.h"
#include "platform/LBitmapButton.h"
#include "platform/LEdit.h"
#include "platform/LGroupBox.h"
#include "platform/LLabel.h"
#include "platform/LSlider.h"
#include "platform/core/CFormat.h"
#include "protocol/CommandCode.h"
#include "protocol/Commands.h"

#include <QRegularExpressionValidator>

namespace {

// Parameter types sent to SetAecParam, also used as fader tags and, for the first five, as byte
// numbers in LoadParams: MicrophoneGain 0 to OutputGain 3 pick bytes of the word, and NoiseLevel 4
// picks the low byte of the half.
enum AecType { MicrophoneGain, SpeakerGain, FarEndGain, OutputGain, NoiseLevel, OnOff, Bypass };
// Levels sizes the caption array and the button loop, so buttons rzbAecLevel0 to rzbAecLevel4
// exist and a noise byte of 5 or more finds none.
constexpr int Levels = 5;
constexpr const char* LevelCaptions[Levels] = {"OFF", "6 dB", "9 dB", "12 dB", "15 dB"};
// Hex digits per entry: four for a DSP register and two for a codec register, matching the widths
// of the %04x and %02x read-outs.
constexpr std::size_t DspDigits = 4;
constexpr std::size_t CodecDigits = 2;

// The entry's text through QString::toStdString, which gives UTF-8; the validator lets only hex
// digits be typed, so each of them is one byte.
std::string ToLatin1(const LEdit& entry)
{
    return entry.text().toStdString();
}

} // namespace

// ModuleDialog takes the client size from AecLayout and the title key; the body then adds the gain
// boxes, the noise box, four hidden level labels and the test panels, in that order.
TfmAec::TfmAec(EditorHost& host)
    : ModuleDialog(host, "fmAec", AecLayout::Client, "SID_AEC_TITLE")
{
    using namespace AecLayout;
    // The faders start where the default model has them: 0 dB everywhere, AEC out at -3 (+0.0dB).
    AddGainBox(0, "rzgAecInput", "AecGainInput", -60, 0, 0, MicrophoneGain, "pbAecLevelInput", "SID_AEC_MIC_IN",
               &TfmAec::isAecGainInputChange);
    // Far-end gain fader, range -2 to 7, tag FarEndGain (2); its box takes column 1.
    AddGainBox(1, "rzgAecVcsIn", "AecGainVcsIn", -2, 7, 0, FarEndGain, "pbAecLevelVcsIn", "SID_AEC_VCS_IN",
               &TfmAec::isAecGainVcsInChange);
    // Starts at the position AecOutputGainPosition gives for byte 4, the same conversion
    // LoadParams uses for a byte from the model.
    AddGainBox(2, "rzgAecVcsOut", "AecGainVcsOut", -13, 1, AecOutputGainPosition(4), OutputGain, "pbAecLevelVcsOut",
               "SID_AEC_VCS_OUT", &TfmAec::isAecGainVcsOutChange);
    // The speaker-out gain is set by the refresh alone.
    AddGainBox(1, "rzgAecOutput", "AecGainOutput", -80, 0, 0, SpeakerGain, "pbAecLevelOutput", "SID_AEC_SPK_OUT",
               &TfmAec::isAecGainOutputChange);
    // The speaker-out box shares column 1 with the far-end box; it is hidden rather than left out,
    // so its fader still exists for LoadParams to position.
    FindComponentAs<QWidget>("rzgAecOutput")->hide();
    ShowStartingPositions();

    // Column 3 holds the noise-suppression level buttons.
    auto* noise = AddBox("rzgAec", Box(3));
    AddCaptionLabel(noise, "lbAecNs", Caption, "SID_AEC_NS");
    for (int level = 0; level < Levels; ++level) {
        auto* button = new LBitmapButton(noise);
        // Named rzbAecLevel0 to rzbAecLevel4; LoadParams builds the same name from the noise byte
        // to find the button to press.
        button->setObjectName(QStringLiteral("rzbAecLevel%1").arg(level));
        button->setGeometry(LevelButton(level));
        button->SetGroupIndex(1);
        button->SetCaption(QString::fromLatin1(LevelCaptions[level]));
        // The tag is the level, so pressing rzbAecLevel2 sends 2 as the NoiseLevel parameter.
        SetTag(button, level);
        button->OnClick = [this](QObject* sender) { rzbAecLevel0Click(sender); };
    }
    // OFF starts pressed, before any model values arrive.
    FindComponentAs<LBitmapButton>("rzbAecLevel0")->SetDown(true);

    const char* const levelTexts[] = {"lbMic0Level", "lbLineInLevel", "lbSpkOutLevel", "lbLineOutLevel"};
    for (int i = 0; i < 4; ++i)
        AddLabel(QString::fromLatin1(levelTexts[i]), LevelText(i))->hide();
    AddTestPanels();
}

void TfmAec::AddGainBox(int column, const char* boxName, const char* name, int minimum, int maximum, int start, int tag,
                        const char* meterName, const char* key, void (TfmAec::*handler)(QObject*))
{
    using namespace AecLayout;
    auto* box = AddBox(boxName, Box(column));
    // The caption label's name is the box name with its first three characters replaced:
    // "rzgAecInput" gives "lbAecInput".
    const QString captionName = QStringLiteral("lb") + QString::fromLatin1(boxName).mid(3);
    AddCaptionLabel(box, captionName, Caption, key);
    AddReadOut(box, QString::fromLatin1(name), ReadOut);
    LSlider* fader = AddFader(box, QString::fromLatin1(name), Fader, minimum, maximum, tag);
    // The start position is set before OnChange is assigned, so placing the fader here runs no
    // handler and sends nothing.
    fader->SetPosition(start);
    // Each box calls its own member handler through the pointer, and that handler picks the text
    // and byte conversions for its fader.
    fader->OnChange = [this, handler](QObject* sender) { (this->*handler)(sender); };
    auto* meter = new LProgressBar(box);
    meter->setObjectName(meterName);
    meter->setGeometry(Meter);
    MakeMeter(*meter, MeterKind::Input);
}

void TfmAec::AddTestPanels()
{
    using namespace AecLayout;
    // Makes a hex entry of at most digits characters; the validator also accepts partial and empty
    // text, so EntryBytes checks the full digit count later.
    const auto entry = [](QWidget* panel, const char* name, const QRect& geometry, int digits, const char* text) {
        auto* edit = new LEdit(panel);
        edit->setObjectName(name);
        edit->setGeometry(geometry);
        edit->SetMaxLength(digits);
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9A-Fa-f]*"), edit));
        // Lower-case digits are taken as hexadecimal too and shown in upper case.
        QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& typed) {
            // setText moves the caret to the end, so it is saved and put back; textEdited fires
            // only on the user's edits, so this setText does not run the handler again.
            const int caret = edit->cursorPosition();
            edit->setText(typed.toUpper());
            edit->setCursorPosition(caret);
        });
        // setText does not emit textEdited, so this starting text is shown as given.
        edit->setText(QString::fromLatin1(text));
        return edit;
    };
    const auto button = [](QWidget* panel, const char* name, const QRect& geometry, const char* caption) {
        auto* pushed = new LBitmapButton(panel);
        pushed->setObjectName(name);
        pushed->setGeometry(geometry);
        pushed->SetCaption(QString::fromLatin1(caption));
        return pushed;
    };
    const auto result = [](QWidget* panel, const char* name) {
        auto* label = new LLabel(panel);
        label->setObjectName(name);
        label->setGeometry(ReadResult);
        return label;
    };

    auto* aecPanel = AddBox("gbAecTest", AecTestPanel);
    aecPanel->SetCaption(QStringLiteral(" AEC Test "));
    edAddress = entry(aecPanel, "edAddress", AddressEntry, DspDigits, "2300");
    edData = entry(aecPanel, "edData", DataEntry, DspDigits, "0010");
    button(aecPanel, "bnWrite", WriteButton, "Write")->OnClick = [this](QObject*) { bnWriteClick(); };
    button(aecPanel, "bnRead", ReadButton, "Read")->OnClick = [this](QObject*) { bnReadClick(); };
    lbReadData = result(aecPanel, "lbReadData");
    // The bypass toggle can be released again because of AllowAllUp; its fixed caption is replaced
    // from the language table on each show and each click.
    rzbAecBypass = button(aecPanel, "rzbAecBypass", BypassButton, "Off");
    rzbAecBypass->SetGroupIndex(1);
    rzbAecBypass->SetAllowAllUp(true);
    rzbAecBypass->OnClick = [this](QObject* sender) { rzbAecBypassClick(sender); };
    AddCaptionLabel(aecPanel, "lbAecProcess", BypassCaption, "SID_AEC_BYPASS");

    auto* codecPanel = AddBox("gbCs4272Test", CodecTestPanel);
    codecPanel->SetCaption(QStringLiteral(" CS4272 Test "));
    edCsAddress = entry(codecPanel, "edCsAddress", AddressEntry, CodecDigits, "00");
    edCsData = entry(codecPanel, "edCsData", DataEntry, CodecDigits, "00");
    button(codecPanel, "bnCsWrite", WriteButton, "Write")->OnClick = [this](QObject*) { bnCsWriteClick(); };
    button(codecPanel, "bnCsRead", ReadButton, "Read")->OnClick = [this](QObject*) { bnCsReadClick(); };
    lbCsReadData = result(codecPanel, "lbCsReadData");

    // Out of sight, so out of the tab order: Tab then Space must not press an unseen Write.
    for (QWidget* panel : {static_cast<QWidget*>(aecPanel), static_cast<QWidget*>(codecPanel)})
        for (QWidget* control : panel->findChildren<QWidget*>())
            control->setFocusPolicy(Qt::NoFocus);
}

void TfmAec::FormShow()
{
    // Base captions first, then the bypass caption for the current state, so a language change
    // shows the next time the dialog opens.
    ModuleDialog::FormShow();
    rzbAecBypass->SetCaption(Sid(bypass ? "SID_ON" : "SID_OFF"));
}

void TfmAec::LoadParams(WordAndHalf params)
{
    // Byte k of the parameters: 0 to 3 come from the word, lowest byte first, and anything higher
    // is the low byte of the half. With w = 0x0A0B0C0D, byte(MicrophoneGain) is 0x0D and
    // byte(FarEndGain) is 0x0B.
    const auto byte
        = [&params](int k) { return k < 4 ? static_cast<int>(params.w >> (8 * k) & 0xFF) : params.h & 0xFF; };
    // While loading, TakeGain updates the read-outs but sends nothing back to the processor.
    SetLoading(true);
    const std::pair<const char*, int> positions[] = {
        {"isAecGainInput", AecMicrophoneGainPosition(byte(MicrophoneGain))},
        {"isAecGainOutput", AecSpeakerGainPosition(byte(SpeakerGain))},
        {"isAecGainVcsIn", AecFarEndGainPosition(byte(FarEndGain))},
        {"isAecGainVcsOut", AecOutputGainPosition(byte(OutputGain))},
    };
    for (const auto& [name, position] : positions)
        if (auto* fader = FindComponentAs<LSlider>(QString::fromLatin1(name)))
            fader->SetPosition(position);
    if (auto* level = FindComponentAs<LBitmapButton>(QStringLiteral("rzbAecLevel%1").arg(byte(NoiseLevel))))
        level->SetDown(true);
    SetLoading(false);
}

void TfmAec::TakeGain(QObject* sender, std::string (*text)(int), int (*byte)(int))
{
    auto* fader = qobject_cast<LSlider*>(sender);
    // The read-out is written even while loading, and only then is the loading flag checked; a
    // failed read-out write also stops the send.
    if (!fader || !WriteReadOut(*fader, text(fader->GetPosition())) || loading)
        return;
    // The fader's tag is its AecType, so the input fader sends type 0 with its position turned
    // into a byte.
    host.SetAecParam(GetTag(fader), byte(fader->GetPosition()));
}

void TfmAec::isAecGainInputChange(QObject* sender)
{
    TakeGain(sender, AecMicrophoneGainText, AecMicrophoneGainByte);
}

void TfmAec::isAecGainOutputChange(QObject* sender)
{
    TakeGain(sender, AecSpeakerGainText, AecSpeakerGainByte);
}

void TfmAec::isAecGainVcsInChange(QObject* sender)
{
    TakeGain(sender, AecFarEndGainText, AecFarEndGainByte);
}

void TfmAec::isAecGainVcsOutChange(QObject* sender)
{
    TakeGain(sender, AecOutputGainText, AecOutputGainByte);
}

void TfmAec::rzbAecLevel0Click(QObject* sender)
{
    // Shared by all five level buttons; the tag carries the level, 0 to 4.
    host.SetAecParam(NoiseLevel, GetTag(sender));
}

void TfmAec::rzbAecBypassClick(QObject* sender)
{
    auto* button = qobject_cast<LBitmapButton*>(sender);
    if (!button)
        return;
    // Bypass is type 6, and the host stores only types 0 to 5, so the dialog keeps this state
    // itself for its caption.
    bypass = button->GetDown();
    button->SetCaption(Sid(bypass ? "SID_ON" : "SID_OFF"));
    host.SetAecParam(Bypass, bypass ? 1 : 0);
}

std::optional<std::vector<std::uint8_t>> TfmAec::EntryBytes(LEdit* entry, std::size_t digits)
{
    std::optional<std::vector<std::uint8_t>> bytes = HexBytes(ToLatin1(*entry), digits);
    // Focus goes to the faulty entry so the user can correct it.
    if (!bytes)
        entry->setFocus();
    return bytes;
}

void TfmAec::bnWriteClick()
{
    // The address is checked first; when both entries are faulty, only the address gets the focus
    // and nothing is sent.
    const auto address = EntryBytes(edAddress, DspDigits);
    if (!address)
        return;
    const auto data = EntryBytes(edData, DspDigits);
    if (!data)
        return;
    host.SendCommand(CM_MCS_CMD(host.GetDeviceId(), CommandCode::CM_MCS_DSP_REG_WRITE, (*address)[1], (*address)[0],
                                (*data)[1], (*data)[0]),
                     false);
}

void TfmAec::bnReadClick()
{
    if (const auto address = EntryBytes(edAddress, DspDigits))
        host.SendCommand(CM_MCS_CMD(host.GetDeviceId(), CommandCode::CM_MCS_DSP_REG_READ, (*address)[1], (*address)[0]),
                         false);
}

void TfmAec::bnCsWriteClick()
{
    const auto address = EntryBytes(edCsAddress, CodecDigits);
    if (!address)
        return;
    const auto data = EntryBytes(edCsData, CodecDigits);
    if (!data)
        return;
    // One command code serves both directions: 0 here writes, and 1 in bnCsReadClick reads.
    host.SendCommand(CM_MCS_CMD(host.GetDeviceId(), CommandCode::CM_MCS_CODEC_REG, 0, (*address)[0], (*data)[0]),
                     false);
}

void TfmAec::bnCsReadClick()
{
    if (const auto address = EntryBytes(edCsAddress, CodecDigits))
        host.SendCommand(CM_MCS_CMD(host.GetDeviceId(), CommandCode::CM_MCS_CODEC_REG, 1, (*address)[0]), false);
}

void TfmAec::ShowDspRegister(std::uint16_t value)
{
    // Four lower-case hex digits, zero-padded: 0x1A shows as 001a, unlike the upper-case entries.
    lbReadData->SetCaption(FormatC("%04x", value));
}

void TfmAec::ShowCodecRegister(std::uint8_t value)
{
    // Two digits, zero-padded: 0x5 shows as 05.
    lbCsReadData->SetCaption(FormatC("%02x", value));
}
