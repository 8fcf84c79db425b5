/*
 * Builds the test-signal dialog: four radio buttons tagged 0 to 3 for analog input, pink noise,
 * white noise and sine, and a list of 31 sine frequencies. A click on any button or a choice in
 * the list sends a work-mode command with the signal type and the list index, unless the host is
 * refreshing. ShowTestSignal only sets the controls from given values.
 */
#include "dialogs/FTest.h"

#include "dialogs/TestSignalLayout.h"
#include "platform/ComponentRegistry.h"
#include "platform/LBitmapButton.h"
#include "platform/LComboBox.h"
#include "platform/LRadioButton.h"
#include "protocol/CommandCode.h"

namespace {

// The one-third-octave series the processor's sine generator offers; the index is what it takes.
constexpr std::array<const char*, 31> SineFrequencies{
    "20Hz",   "25Hz",   "31.5Hz", "40Hz",    "50Hz",   "63Hz",    "80Hz",  "100Hz",  "125Hz", "160Hz", "200Hz",
    "250Hz",  "315Hz",  "400Hz",  "500Hz",   "630Hz",  "800Hz",   "1KHz",  "1.25KHz", "1.6KHz", "2KHz", "2.5KHz",
    "3.15KHz", "4KHz",  "5KHz",   "6.3KHz",  "8KHz",   "10KHz",   "12.5KHz", "16KHz", "20KHz"};

// The Tag and array index of the sine button, the fourth entry in SignalButtons.
constexpr int SineWave = 3;

struct SignalButton {
    const char* name;
    const char* caption;
};
constexpr std::array<SignalButton, 4> SignalButtons{{{"rbAnalogIn", "SID_ANALOG_IN"},
                                                     {"rbPinkNoise", "SID_PINK_IN"},
                                                     {"rbWhiteNoise", "SID_WHITE_IN"},
                                                     {"rbSineWave", "SID_SINE_IN"}}};

} // namespace

TfmTest::TfmTest(EditorHost& host)
    : EditorForm(host, "fmTest", TestSignalLayout::Client),
      cbSineFreq(new LComboBox(this)),
      bnExit(AddButton("bnExit", TestSignalLayout::ExitButton))
{
    for (std::size_t type = 0; type < signalButtons.size(); ++type) {
        LRadioButton* button = new LRadioButton(this);
        button->setObjectName(QString::fromLatin1(SignalButtons[type].name));
        SetTag(button, static_cast<int>(type));
        button->setGeometry(TestSignalLayout::SignalButton(static_cast<int>(type)));
        signalButtons[type] = button;
    }
    signalButtons[0]->SetChecked(true);
    for (LRadioButton* button : signalButtons)
        button->OnClick = [this](QObject* sender) { rbAnalogInClick(sender); };
    cbSineFreq->setObjectName("cbSineFreq");
    cbSineFreq->setGeometry(TestSignalLayout::SineFrequencyList);
    for (const char* frequency : SineFrequencies)
        cbSineFreq->addItem(QString::fromLatin1(frequency));
    // Index 0 (20Hz) is preselected, so a valid index is there to send with any type.
    cbSineFreq->SetItemIndex(0);
    cbSineFreq->OnChange = [this](QObject*) { cbSineFreqSelect(); };
    bnExit->OnClick = [this](QObject*) { bnExitClick(); };
    SetDialogButtons(nullptr, bnExit);
}

void TfmTest::FormShow()
{
    setWindowTitle(Sid("SID_TEST_TITLE"));
    bnExit->SetCaption(Sid("SID_EXIT"));
    for (std::size_t type = 0; type < signalButtons.size(); ++type)
        signalButtons[type]->SetCaption(Sid(SignalButtons[type].caption));
}

void TfmTest::ShowTestSignal(int type, int sineIndex)
{
    if (type < 0 || type >= static_cast<int>(signalButtons.size()))
        return;
    signalButtons[static_cast<std::size_t>(type)]->SetChecked(true);
    // An index past the list would leave it empty, and the next choice would send 0xFF.
    if (type == SineWave && sineIndex >= 0 && sineIndex < cbSineFreq->count())
        cbSineFreq->SetItemIndex(sineIndex);
}

void TfmTest::rbAnalogInClick(QObject* sender)
{
    // While the host refreshes, control changes such as those ShowTestSignal makes send nothing.
    if (host.IsRefreshing())
        return;
    // The current sine index goes with every type: pink noise with 1KHz chosen sends type 1 and
    // index 17.
    SendWorkMode(GetTag(sender), cbSineFreq->GetItemIndex());
}

void TfmTest::cbSineFreqSelect()
{
    if (host.IsRefreshing())
        return;
    // Checking the sine button sends already when it was not checked; the list sends again.
    signalButtons[SineWave]->SetChecked(true);
    // Choosing 1KHz sends type 3 and index 17.
    SendWorkMode(SineWave, cbSineFreq->GetItemIndex());
}

void TfmTest::SendWorkMode(int type, int sineIndex)
{
    host.SendCommand(CM_MCS_CMD(host.GetDeviceId(), CommandCode::CM_MCS_WORK_MODE, static_cast<std::uint32_t>(type),
                                static_cast<std::uint32_t>(sineIndex)),
                     true);
}

void TfmTest::bnExitClick()
{
    CloseWith(mrOk);
}
